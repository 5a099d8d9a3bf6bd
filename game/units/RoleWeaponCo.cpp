/*
 * Attaches pieces to a unit's slots and keeps the drawing order of its body and pieces. Equipping
 * runs as a coroutine that waits a frame, finds the slot, clones the piece's template onto it,
 * links piece and slot to each other and then informs the RoleCo. Attacking, the weapon type test
 * and the skill takeover all work through the piece in a hand1 slot. Sorting reads the same slots,
 * so a newly attached piece gets its order the next time SetBodySort runs.
 */
#include "game/units/RoleWeaponCo.h"

#include <algorithm>

#include "engine/MeshRenderer.h"
#include "engine/SkeletonPartsRenderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/records/WeaponConf.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/WeaponCo.h"

namespace {
constexpr int kPlatformBehind = 90;
constexpr float kAttachedPieceTurn = -90;  // attachment points are authored turned a quarter the other way
}  // namespace

void RoleWeaponCo::Fields(engine::FieldList<RoleWeaponCo>& f) {
  f("roleCo", &RoleWeaponCo::roleCo).Optional();
  f("roleWeaponBodyList", &RoleWeaponCo::roleWeaponBodyList).Optional();
  f("roleBodySortList", &RoleWeaponCo::roleBodySortList).Optional();
  f("roleWeaponList", &RoleWeaponCo::roleWeaponList).Optional();
  f("initWeaponList", &RoleWeaponCo::initWeaponList).Optional();
}

void RoleWeaponCo::Start() {
  // Cleared before the starting equipment is queued. Those pieces are appended a frame later, so
  // the SetBodySort call below does not see them yet.
  roleWeaponList.clear();
  InitEquipWeapon();
  SetBodySort();
}

void RoleWeaponCo::InitEquipWeapon() {
  for (auto& entry : initWeaponList) EquipWeapon(entry.weaponConf, entry.weaponBody);
}

void RoleWeaponCo::EquipWeapon(const std::shared_ptr<WeaponConf>& weaponConf, RoleWeaponBodyEnum bodySlotName) {
  StartCoroutine(AttachRoutine(weaponConf, bodySlotName));
}

// The configuration is taken by value: the coroutine's own shared pointer keeps the record alive
// across the wait, and the name reference below points into it.
engine::Routine RoleWeaponCo::AttachRoutine(std::shared_ptr<WeaponConf> weaponConf, RoleWeaponBodyEnum bodySlotName) {
  // A piece equipped right after the unit was created finds the unit's first frame done.
  co_await engine::NextFrame{};
  std::shared_ptr<RoleWeaponBody> slot;
  for (auto& s : roleWeaponBodyList)
    if (s && s->bodyName == bodySlotName) {
      slot = s;
      break;
    }
  // Tested after the wait, so when two pieces are queued for one slot in the same frame, the first
  // to attach fills it and the second ends here without cloning anything.
  if (!slot || slot->hasWeapon || !slot->bodyGo || !weaponConf) co_return;
  auto* res = GameResMgr::Instance.get();
  const std::string& name = weaponConf->weapon.weaponName;
  auto prefab = res ? res->WeaponPrefabList(name) : nullptr;
  if (!prefab || !prefab->root) co_return;
  engine::GameObject* piece = engine::World::Current().Instantiate(*prefab, slot->bodyGo.get());
  piece->transform().SetPosition(slot->bodyGo->transform().position());
  if (roleCo && roleCo->roleRole) piece->transform().SetRotation(roleCo->roleRole->transform().localRotation());
  engine::Vec3 e = piece->transform().localEulerAngles();
  // Only z is forced; x and y keep what the rotation above gave. Setting the rotation after this
  // would undo the turn.
  piece->transform().SetLocalEulerAngles({e.x, e.y, kAttachedPieceTurn});
  if (auto* co = piece->GetComponent<WeaponCo>()) {
    // Through these links the piece finds its wearer and, when dropped, empties its slot again.
    co->owner = &gameObject();
    co->roleWeaponBody = slot;
  }
  slot->weaponGo = piece;
  slot->hasWeapon = true;
  piece->name = name;
  roleWeaponList.emplace_back(piece);
  // Told last, when the slot is already filled and PieceOf can find the new piece through it.
  if (roleCo) roleCo->EquipWeapon(slot.get());
}

RoleWeaponBody* RoleWeaponCo::FindSlot(RoleWeaponBodyEnum bodyName) const {
  for (auto& s : roleWeaponBodyList)
    if (s && s->bodyName == bodyName) return s.get();
  return nullptr;
}

