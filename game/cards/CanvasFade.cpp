/*
 * Fades by tweening the alpha of a canvas group, with the group itself as the tween's target; that
 * shared key is how PauseCanvasFade finds the fades without keeping a handle.
 */
#include "game/cards/CanvasFade.h"

#include "engine/Tweens.h"

engine::Tween FadeCanvasGroup(engine::GameObject& target, float from, float to, float seconds,
                              std::function<void()> done) {
  auto* group = target.GetComponent<engine::CanvasGroup>();
  if (!group) group = target.AddComponent<engine::CanvasGroup>();
  group->alpha = from;
  engine::Ref<engine::CanvasGroup> g(group);
  // Both functions check the reference, so a step after the group is gone reads 0 and writes
  // nothing.
  engine::Tween t = engine::Tweens::To([g] { return g ? g->alpha : 0.f; },
                                       [g](float a) {
                                         if (g) g->alpha = a;
                                       },
                                       to, seconds, group);
  if (done) t.OnComplete(std::move(done));
  return t;
}

void PauseCanvasFade(engine::GameObject& target) {
  if (auto* group = target.GetComponent<engine::CanvasGroup>()) engine::Tweens::Pause(group);
}
