#include "anim/AnimatorPlan.h"

#include <algorithm>
#include <atomic>

#include "engine/AnimatorController.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> lastAnimatorPlanSerial{0};
}  // namespace

AnimatorPlan::AnimatorPlan(const AnimatorController& c) : serial(++lastAnimatorPlanSerial), defaultName(c.defaultState) {
  for (auto& s : c.states) {
    firstOfName.push_back(FindState(s.name) >= 0 ? FindState(s.name) : int(stateNames.size()));
    stateNames.push_back(s.name);
  }
  defaultState = FindState(defaultName);
  for (auto& p : c.parameters) {
    parametersByName.push_back(int(parameterNames.size()));
    parameterNames.push_back(p.name);
    parameterTriggers.push_back(p.trigger);
  }
  std::stable_sort(parametersByName.begin(), parametersByName.end(),
                   [this](int a, int b) { return parameterNames[a] < parameterNames[b]; });
  for (auto& t : c.transitions) {
    Transition& r = transitions.emplace_back();
    r.from = t.from;
    r.to = t.to;
    r.fromAny = t.from == "*";
    r.fromState = FindState(t.from);
    r.toState = FindState(t.to);
    for (auto& cond : t.conditions) {
      const AnimatorParameter* p = c.FindParameter(cond.parameter);
      r.conditions.push_back({cond.parameter, p && p->trigger, p ? int(p - c.parameters.data()) : -1});
    }
  }
  fromState.resize(stateNames.size());
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    const Transition& r = transitions[i];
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

bool AnimatorPlan::Matches(const AnimatorController& c) const {
  if (c.defaultState != defaultName || c.states.size() != stateNames.size() ||
      c.parameters.size() != parameterNames.size() || c.transitions.size() != transitions.size())
    return false;
  for (std::size_t i = 0; i < stateNames.size(); ++i)
    if (c.states[i].name != stateNames[i]) return false;
  for (std::size_t i = 0; i < parameterNames.size(); ++i)
    if (c.parameters[i].name != parameterNames[i] || c.parameters[i].trigger != parameterTriggers[i]) return false;
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    const AnimatorTransition& t = c.transitions[i];
    const Transition& r = transitions[i];
    if (t.from != r.from || t.to != r.to || t.conditions.size() != r.conditions.size()) return false;
    for (std::size_t k = 0; k < r.conditions.size(); ++k)
      if (t.conditions[k].parameter != r.conditions[k].parameter) return false;
  }
  return true;
}

}  // namespace engine
