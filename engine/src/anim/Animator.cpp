#include "engine/Animator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "anim/AnimatorPlan.h"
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
std::atomic<std::size_t> nextAnimatorParameterNameId{0};
}  // namespace

AnimatorParameterName::AnimatorParameterName(std::string name)
    : name_(std::move(name)), id_(nextAnimatorParameterNameId++) {}

void Animator::Fields(FieldList<Animator>& f) {
  f("runtimeAnimatorController", &Animator::runtimeAnimatorController);
  f("speed", &Animator::speed).Optional();
  f("state", &Animator::state, &Animator::SetState).Optional();
  f("stateTime", &Animator::stateTime).Optional();
  f.Dumped("normalizedTime", [](const Animator& a) { return a.GetCurrentAnimatorStateInfo().normalizedTime; });
  f("parameters", &Animator::parameters, &Animator::SetParameters).Optional();
}

void Animator::SetParameters(std::map<std::string, bool> values) {
  if (values == parameters_) return;
  parameters_ = std::move(values);
  ++replacements_;
  ++changes_;
}

void Animator::Write(const std::string& name, bool value) {
  auto [it, made] = parameters_.try_emplace(name, value);
  if (made) ++changes_;
  else Write(it->second, value);
}

bool& Animator::FindEntry(const AnimatorParameterName& name) {
  auto [it, made] = parameters_.try_emplace(name.name_, false);
  if (made) ++changes_;
  namedEntry_ = &it->second;
  namedId_ = name.id_;
  namedReplacements_ = replacements_;
  return *namedEntry_;
}

bool Animator::GetBool(const std::string& name) const {
  if (auto it = parameters_.find(name); it != parameters_.end()) return it->second;
  const AnimatorParameter* p = runtimeAnimatorController ? runtimeAnimatorController->FindParameter(name) : nullptr;
  return p && p->defaultValue;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
  const AnimatorState* s = runtimeAnimatorController ? runtimeAnimatorController->FindState(stateName) : nullptr;
  if (s) Enter(stateName, std::max(0.f, normalizedTime) * s->length);
}

void Animator::SetState(std::string name) {
  state_ = std::move(name);
  ++stateWrites_;
}

void Animator::Enter(const std::string& name, float time) {
  state_ = name;
  ++stateWrites_;
  stateTime = time;
  fresh_ = true;
  ++entries_;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (layer != 0) return info;
  info.name = state_;
  const AnimatorState* s = CurrentState();
  if (!s) return info;
  info.length = s->length;
  info.loop = s->loop;
  info.normalizedTime = s->length > 0 ? stateTime / s->length : 1;
  return info;
}

float Animator::NormalizedTime() const {
  const AnimatorState* s = CurrentState();
  if (!s) return 0;
  return s->length > 0 ? stateTime / s->length : 1;
}

bool Animator::HasState(int layer, const std::string& stateName) const {
  return layer == 0 && runtimeAnimatorController && runtimeAnimatorController->FindState(stateName);
}

// Asked at every update: inlined where asked (only here).
inline bool Animator::KnownStateHolds(const AnimatorPlan& plan) const {
  return stateIndex_ >= 0 && knownPlan_.value == plan.serial && knownWrites_ == stateWrites_;
}

void Animator::KnowState(const AnimatorPlan& plan, int index) {
  stateIndex_ = index;
  knownPlan_ = plan.serial;
  knownWrites_ = stateWrites_;
}

inline int Animator::StateIndex(const AnimatorPlan& plan) {
  if (KnownStateHolds(plan)) return stateIndex_;
  KnowState(plan, plan.FindState(state_));
  return stateIndex_;
}

const AnimatorState* Animator::CurrentState() const {
  const AnimatorController* c = runtimeAnimatorController.get();
  if (!c) return nullptr;
  // A plan made for the controller's fields as they are names its states as FindState does.
  if (const AnimatorPlan* plan = c->CurrentPlan(); plan && KnownStateHolds(*plan)) return &c->states()[stateIndex_];
  return c->FindState(state_);
}

bool Animator::ConditionValue(const std::string& name, int index) const {
  const bool* entry = index >= 0 ? parameterEntries_[index] : nullptr;
  return entry ? *entry : GetBool(name);
}

