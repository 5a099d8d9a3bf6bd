/*
 * Keeps the changeable state of a skeleton (skin, tint and slot colours) apart from the
 * SkeletonData it was set up from. Initialize copies the slots and picks the skin; later calls
 * change only that copy. AttachmentOf joins the two, finding a slot's sprite through the current
 * skin.
 */
#include "engine/Skeleton.h"

#include <algorithm>

#include "engine/MeshRenderer.h"
#include "engine/SkeletonPartsRenderer.h"

namespace engine {

LH_REGISTER_COMPONENT(Skeleton);

void SkeletonSlot::Fields(FieldList<SkeletonSlot>& f) {
  f("name", &SkeletonSlot::name);
  f("color", &SkeletonSlot::color).Optional();
}

void Skeleton::Fields(FieldList<Skeleton>& f) {
  f("skeletonData", &Skeleton::skeletonData).Optional();
  f("initialSkinName", &Skeleton::initialSkinName).Optional();
  f("skin", &Skeleton::skin).Optional();
  f("color", &Skeleton::color).Optional();
  f("slots", &Skeleton::slots).Optional();
}

void Skeleton::Methods(MethodList<Skeleton>& m) {
  m("Initialize", &Skeleton::Initialize);
  m("SetSlotsToSetupPose", &Skeleton::SetSlotsToSetupPose);
}

// Clears the old state before looking at the data, so without skeletonData the slots and the skin
// end up empty.
void Skeleton::Initialize() {
  color = Color{};
  slots.clear();
  skin.clear();
  if (!skeletonData) return;
  for (auto& s : skeletonData->slots) slots.push_back({s.name, s.color});
  skin = HasSkin(initialSkinName) ? initialSkinName : skeletonData->defaultSkin;
}

bool Skeleton::HasSkin(const std::string& name) const { return skeletonData && skeletonData->FindSkin(name); }

// An unknown name leaves the current skin as it was and returns false.
bool Skeleton::SetSkin(const std::string& name) {
  if (!HasSkin(name)) return false;
  skin = name;
  return true;
}

// Resets slot colours only; the skin and the skeleton's own colour stay. A slot the data does not
// know keeps its colour.
void Skeleton::SetSlotsToSetupPose() {
  if (!skeletonData) return;
  for (auto& s : slots)
    if (auto* d = skeletonData->FindSlot(s.name)) s.color = d->color;
}

// The pointer leads into slots, so it must not be kept across Initialize, which rebuilds that
// list.
SkeletonSlot* Skeleton::FindSlot(const std::string& name) {
  for (auto& s : slots)
    if (s.name == name) return &s;
  return nullptr;
}

std::shared_ptr<Sprite> Skeleton::AttachmentOf(const std::string& slotName) const {
  if (!skeletonData) return nullptr;
  if (auto* sk = skeletonData->FindSkin(skin)) {
    auto it = sk->attachments.find(slotName);
    // An entry in the skin wins even if it is null, and then hides the slot's own attachment.
    if (it != sk->attachments.end()) return it->second;
  }
  auto* d = skeletonData->FindSlot(slotName);
  return d ? d->attachment : nullptr;
}

MeshRenderer* Skeleton::meshRenderer() const { return gameObject().GetComponent<MeshRenderer>(); }

bool Skeleton::SlotDrawnByParts(const std::string& slotName) const {
  // The source check matters because a parts renderer further down may draw from another skeleton.
  for (auto* p : gameObject().GetComponentsInChildren<SkeletonPartsRenderer>())
    if (p->isActiveAndEnabled() && p->source() == this &&
        std::find(p->slotNames.begin(), p->slotNames.end(), slotName) != p->slotNames.end())
      return true;
  return false;
}

}  // namespace engine
