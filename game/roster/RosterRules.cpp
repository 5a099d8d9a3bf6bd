/*
 * Compares authored characters with their skeletons, animations and configuration, and collects
 * every mismatch as text instead of stopping at the first. Classes add their needs to one shared
 * list through AddSkins and AddAsset. The registered check loads the role prefabs and hands those
 * with a RoleCo on the root to CheckCharacter, which runs the general comparisons and then the
 * needs whose type test matches a root component.
 */
#include "game/roster/RosterRules.h"

#include <memory>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/AssetStore.h"
#include "engine/ContentCheck.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonData.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/records/RoleAbConf.h"
#include "game/roster/StateLook.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"

namespace {

// One need of a class; `is` tells whether a component belongs to that class. AddSkins leaves
// `asset` empty and AddAsset leaves `skins` empty, so an entry carries one kind of need.
struct ClassNeed {
  std::string type;
  std::function<bool(const engine::Component&)> is;
  std::vector<std::string> skins;
  std::string asset, what;
};

std::vector<ClassNeed>& ClassNeeds() {
  // Built on first use, so static initialisers in other source files can add needs in whatever
  // order they run.
  static std::vector<ClassNeed> needs;
  return needs;
}

std::string FileOrPath(engine::AssetStore& store, const std::string& path) {
  std::string file = store.FileOf(path);
  // With no file known, the asset path stands in so that the message still names its subject.
  return file.empty() ? path : file;
}

// Each slot of the configuration must be fired by its own state: a slot whose state never calls
// AnimReleaseSkill with its number would wind up and never take effect.
void SlotsFired(engine::AssetStore& store, const RoleAbConf& conf, const engine::AnimatorController& ctl,
                std::vector<std::string>& problems) {
  for (size_t i = 0; i < conf.skillList.size(); ++i) {
    // States count from 1 and slots from 0: slot 0 needs "fight1", slot 2 needs "fight3".
    std::string state = "fight" + std::to_string(i + 1);
    std::string at = FileOrPath(store, conf.assetPath) + ": " + conf.roleName + ": skillList[" + std::to_string(i) + "]: ";
    const engine::AnimatorState* s = ctl.FindState(state);
    if (!s) {
      problems.push_back(at + "the animation \"" + ctl.assetPath + "\" has no state \"" + state + "\" to fire it");
      // With no state there are no events to look through, so go on to the next slot.
      continue;
    }
    bool fired = false;
    // Both name and number must match: an event with int 0 in "fight2" does not count for slot 1.
    for (auto& e : s->events) fired |= e.method == "AnimReleaseSkill" && e.intParameter == int(i);
    if (!fired)
      problems.push_back(at + "the state \"" + state + "\" of \"" + ctl.assetPath +
                         "\" has no AnimReleaseSkill event with int " + std::to_string(i) + ": the skill never fires");
  }
}

void CheckCharacter(engine::AssetStore& store, const engine::Template& t, std::vector<std::string>& problems) {
  const engine::GameObject& root = *t.root;
  const std::string file = FileOrPath(store, t.assetPath);
  const std::string body = "roleRole/rolePlayer";
  engine::GameObject* player = engine::FindBelow(t.root.get(), body);
  auto* skeleton = player ? player->GetComponent<engine::Skeleton>() : nullptr;
  const engine::SkeletonData* data = skeleton ? skeleton->skeletonData.get() : nullptr;
  // Without skeleton data nothing counts as lacking, and an empty name asks for no skin. noSkin
  // uses `data` untested, so call it only after this has returned true.
  auto lacks = [&](const std::string& skin) { return data && !skin.empty() && !data->FindSkin(skin); };
  auto noSkin = [&](const std::string& skin) {
    return "\"" + data->assetPath + "\" has no skin \"" + skin + "\"";
  };
  const std::string bodyName = root.name + "/" + body;
  if (skeleton && lacks(skeleton->initialSkinName))
    problems.push_back(file + ": " + bodyName + ": Skeleton.initialSkinName: " + noSkin(skeleton->initialSkinName));

  auto* look = player ? player->GetComponent<StateLook>() : nullptr;
  auto* anim = player ? player->GetComponent<engine::Animator>() : nullptr;
  const engine::AnimatorController* ctl = anim ? anim->runtimeAnimatorController.get() : nullptr;
  // `look` is tested first, so a body without a StateLook skips the loop.
  for (size_t i = 0; look && i < look->stateSkins.size(); ++i) {
    const StateSkin& s = look->stateSkins[i];
    std::string at = file + ": " + bodyName + ": StateLook.stateSkins[" + std::to_string(i) + "]";
    if (lacks(s.skin)) problems.push_back(at + ".skin: " + noSkin(s.skin));
    if (ctl && !ctl->FindState(s.state))
      problems.push_back(at + ".state: \"" + ctl->assetPath + "\" has no state \"" + s.state + "\"");
  }

  auto* ab = root.GetComponent<RoleAbCo>();
  const RoleAbConf* conf = ab ? ab->roleAbConf.get() : nullptr;
  if (conf && ctl) SlotsFired(store, *conf, *ctl, problems);
  // The card picture has a skeleton of its own, so its skin is looked up there and not in the
  // body's data.
  if (conf && conf->roleImg && conf->roleImg->skeleton && !conf->roleImg->skin.empty() &&
      !conf->roleImg->skeleton->FindSkin(conf->roleImg->skin))
    problems.push_back(FileOrPath(store, conf->roleImg->assetPath) + ": " + conf->roleImg->name + ": skin: \"" +
                       conf->roleImg->skeleton->assetPath + "\" has no skin \"" + conf->roleImg->skin + "\"");

  for (auto& need : ClassNeeds()) {
    bool has = false;
    // The test is a dynamic_cast, so a component derived from the registered class brings the same
    // needs.
    for (auto& c : root.components()) has |= need.is(*c);
    if (!has) continue;
    for (auto& skin : need.skins)
      if (lacks(skin))
        problems.push_back(file + ": " + bodyName + ": Skeleton.skeletonData: " + noSkin(skin) + " (the " + need.type +
                           " class shows it)");
    if (!need.asset.empty() && store.FileOf(need.asset).empty())
      problems.push_back(file + ": " + root.name + ": " + need.type + ": needs \"" + need.asset + "\" (" + need.what +
                         "): missing");
  }
}

// The lambda reads the needs when the check runs, not when it is added here, so classes that
// register later still count.
const bool kRosterRulesRegistered = engine::ContentChecks::Add([](engine::AssetStore& store, std::vector<std::string>& problems) {
  for (auto& t : store.LoadAll<engine::Template>(GameResMgr::kRolePrefabFolder))
    if (t->root && t->root->GetComponent<RoleCo>()) CheckCharacter(store, *t, problems);
});

}  // namespace

// The constant true lets a class make this call in the initialiser of a namespace-scope constant.
bool RosterRules::AddSkins(std::string type, Is is, std::vector<std::string> skins) {
  ClassNeeds().push_back({std::move(type), std::move(is), std::move(skins), "", ""});
  return true;
}

bool RosterRules::AddAsset(std::string type, Is is, std::string path, std::string what) {
  ClassNeeds().push_back({std::move(type), std::move(is), {}, std::move(path), std::move(what)});
  return true;
}