WeaponCo* RoleWeaponCo::PieceOf(const RoleWeaponBody* slot) {
  if (!slot || !slot->hasWeapon || !slot->weaponGo) return nullptr;
  return slot->weaponGo->GetComponent<WeaponCo>();
}

void RoleWeaponCo::EquipWeaponChangeSkill(RoleWeaponBody* slot, int index1, int index2) {
  if (!slot || slot->bodyName != RoleWeaponBodyEnum::hand1) return;
  WeaponCo* piece = PieceOf(slot);
  if (!piece || !piece->weaponConf || !roleCo || !roleCo->roleSkillCo) return;
  const Weapon& w = piece->weaponConf->weapon;
  // Any other weapon type gives -1, which the range test below rejects. With index1 = 0, index2 =
  // 1 and two skills, a melee piece replaces skill 0, a ranged one skill 1.
  int index = w.weaponType == WeaponType::近战 ? index1 : w.weaponType == WeaponType::远程 ? index2 : -1;
  auto& skills = roleCo->roleSkillCo->skillList;
  if (index < 0 || index >= int(skills.size())) return;
  // Only the working slot: a freeze and its end restore the character's own cooldown.
  skills[index] = Skill(w.weaponSkill);
}

void RoleWeaponCo::WeaponAttack() {
  if (WeaponCo* piece = PieceOf(FindSlot(RoleWeaponBodyEnum::hand1))) piece->WeaponAttack();
}

bool RoleWeaponCo::JudgeSpecialAimWeapon(WeaponType weaponType) const {
  WeaponCo* piece = PieceOf(FindSlot(RoleWeaponBodyEnum::hand1));
  return piece && piece->weaponConf && piece->weaponConf->weapon.weaponType == weaponType;
}

// A lower y gives a higher number, so units further down are drawn in front. Each product is
// truncated on its own: x = 2, y = -1.5 gives 750 - 100 = 650.
int RoleWeaponCo::ChangeSort(float x, float y) { return -int(500 * y) - int(50 * x); }

int RoleWeaponCo::ChangeSortOnlyY(float /*x*/, float y) { return -int(500 * y); }

void RoleWeaponCo::SetBodySort() {
  // Each reference is read once: nothing here runs code that could destroy what they name.
  RoleCo* role = roleCo.get();
  engine::GameObject* player = role ? role->rolePlayer.get() : nullptr;
  if (!player) return;
  if (RoleSkillCo* skill = role->roleSkillCo.get(); skill && skill->bodyBreaking) return;
  auto p = player->transform().position();
  int base = ChangeSort(p.x, p.y);
  if (auto* ab = role->roleAbCo.get()) {
    auto& types = ab->roleAb.roleSpecialTypeList;
    // A platform at 650 drops to 560, so its entries 0 to 89 stay behind a rider's body at 650.
    if (std::find(types.begin(), types.end(), RoleSpecialType::平台) != types.end()) base -= kPlatformBehind;
  }
  if (auto* mr = bodyMesh_.value.Of(player)) mr->sortingOrder = base;
  auto& kept = sortedParts_.value;
  // kept[i] belongs to roleBodySortList[i], so the sizes must agree before the loop indexes both.
  if (kept.size() != roleBodySortList.size()) kept.resize(roleBodySortList.size());
  for (size_t i = 0; i < roleBodySortList.size(); ++i) {
    engine::GameObject* entry = roleBodySortList[i].get();
    if (!entry) continue;
    SortedParts& k = kept[i];
    engine::Renderer* r = nullptr;
    // The parts renderer draws through the mesh renderer of its own object.
    if (k.part.Of(entry)) r = k.partMesh.Of(entry);
    if (!r) {
      // An attachment point: the body of the piece hanging on it.
      auto slot = std::find_if(roleWeaponBodyList.begin(), roleWeaponBodyList.end(),
                               [&](auto& s) { return s && s->bodyGo.get() == entry && s->hasWeapon; });
      const RoleWeaponBody* held = slot == roleWeaponBodyList.end() ? nullptr : slot->get();
      engine::GameObject* pieceGo = held ? held->weaponGo.get() : nullptr;
      WeaponCo* piece = pieceGo ? k.piece.Of(pieceGo) : nullptr;
      engine::GameObject* body = piece ? piece->weapon.get() : nullptr;
      if (body) r = k.pieceMesh.Of(body);
      if (body && !r) r = k.pieceSprite.Of(body);
    }
    // The index counts empty entries too, so a missing part does not shift the others. With base
    // 650, entry 0 shares the body's 650 and entry 3 gets 653.
    if (r) r->sortingOrder = base + int(i);
  }
}

LH_REGISTER_COMPONENT(RoleWeaponCo);
