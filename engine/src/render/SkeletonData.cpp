/*
 * The fixed description of a skeleton: its slots, its skins and the name of the default skin.
 * Skeleton looks both up by name; the searches are linear and the first of equal names wins.
 */
#include "engine/SkeletonData.h"

namespace engine {

LH_REGISTER_ASSET(SkeletonData);

void SkeletonSlotData::Fields(FieldList<SkeletonSlotData>& f) {
  // Required, unlike the other fields, because slots are matched by name.
  f("name", &SkeletonSlotData::name);
  f("color", &SkeletonSlotData::color).Optional();
  f("offset", &SkeletonSlotData::offset).Optional();
  f("attachment", &SkeletonSlotData::attachment).Optional();
}

void SkeletonSkin::Fields(FieldList<SkeletonSkin>& f) {
  f("name", &SkeletonSkin::name);
  f("attachments", &SkeletonSkin::attachments).Optional();
}

void SkeletonData::Fields(FieldList<SkeletonData>& f) {
  f("slots", &SkeletonData::slots).Optional();
  f("skins", &SkeletonData::skins).Optional();
  f("defaultSkin", &SkeletonData::defaultSkin).Optional();
}

// Gives null for an unknown name. The pointer leads into skins and holds only while that list is
// unchanged.
const SkeletonSkin* SkeletonData::FindSkin(const std::string& n) const {
  for (auto& s : skins)
    if (s.name == n) return &s;
  return nullptr;
}

const SkeletonSlotData* SkeletonData::FindSlot(const std::string& n) const {
  for (auto& s : slots)
    if (s.name == n) return &s;
  return nullptr;
}

}  // namespace engine
