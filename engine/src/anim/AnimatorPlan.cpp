/*
 * Resolves a controller's state and parameter names to indices once, in its constructor. State
 * names are gathered first, because the default state and the transitions are looked up among
 * them; the per-state lists come last, when the number of states is known.
 */
#include "anim/AnimatorPlan.h"

#include <algorithm>
#include <atomic>

#include "engine/AnimatorController.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> lastAnimatorPlanSerial{0};
}  // namespace

AnimatorPlan::AnimatorPlan(const AnimatorController& c) : serial(++lastAnimatorPlanSerial) {
  for (auto& s : c.states()) {
    // Only earlier states are in stateNames yet, so a new name gets its own index: Idle, Run, Idle
    // gives 0, 1, 0.
    firstOfName.push_back(FindState(s.name) >= 0 ? FindState(s.name) : int(stateNames.size()));
    stateNames.push_back(s.name);
  }
  defaultState = FindState(c.defaultState());
  for (auto& p : c.parameters()) {
    parametersByName.push_back(int(parameterNames.size()));
    parameterNames.push_back(p.name);
  }
  std::stable_sort(parametersByName.begin(), parametersByName.end(),
                   [this](int a, int b) { return parameterNames[a] < parameterNames[b]; });
  for (auto& t : c.transitions()) {
    Transition& r = transitions.emplace_back();
    r.from = t.from;
    r.to = t.to;
    r.fromAny = t.from == "*";
    r.fromState = FindState(t.from);
    r.toState = FindState(t.to);
    for (auto& cond : t.conditions) {
      const AnimatorParameter* p = c.FindParameter(cond.parameter);
      r.conditions.push_back({cond.parameter, p && p->trigger, p ? int(p - c.parameters().data()) : -1});
    }
  }
  fromState.resize(stateNames.size());
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    const Transition& r = transitions[i];
    // A transition without a target stays in `transitions`, which keeps the indices equal to the
    // authored ones, but is put in neither list.
    if (r.toState < 0) continue;
    if (r.fromAny) fromAnyState.push_back(int(i));
    if (r.fromState >= 0) fromState[r.fromState].push_back(int(i));
  }
}

int AnimatorPlan::FindState(const std::string& name) const {
  for (std::size_t i = 0; i < stateNames.size(); ++i)
    if (stateNames[i] == name) return int(i);
  return -1;
}

}  // namespace engine