bool Animator::ConditionsHold(const AnimatorPlan& plan, std::size_t ti) const {
  const AnimatorTransition& t = runtimeAnimatorController->transitions()[ti];
  const std::vector<AnimatorPlan::Condition>& resolved = plan.transitions[ti].conditions;
  for (std::size_t k = 0; k < t.conditions.size(); ++k)
    if (ConditionValue(t.conditions[k].parameter, resolved[k].index) != t.conditions[k].value) return false;
  return true;
}

inline const std::vector<int>& Animator::Open(const AnimatorPlan& plan, int si) {
  if (openPlan_.value == plan.serial && openState_ == si && openChanges_ == changes_) return open_;
  return OpenAnew(plan, si);
}

const std::vector<int>& Animator::OpenAnew(const AnimatorPlan& plan, int si) {
  open_.clear();
  for (int i : plan.fromAnyState)
    if (plan.transitions[i].toState != si && ConditionsHold(plan, std::size_t(i))) open_.push_back(i);
  // A state is found under its first index, so equal names mean equal indices.
  for (int i : plan.fromState[si])
    if (ConditionsHold(plan, std::size_t(i))) open_.push_back(i);
  openPlan_ = plan.serial;
  openState_ = si;
  openChanges_ = changes_;
  return open_;
}

inline bool Animator::EntriesHold(const AnimatorPlan& plan) const {
  return entriesPlan_.value == plan.serial && entriesReplacements_.value == replacements_;
}

void Animator::FindParameterEntries(const AnimatorPlan& plan) {
  if (EntriesHold(plan)) return;
  parameterEntries_.resize(plan.parameterNames.size());
  for (std::size_t i = 0; i < plan.parameterNames.size(); ++i) {
    auto it = parameters_.find(plan.parameterNames[i]);
    parameterEntries_[i] = it == parameters_.end() ? nullptr : &it->second;
  }
  entriesPlan_ = 0;  // some may be missing
}

void Animator::Take(const AnimatorPlan& plan, std::size_t ti) {
  const AnimatorPlan::Transition& r = plan.transitions[ti];
  for (auto& cond : r.conditions) {
    if (!cond.trigger) continue;
    if (bool* entry = parameterEntries_[cond.index]) Write(*entry, false);
    else Write(cond.parameter, false);
  }
  Enter(r.to, 0);
  KnowState(plan, r.toState);  // the first state of that name
}

inline bool Animator::TryTransition(const AnimatorPlan& plan, int si) {
  if (si >= 0 && Open(plan, si).empty()) return false;
  return TryTransitionAnew(plan, si);
}

bool Animator::TryTransitionAnew(const AnimatorPlan& plan, int si) {
  const AnimatorController& c = *runtimeAnimatorController;
  if (si >= 0) {
    const float length = c.states()[si].length;
    for (int i : Open(plan, si)) {
      const AnimatorTransition& t = c.transitions()[i];
      if (t.hasExitTime && stateTime + kEps < t.exitTime * length) continue;
      Take(plan, std::size_t(i));
      return true;
    }
    return false;
  }
  // No such state: those from any state, then those from its name; none waits for an exit time.
  auto eligible = [&](std::size_t i) { return !c.transitions()[i].hasExitTime && ConditionsHold(plan, i); };
  for (int i : plan.fromAnyState)
    if (plan.transitions[i].toState != si && eligible(std::size_t(i))) {
      Take(plan, std::size_t(i));
      return true;
    }
  for (std::size_t i = 0; i < plan.transitions.size(); ++i)
    if (plan.transitions[i].toState >= 0 && plan.transitions[i].from == state_ && eligible(i)) {
      Take(plan, i);
      return true;
    }
  return false;
}

inline float Animator::TimeToExit(const std::vector<int>& open, int si) const {
  const AnimatorController& c = *runtimeAnimatorController;
  const AnimatorState& s = c.states()[si];
  float best = std::numeric_limits<float>::infinity();
  // The least wait of all: the order the transitions are visited in does not matter.
  for (int i : open) {
    const AnimatorTransition& t = c.transitions()[i];
    if (!t.hasExitTime) continue;
    const float wait = t.exitTime * s.length - stateTime;
    if (wait <= kEps) continue;  // already reached: only its conditions keep it back
    best = std::min(best, wait);
  }
  return best;
}

