#include "game/units/RoleWeaponCo.h"

#include <algorithm>

#include "engine/MeshRenderer.h"
#include "engine/SkeletonPartsRenderer.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleSkillCo.h"

namespace {
constexpr int kPlatformBehind = 90;
}

void RoleWeaponCo::Fields(engine::FieldList<RoleWeaponCo>& f) {
  f("roleCo", &RoleWeaponCo::roleCo).Optional();
  f("roleBodySortList", &RoleWeaponCo::roleBodySortList).Optional();
  f("roleWeaponList", &RoleWeaponCo::roleWeaponList).Optional();
}

int RoleWeaponCo::ChangeSort(float x, float y) { return -int(500 * y) - int(50 * x); }

int RoleWeaponCo::ChangeSortOnlyY(float /*x*/, float y) { return -int(500 * y); }

void RoleWeaponCo::SetBodySort() {
  if (!roleCo || !roleCo->rolePlayer) return;
  if (roleCo->roleSkillCo && roleCo->roleSkillCo->bodyBreaking) return;
  auto p = roleCo->rolePlayer->transform().position();
  int base = ChangeSort(p.x, p.y);
  if (auto* ab = roleCo->roleAbCo.get()) {
    auto& types = ab->roleAb.roleSpecialTypeList;
    if (std::find(types.begin(), types.end(), RoleSpecialType::平台) != types.end()) base -= kPlatformBehind;
  }
  if (auto* mr = roleCo->rolePlayer->GetComponent<engine::MeshRenderer>()) mr->sortingOrder = base;
  for (size_t i = 0; i < roleBodySortList.size(); ++i) {
    auto* part = roleBodySortList[i].get();
    auto* pr = part ? part->GetComponent<engine::SkeletonPartsRenderer>() : nullptr;
    if (auto* mr = pr ? pr->meshRenderer() : nullptr) mr->sortingOrder = base + int(i);
  }
}

LH_REGISTER_COMPONENT(RoleWeaponCo);
