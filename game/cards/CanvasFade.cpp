#include "game/cards/CanvasFade.h"

#include "engine/Time.h"

engine::Routine FadeCanvasGroup(engine::Ref<engine::CanvasGroup> group, float from, float to, float seconds,
                                std::function<void()> done) {
  if (!group) co_return;
  group->alpha = from;
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await engine::NextFrame{};
    if (!group) co_return;
    elapsed += engine::Time::deltaTime;
    group->alpha = engine::Lerp(from, to, engine::Clamp01(seconds > 0 ? elapsed / seconds : 1));
  }
  group->alpha = to;
  if (done) done();
}

engine::RoutineId StartFade(engine::Component& owner, engine::GameObject& target, float from, float to,
                            float seconds, std::function<void()> done) {
  auto* group = target.GetComponent<engine::CanvasGroup>();
  if (!group) group = target.AddComponent<engine::CanvasGroup>();
  return owner.StartCoroutine(FadeCanvasGroup(group, from, to, seconds, std::move(done)));
}