bool Animator::Advance(const AnimatorController& c, const AnimatorState& s, float step, bool& handled,
                       std::shared_ptr<AnimatorController>& keep) {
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

  const unsigned entry = entries_, statesReplaced = c.statesReplaced_;
  if (!hits.empty() && !keep) keep = runtimeAnimatorController;
  for (const Hit& h : hits) {
    stateTime = std::max(from, h.at);  // handlers see the time of their event
    gameObject().SendMessage(h.event->method, MethodArg::Int(h.event->intParameter));
    handled = true;
    if (entries_ != entry || c.statesReplaced_ != statesReplaced || destroyPending() || !isActiveAndEnabled())
      return false;
  }
  stateTime = to;
  return true;
}

void Animator::Update(float dt) {
  // Only a handler can replace the controller: Advance takes hold of it before one runs.
  const AnimatorController* controller = runtimeAnimatorController.get();
  if (!controller) return;
  std::shared_ptr<AnimatorController> keep;
  const AnimatorPlan* plan = &controller->Plan();
  // The defaults of the parameters not set yet, each parameter's entry kept for the conditions.
  // Visited in the map's order, most are found at the entry after the last one without a search.
  // Once all are there they stay, each in its place, until the map is replaced.
  if (!EntriesHold(*plan)) {
    parameterEntries_.resize(plan->parameterNames.size());
    auto next = parameters_.begin();
    for (int i : plan->parametersByName) {
      const AnimatorParameter& p = controller->parameters()[i];
      if (next != parameters_.end() && next->first == p.name) {
        parameterEntries_[i] = &next->second;
        ++next;
      } else {
        auto [it, made] = parameters_.try_emplace(p.name, p.defaultValue);
        if (made) ++changes_;
        parameterEntries_[i] = &it->second;
        next = std::next(it);
      }
    }
    entriesPlan_ = plan->serial;
    entriesReplacements_ = replacements_;
  }
  int si = StateIndex(*plan);
  if (si < 0) {
    if (plan->defaultState < 0) return;
    Enter(controller->defaultState(), 0);
    KnowState(*plan, plan->defaultState);
    si = stateIndex_;
  }
  float remaining = dt * speed;
  if (!(remaining > 0)) remaining = 0;
  int transitions = 0;
  bool advanced = false;
  for (;;) {
    // A transition not taken changes nothing: the state found for it holds for the advance.
    if (transitions < kMaxTransitionsPerFrame && TryTransition(*plan, si)) {
      ++transitions;
      si = stateIndex_;  // the first state of the target's name, which `state` now names
      continue;
    }
    if (advanced && remaining <= 0) return;
    if (si < 0) return;
    const AnimatorState& s = controller->states()[si];
    const float step = transitions < kMaxTransitionsPerFrame ? std::min(remaining, TimeToExit(Open(*plan, si), si)) : remaining;
    remaining -= step;
    advanced = true;
    bool handled = false;
    if (!Advance(*controller, s, step, handled, keep) || runtimeAnimatorController.get() != controller) return;
    if (!handled) continue;  // nothing but a handler changes the state or the plan
    plan = &controller->Plan();   // a handler may have changed the controller
    FindParameterEntries(*plan);  // or the parameters
    si = StateIndex(*plan);       // or written the state
  }
}

namespace {
class AnimatorSystem : public System {
 public:
  void Run(FramePhase phase, World& world) override {
    if (phase != FramePhase::Animate) return;
    for (Component* c : world.KeptInSceneOrder()) {
      auto* a = static_cast<Animator*>(c);
      if (a->isActiveAndEnabled() && !a->destroyPending()) a->Update(Time::deltaTime);
    }
  }
};
const bool registered = World::RegisterSystem([] { return std::make_unique<AnimatorSystem>(); });
}  // namespace

LH_REGISTER_COMPONENT(Animator);
namespace {
bool IsAnimator(const Component& c) { return dynamic_cast<const Animator*>(&c) != nullptr; }
}  // namespace
const detail::SubtreeKinds Animator::kSubtreeKind = detail::RegisterSubtreeKind(IsAnimator);
// The animator system runs the world's animators in scene order every frame.
static const bool animatorsKept = World::KeepInSceneOrder(Animator::kSubtreeKind, IsAnimator);

}  // namespace engine
