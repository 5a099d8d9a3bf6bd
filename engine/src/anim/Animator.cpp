#include "engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

namespace {
constexpr int kMaxTransitionsPerFrame = 8;
// Sums of frame times land a hair off authored times: events and exit times this close count
// as reached.
constexpr float kEps = 1e-5f;
// A frame longer than this many cycles of a looping clip fires the events of the last ones only.
constexpr long kMaxCyclesPerAdvance = 1000;
}  // namespace

void Animator::Fields(FieldList<Animator>& f) {
  f("runtimeAnimatorController", &Animator::runtimeAnimatorController);
  f("speed", &Animator::speed).Optional();
  f("state", &Animator::state).Optional();
  f("stateTime", &Animator::stateTime).Optional();
  f.Dumped("normalizedTime", [](const Animator& a) { return a.GetCurrentAnimatorStateInfo().normalizedTime; });
  f("parameters", &Animator::parameters).Optional();
}

bool Animator::GetBool(const std::string& name) const {
  if (auto it = parameters.find(name); it != parameters.end()) return it->second;
  const AnimatorParameter* p = runtimeAnimatorController ? runtimeAnimatorController->FindParameter(name) : nullptr;
  return p && p->defaultValue;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
  const AnimatorState* s = runtimeAnimatorController ? runtimeAnimatorController->FindState(stateName) : nullptr;
  if (s) Enter(stateName, std::max(0.f, normalizedTime) * s->length);
}

void Animator::Enter(const std::string& name, float time) {
  state = name;
  stateTime = time;
  fresh_ = true;
  ++entries_;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (layer != 0) return info;
  info.name = state;
  const AnimatorState* s = runtimeAnimatorController ? runtimeAnimatorController->FindState(state) : nullptr;
  if (!s) return info;
  info.length = s->length;
  info.loop = s->loop;
  info.normalizedTime = s->length > 0 ? stateTime / s->length : 1;
  return info;
}

bool Animator::HasState(int layer, const std::string& stateName) const {
  return layer == 0 && runtimeAnimatorController && runtimeAnimatorController->FindState(stateName);
}

bool Animator::Eligible(const AnimatorTransition& t) const {
  const AnimatorController& c = *runtimeAnimatorController;
  if (!c.FindState(t.to)) return false;
  if (t.hasExitTime) {
    const AnimatorState* s = c.FindState(state);
    if (!s || stateTime + kEps < t.exitTime * s->length) return false;
  }
  for (auto& cond : t.conditions)
    if (GetBool(cond.parameter) != cond.value) return false;
  return true;
}

bool Animator::TryTransition() {
  const AnimatorController& c = *runtimeAnimatorController;
  for (bool anyState : {true, false}) {
    for (auto& t : c.transitions) {
      const bool from = anyState ? (t.from == "*" && t.to != state) : t.from == state;
      if (!from || !Eligible(t)) continue;
      for (auto& cond : t.conditions)
        if (const AnimatorParameter* p = c.FindParameter(cond.parameter); p && p->trigger) parameters[p->name] = false;
      Enter(t.to, 0);
      return true;
    }
  }
  return false;
}

float Animator::TimeToExit() const {
  const AnimatorController& c = *runtimeAnimatorController;
  const AnimatorState* s = c.FindState(state);
  float best = std::numeric_limits<float>::infinity();
  if (!s) return best;
  for (auto& t : c.transitions) {
    if (!t.hasExitTime || !(t.from == state || (t.from == "*" && t.to != state))) continue;
    const float wait = t.exitTime * s->length - stateTime;
    if (wait <= kEps) continue;  // already reached: only its conditions keep it back
    AnimatorTransition reached = t;
    reached.hasExitTime = false;
    if (Eligible(reached)) best = std::min(best, wait);
  }
  return best;
}

bool Animator::Advance(const AnimatorState& s, float step) {
  if (!(step > 0)) return true;
  const float from = stateTime, to = from + step;
  const bool first = fresh_;
  fresh_ = false;
  auto crossed = [&](float at) { return (first ? at + kEps >= from : at > from + kEps) && at <= to + kEps; };

  struct Hit {
    float at;
    long cycle;
    const AnimationEvent* event;
  };
  std::vector<Hit> hits;
  const float len = s.length;
  for (auto& e : s.events) {
    const float t = std::clamp(e.time, 0.f, std::max(len, 0.f));
    if (s.loop && len > 0) {
      const long last = long(std::floor((to + kEps) / len));
      const long firstCycle = std::max({0L, long(std::floor(from / len)) - 1, last - kMaxCyclesPerAdvance});
      for (long k = firstCycle; k <= last; ++k)
        if (crossed(float(k) * len + t)) hits.push_back({float(k) * len + t, k, &e});
    } else if (crossed(t)) {
      hits.push_back({t, 0, &e});
    }
  }
  // In time order; at a wrap the end of a cycle comes before the start of the next.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const Hit& a, const Hit& b) { return a.at < b.at || (a.at == b.at && a.cycle < b.cycle); });

  const unsigned entry = entries_;
  for (const Hit& h : hits) {
    stateTime = std::max(from, h.at);  // handlers see the time of their event
    gameObject().SendMessage(h.event->method, MethodArg::Int(h.event->intParameter));
    if (entries_ != entry || destroyPending() || !isActiveAndEnabled()) return false;
  }
  stateTime = to;
  return true;
}

void Animator::Update(float dt) {
  const auto controller = runtimeAnimatorController;  // kept alive while handlers run
  if (!controller) return;
  for (auto& p : controller->parameters) parameters.try_emplace(p.name, p.defaultValue);
  if (!controller->FindState(state)) {
    if (!controller->FindState(controller->defaultState)) return;
    Enter(controller->defaultState, 0);
  }
  float remaining = dt * speed;
  if (!(remaining > 0)) remaining = 0;
  int transitions = 0;
  bool advanced = false;
  for (;;) {
    if (transitions < kMaxTransitionsPerFrame && TryTransition()) {
      ++transitions;
      continue;
    }
    if (advanced && remaining <= 0) return;
    const AnimatorState* s = controller->FindState(state);
    if (!s) return;
    const float step = transitions < kMaxTransitionsPerFrame ? std::min(remaining, TimeToExit()) : remaining;
    remaining -= step;
    advanced = true;
    if (!Advance(*s, step) || runtimeAnimatorController != controller) return;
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
const detail::SubtreeKinds Animator::kSubtreeKind =
    detail::RegisterSubtreeKind([](const Component& c) { return dynamic_cast<const Animator*>(&c) != nullptr; });

}  // namespace engine
