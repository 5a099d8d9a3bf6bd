// The content rules of equipment, run by `lanehold check`: every piece a level or a character
// equips names a slot the character has and a piece template that exists, and every road-cone hat
// has armour points and its three skins in wearing order.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/ContentCheck.h"
#include "engine/Enum.h"
#include "engine/NumberText.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonData.h"
#include "engine/Template.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/records/LevelConf.h"
#include "game/frame/records/WeaponConf.h"
#include "game/units/ConeHat.h"
#include "game/units/RoleWeaponCo.h"

namespace {

// The order matters: CheckConeHat compares the skins it finds with this whole list, position by
// position.
const std::vector<std::string> kConeHatSkins = {"hat1", "hat2", "hat3"};

// Gives one problem line of the form "file: object: field: message". A path the store knows no
// file for is printed as it stands, and an empty object name becomes "-".
std::string EquipmentProblem(engine::AssetStore& store, const std::string& path, const std::string& object,
                    const std::string& field, const std::string& msg) {
  std::string file = store.FileOf(path);
  return (file.empty() ? path : file) + ": " + (object.empty() ? "-" : object) + ": " + field + ": " + msg;
}

std::string WeaponSlotName(RoleWeaponBodyEnum e) {
  for (const auto& v : engine::EnumValues<RoleWeaponBodyEnum>())
    if (v.value == e) return v.name;
  // A value outside the enumeration is printed as its number, so a broken slot can still be
  // reported.
  return std::to_string(int(e));
}

// The entries of `pieces` must name a slot of `role` and a piece template that exists.
void CheckPieceEntries(engine::AssetStore& store, const std::vector<LevelRoleWeapon>& pieces, const RoleWeaponCo* role,
            const std::string& roleName, const std::map<std::string, std::string>& templates,
            const std::string& at, const std::string& object, const std::string& field,
            std::vector<std::string>& problems) {
  for (size_t k = 0; k < pieces.size(); ++k) {
    const auto& p = pieces[k];
    // The index goes into the field name, so the second entry of a list reads
    // "weaponList[1].weaponConf".
    std::string f = field + "[" + std::to_string(k) + "]";
    if (!p.weaponConf) {
      problems.push_back(EquipmentProblem(store, at, object, f + ".weaponConf", "no piece of equipment"));
      // Without a configuration there is no piece name to look up, so the entry's slot is not
      // checked either.
      continue;
    }
    const std::string& name = p.weaponConf->weapon.weaponName;
    // The template and slot checks are independent, so one entry can add two problems.
    if (!templates.contains(name))
      problems.push_back(EquipmentProblem(store, at, object, f + ".weaponConf",
                                 "\"" + name + "\" has no template in " + GameResMgr::kWeaponPrefabFolder));
    // A null `role` means that the character's slots are not known; the slot check is then skipped
    // while the template check above still applies.
    if (role && !role->FindSlot(p.weaponBody))
      problems.push_back(EquipmentProblem(store, at, object, f + ".weaponBody",
                                 "\"" + roleName + "\" has no slot \"" + WeaponSlotName(p.weaponBody) +
                                     "\" (RoleWeaponCo.roleWeaponBodyList)"));
  }
}

// Checks the hat's armour points first and its skins second; a problem with the armour does not
// stop the skin check.
void CheckConeHat(engine::AssetStore& store, const engine::Template& t, const 路障帽子& hat, std::vector<std::string>& problems) {
  // With weaponHp 0 the hat adds no armour, so on a wearer without any SkinFor gets 0, returns
  // null and the hat drops at its first WeaponUpdate. A hat without a configuration is passed over
  // here.
  if (hat.weaponConf && hat.weaponConf->weapon.weaponHp <= 0)
    problems.push_back(EquipmentProblem(store, hat.weaponConf->assetPath, hat.weaponConf->name, "weapon.weaponHp",
                               "is " + engine::NumberText(hat.weaponConf->weapon.weaponHp) +
                                   ": a road-cone hat needs armour above 0, or it falls off at once"));
  // The body is the root's first child; a root without children ends in the skeleton problem
  // below.
  auto* body = t.root->transform().childCount() > 0 ? &t.root->transform().GetChild(0)->gameObject() : nullptr;
  auto* sk = body ? body->GetComponent<engine::Skeleton>() : nullptr;
  if (!sk || !sk->skeletonData) {
    problems.push_back(EquipmentProblem(store, t.assetPath, t.root->name, "body.Skeleton.skeletonData",
                               "a road-cone hat shows its wear by skins: its body needs a skeleton"));
    return;
  }
  std::vector<std::string> found;
  // The outer loop runs over the skeleton's skins, so `found` keeps their order in the data and
  // leaves out other names. Skins "default", "hat2", "hat1", "hat3" give hat2, hat1, hat3, which
  // is reported although none is missing; a repeated name fails as well.
  for (auto& s : sk->skeletonData->skins)
    for (auto& want : kConeHatSkins)
      if (s.name == want) found.push_back(s.name);
  if (found != kConeHatSkins) {
    std::string list;
    for (auto& n : found) list += (list.empty() ? "" : ", ") + n;
    problems.push_back(EquipmentProblem(store, sk->skeletonData->assetPath, sk->skeletonData->name, "skins",
                               "a road-cone hat needs the skins hat1, hat2, hat3 in that order (found: " +
                                   (list.empty() ? std::string("none") : list) + ")"));
  }
}

// Runs in three passes whose order matters: piece templates first, then characters, then levels.
// The second pass needs the piece names and the third needs both maps. Problems are appended, so
// the whole content is checked in one run.
void CheckEquipment(engine::AssetStore& store, std::vector<std::string>& problems) {
  std::map<std::string, std::string> pieceTemplates;  // piece name → template path
  for (auto& t : store.LoadAll<engine::Template>(GameResMgr::kWeaponPrefabFolder)) {
    if (!t->root) continue;
    // The key is what weaponName is compared with later. If two templates share a key, emplace
    // keeps the first one.
    pieceTemplates.emplace(t->LookupKey(), t->assetPath);
    if (auto* hat = t->root->GetComponent<路障帽子>()) CheckConeHat(store, *t, *hat, problems);
  }
  std::map<std::string, const RoleWeaponCo*> roles;  // character name → its slots
  // `roles` holds bare pointers into these templates, so the list has to stay alive until the
  // levels have been checked.
  std::vector<std::shared_ptr<engine::Template>> keep = store.LoadAll<engine::Template>(GameResMgr::kRolePrefabFolder);
  for (auto& t : keep) {
    auto* co = t->root ? t->root->GetComponent<RoleWeaponCo>() : nullptr;
    // A character without RoleWeaponCo gets no entry in `roles`, so a level that equips it has
    // only its piece templates checked.
    if (!co) continue;
    roles.emplace(t->LookupKey(), co);
    CheckPieceEntries(store, co->initWeaponList, co, t->LookupKey(), pieceTemplates, t->assetPath, t->root->name,
           "RoleWeaponCo.initWeaponList", problems);
  }
  for (auto& level : store.LoadAll<LevelConf>("")) {
    for (size_t i = 0; i < level->waveList.size(); ++i)
      for (size_t r = 0; r < level->waveList[i].waveRoleList.size(); ++r) {
        const auto& group = level->waveList[i].waveRoleList[r];
        std::string name = group.roleAb ? group.roleAb->roleName : std::string();
        auto role = roles.find(name);
        // The field path names wave, group and entry, for example
        // "waveList[0].waveRoleList[2].weaponList[1].weaponBody", all counted from 0.
        CheckPieceEntries(store, group.weaponList, role == roles.end() ? nullptr : role->second, name, pieceTemplates,
               level->assetPath, level->name,
               "waveList[" + std::to_string(i) + "].waveRoleList[" + std::to_string(r) + "].weaponList", problems);
      }
  }
}

// Initialising this constant is what registers the check, so no other code has to call
// CheckEquipment by name.
const bool kEquipmentRulesRegistered = engine::ContentChecks::Add(CheckEquipment);

}  // namespace
