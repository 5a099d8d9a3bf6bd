/*
 * Ties a unit's components together and takes it from creation to its place in the battle. Awake
 * finds the components and gives them their link back to this one, Start builds the stats, and
 * Init claims cells, starts the "born" animation and lets the character arm itself. The hooks at
 * the end are neutral answers that a character overrides where it needs to.
 */
#include "game/units/RoleCo.h"

#include "engine/Animator.h"
#include "engine/Collider2D.h"
#include "engine/MeshRenderer.h"
#include "engine/Skeleton.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/content/ContentRules.h"
#include "game/units/Damage.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleMoveCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/RoleSkillListCo.h"
#include "game/units/RoleUICo.h"
#include "game/units/RoleWeaponCo.h"
#include "game/units/SkillRelease.h"

namespace {
// What Awake and the unit's components read from a character template: the components on the
// root, the pivot and body by position, the overlay and the ground marker by name.
const bool unitShape = [] {
  // The lambda runs once, while the program's globals are initialised, and returns a value only so
  // that there is a constant to initialise.
  const std::string at = GameResMgr::kRolePrefabFolder;
  ContentRules::RequireComponent<RoleCo>(at);
  ContentRules::RequireComponent<RoleAbCo>(at);
  ContentRules::RequireComponent<RoleMoveCo>(at);
  ContentRules::RequireComponent<RoleSkillCo>(at);
  ContentRules::RequireComponent<RoleSkillListCo>(at);
  ContentRules::RequireComponent<RoleWeaponCo>(at);
  ContentRules::RequireComponent<engine::Collider2D>(at);
  ContentRules::RequireChild(at, "roleRole", true);
  ContentRules::RequireChild(at, "roleRole/rolePlayer", true);
  ContentRules::RequireComponent<engine::Animator>(at, "roleRole/rolePlayer");
  ContentRules::RequireComponent<engine::MeshRenderer>(at, "roleRole/rolePlayer");
  ContentRules::RequireComponent<engine::Skeleton>(at, "roleRole/rolePlayer");
  ContentRules::RequireComponent<SkillRelease>(at, "roleRole/rolePlayer");
  ContentRules::RequireComponent<RoleUICo>(at, "UI");
  return ContentRules::RequireChild(at, "bottom");
}();
}  // namespace

// The links are optional because Awake and Start look them up again and overwrite whatever was
// loaded.
void RoleCo::Fields(engine::FieldList<RoleCo>& f) {
  f("rolePlayer", &RoleCo::rolePlayer).Optional();
  f("roleRole", &RoleCo::roleRole).Optional();
  f("roleAbCo", &RoleCo::roleAbCo).Optional();
  f("roleMoveCo", &RoleCo::roleMoveCo).Optional();
  f("roleSkillCo", &RoleCo::roleSkillCo).Optional();
  f("roleSkillListCo", &RoleCo::roleSkillListCo).Optional();
  f("roleWeaponCo", &RoleCo::roleWeaponCo).Optional();
  f("roleUICo", &RoleCo::roleUICo).Optional();
  f("anim", &RoleCo::anim).Optional();
  f("isPlace", &RoleCo::isPlace).Optional();
  f("isPlaced", &RoleCo::isPlaced).Optional();
  f("canDieVoid", &RoleCo::canDieVoid).Optional();
}

void RoleCo::Methods(engine::MethodList<RoleCo>& m) {
  m("Init", &RoleCo::Init);
  m("ReleaseSkill", &RoleCo::ReleaseSkill);
  m("ReleaseVoid", &RoleCo::ReleaseVoid);
}

void RoleCo::Awake() {
  auto& root = gameObject();
  // Pivot and body are taken by position, not by name, so a child put in front of them in the
  // template would be taken instead. A missing child leaves the link null.
  auto* pivot = root.transform().childCount() > 0 ? &root.transform().GetChild(0)->gameObject() : nullptr;
  roleRole = pivot;
  rolePlayer = (pivot && pivot->transform().childCount() > 0) ? &pivot->transform().GetChild(0)->gameObject() : nullptr;
  roleAbCo = root.GetComponent<RoleAbCo>();
  roleMoveCo = root.GetComponent<RoleMoveCo>();
  roleSkillCo = root.GetComponent<RoleSkillCo>();
  roleSkillListCo = root.GetComponent<RoleSkillListCo>();
  roleWeaponCo = root.GetComponent<RoleWeaponCo>();
  auto* ui = root.transform().Find("UI");
  roleUICo = ui ? ui->gameObject().GetComponent<RoleUICo>() : nullptr;
  // RoleMoveCo does nothing in Update until it has this link, so the links are set here, ahead of
  // the stats and the placement.
  if (roleAbCo) roleAbCo->roleCo = this;
  if (roleMoveCo) roleMoveCo->roleCo = this;
  if (roleSkillCo) roleSkillCo->roleCo = this;
  if (roleSkillListCo) roleSkillListCo->roleCo = this;
  if (roleWeaponCo) roleWeaponCo->roleCo = this;
  if (roleUICo) roleUICo->roleCo = this;
}

void RoleCo::Start() {
  anim = rolePlayer ? rolePlayer->GetComponent<engine::Animator>() : nullptr;
  // Stats come before Init, because claiming cells reads the unit's kinds and its configuration.
  if (roleAbCo) roleAbCo->RoleAbInit();
  if (!isPlace) Init();
}

// May run more than once for a unit; the claiming of cells allows for that. isPlaced comes last,
// so the per-frame rules do not see a unit whose weapons are still being set up.
void RoleCo::Init() {
  if (roleMoveCo) roleMoveCo->Init();
  if (anim) anim->Play("born");
  WeaponInit();
  isPlaced = true;
}

// Agrees for a null target too, which fits JudgesAim being false by default: the question may come
// before a search.
bool RoleCo::JudgeSpecialAim(engine::GameObject* /*aim*/, int /*i*/) { return true; }

// One entry with maxDis 0 rather than an empty list, so FindAppointAim still goes through its ray
// loop once.
std::vector<AppointDirection> RoleCo::ReturnAppointDirection(int /*i*/) { return {AppointDirection{}}; }

void RoleCo::EquipWeapon(RoleWeaponBody* /*slot*/) {}

void RoleCo::GetHurtVoid(const std::shared_ptr<Damage>& /*damage*/) {}

void RoleCo::ReleaseSkill(int /*i*/) {}

void RoleCo::ReleaseVoid(int /*i*/) {}

LH_REGISTER_COMPONENT(RoleCo);
