#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

void Animator::Fields(FieldList<Animator>& f) {
  f("runtimeAnimatorController", &Animator::runtimeAnimatorController);
  f("speed", &Animator::speed).Optional();
  f("parameters", &Animator::parameters).Optional();
  f("state", &Animator::state).Optional();
  f("stateTime", &Animator::stateTime).Optional();
  f.Dumped("normalizedTime", [](const Animator& a) { return a.GetCurrentAnimatorStateInfo().normalizedTime; });
}

void Animator::Awake() {
  if (!runtimeAnimatorController) return;
  for (auto& p : runtimeAnimatorController->parameters)
    if (!parameters.count(p.name)) parameters[p.name] = p.defaultValue;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = parameters.find(name);
  return it != parameters.end() && it->second;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
  if (!runtimeAnimatorController) return;
  const AnimatorState* s = runtimeAnimatorController->FindState(stateName);
  if (!s) return;
  Enter(stateName, std::max(0.f, normalizedTime) * s->length);
}

void Animator::Enter(const std::string& name, float time) {
  state = name;
  stateTime = time;
  entered_ = false;  // events at the entry time fire on the next advance
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
  AnimatorStateInfo info;
  info.name = state;
  const AnimatorState* s = runtimeAnimatorController ? runtimeAnimatorController->FindState(state) : nullptr;
  if (!s) return info;
  info.length = s->length;
  info.loop = s->loop;
  info.normalizedTime = s->length > 0 ? stateTime / s->length : 1;
  return info;
}

void Animator::FireEvents(const AnimatorState& s, float from, float to) {
  // Events in (from, to]; those at the very start of a state fire when it is first advanced.
  for (auto& e : s.events) {
    bool atStart = !entered_ && e.time <= from && e.time >= from;
    if (atStart || (e.time > from && e.time <= to)) {
      gameObject().SendMessage(e.method, MethodArg::Int(e.intParameter));
      if (state != s.name || destroyPending()) return;  // a handler changed the state
    }
  }
}

bool Animator::TryTransition() {
  auto info = GetCurrentAnimatorStateInfo();
  for (auto& t : runtimeAnimatorController->transitions) {
    bool fromHere = t.from == state || (t.from == "*" && t.to != state);
    if (!fromHere) continue;
    if (t.hasExitTime && info.normalizedTime < t.exitTime) continue;
    bool ok = true;
    for (auto& c : t.conditions)
      if (GetBool(c.parameter) != c.value) ok = false;
    if (!ok) continue;
    for (auto& c : t.conditions)
      for (auto& p : runtimeAnimatorController->parameters)
        if (p.trigger && p.name == c.parameter) parameters[p.name] = false;
    Enter(t.to, 0);
    return true;
  }
  return false;
}

void Animator::Update(float dt) {
  if (!runtimeAnimatorController) return;
  if (state.empty() || !runtimeAnimatorController->FindState(state)) {
    if (!runtimeAnimatorController->FindState(runtimeAnimatorController->defaultState)) return;
    Enter(runtimeAnimatorController->defaultState, 0);
  }
  // A few transitions per frame at most, so states with no length cannot spin.
  for (int hop = 0; hop < 4; ++hop) {
    const AnimatorState* s = runtimeAnimatorController->FindState(state);
    if (!s) return;
    float step = dt * speed;
    float from = stateTime;
    float to = from + std::max(0.f, step);
    if (!s->loop) to = std::min(to, s->length);
    if (s->loop && s->length > 0) {
      // Events of every cycle passed in this step.
      float cycleStart = std::floor(from / s->length) * s->length;
      float a = from - cycleStart, b = to - cycleStart;
      while (b > 0) {
        FireEvents(*s, a, std::min(b, s->length));
        if (state != s->name) break;
        entered_ = true;
        b -= s->length;
        a = 0;
      }
    } else {
      FireEvents(*s, from, to);
    }
    if (destroyPending() || state != s->name) { dt = 0; continue; }
    entered_ = true;
    stateTime = to;
    if (!TryTransition()) return;
    dt = 0;  // the new state starts from its beginning this frame
  }
}

namespace {
class AnimatorSystem : public System {
 public:
  void Run(FramePhase phase, World& world) override {
    if (phase != FramePhase::Animate) return;
    for (auto* a : world.FindObjectsOfType<Animator>())
      if (a->isActiveAndEnabled() && !a->destroyPending()) a->Update(Time::deltaTime);
  }
};
const bool registered = World::RegisterSystem([] { return std::make_unique<AnimatorSystem>(); });
}  // namespace

LH_REGISTER_COMPONENT(Animator);

}  // namespace engine
