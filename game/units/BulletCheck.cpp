// `lanehold check` on projectile templates (every template whose root carries BulletCo): the
// trigger volume it touches units with, the body it shows, and the "fly" and "hit" states or the
// hit effect it plays, so that a shot never lands without a look or flies without a body.
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/AssetStore.h"
#include "engine/Collider2D.h"
#include "engine/ContentCheck.h"
#include "engine/Template.h"
#include "game/units/BulletCo.h"

namespace {

void CheckProjectileTemplate(engine::AssetStore& store, const engine::Template& t, std::vector<std::string>& problems) {
  const engine::GameObject& root = *t.root;
  auto* co = root.GetComponent<BulletCo>();
  std::string file = store.FileOf(t.assetPath);
  if (file.empty()) file = t.assetPath;
  auto report = [&](const std::string& object, const std::string& field, const std::string& msg) {
    problems.push_back(file + ": " + object + ": " + field + ": " + msg);
  };
  bool trigger = false;
  for (auto* c : root.GetComponents<engine::Collider2D>()) trigger |= c->isTrigger;
  if (!trigger) report(root.name, "components", "needs a Collider2D with isTrigger (a projectile touches units with it)");
  if (root.children().empty()) {
    report(root.name, "children", "needs a first child, the projectile's visible body");
    return;
  }
  const engine::GameObject& body = *root.children().front();
  const std::string bodyPath = root.name + "/" + body.name;
  auto* anim = body.GetComponent<engine::Animator>();
  const engine::AnimatorController* ctl = anim ? anim->runtimeAnimatorController.get() : nullptr;
  if (anim && !ctl) report(bodyPath, "Animator.runtimeAnimatorController", "missing: the body's animator needs the state \"fly\"");
  const std::string ctlName = ctl ? "\"" + ctl->assetPath + "\"" : "";
  if (ctl && !ctl->FindState("fly")) report(bodyPath, "Animator.runtimeAnimatorController", ctlName + " has no state \"fly\" (played at launch)");
  bool hitState = ctl && ctl->FindState("hit");
  if (hitState) {
    const auto* p = ctl->FindParameter("hit");
    if (!p || !p->trigger)
      report(bodyPath, "Animator.runtimeAnimatorController", ctlName + " has no trigger \"hit\" (fired at the hit)");
  }
  if (!hitState && !co->hitVFX)
    report(root.name, "BulletCo.hitVFX",
           "missing: a projectile needs a \"hit\" state on its body's animator or a hit effect");
}

const bool kBulletCheckRegistered = engine::ContentChecks::Add([](engine::AssetStore& store, std::vector<std::string>& problems) {
  for (auto& t : store.LoadAll<engine::Template>(""))
    if (t->root && t->root->GetComponent<BulletCo>()) CheckProjectileTemplate(store, *t, problems);
});

}  // namespace
