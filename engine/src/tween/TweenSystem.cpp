#include "TweenSystem.h"

#include "engine/Time.h"

namespace engine {

namespace {
bool Done(const detail::TweenCore& t) { return t.killed || t.complete || t.nested || t.TargetGone(); }
}  // namespace

TweenSystem* TweenSystem::Current() {
  World* w = World::CurrentOrNull();
  return w ? w->GetSystem<TweenSystem>() : nullptr;
}

void TweenSystem::Run(FramePhase phase, World&) {
  if (phase != FramePhase::Tween) return;
  // A copy: callbacks make and kill tweens. Tweens made here first advance next frame.
  auto list = tweens_;
  for (auto& t : list) {
    if (Done(*t) || !t->playing) continue;
    t->Goto(t->elapsed + (t->unscaled ? Time::unscaledDeltaTime : Time::deltaTime));
  }
  std::erase_if(tweens_, [](const auto& t) { return Done(*t); });
}

static const bool registered = World::RegisterSystem([] { return std::make_unique<TweenSystem>(); });

}  // namespace engine
