/*
 * Binds an animation state machine to its JSON keys, checks it after loading and builds its index
 * form. OnLoaded reports names and times that do not fit together, using the same FindState and
 * FindParameter that other code can call. MakePlan turns the current fields into an AnimatorPlan,
 * and the setters drop that plan because its indices hold only for the vectors it was built from.
 */
#include "engine/AnimatorController.h"

#include <set>
#include <utility>

#include "anim/AnimatorPlan.h"

namespace engine {

void AnimationEvent::Fields(FieldList<AnimationEvent>& f) {
  f("time", &AnimationEvent::time);
  f("method", &AnimationEvent::method);
  f("int", &AnimationEvent::intParameter).Optional();
}

void AnimatorState::Fields(FieldList<AnimatorState>& f) {
  f("name", &AnimatorState::name);
  f("length", &AnimatorState::length).Optional();
  f("loop", &AnimatorState::loop).Optional();
  f("events", &AnimatorState::events).Optional();
}

void AnimatorParameter::Fields(FieldList<AnimatorParameter>& f) {
  f("name", &AnimatorParameter::name);
  f("trigger", &AnimatorParameter::trigger).Optional();
  f("defaultValue", &AnimatorParameter::defaultValue).Optional();
}

void AnimatorCondition::Fields(FieldList<AnimatorCondition>& f) {
  f("parameter", &AnimatorCondition::parameter);
  f("value", &AnimatorCondition::value).Optional();
}

void AnimatorTransition::Fields(FieldList<AnimatorTransition>& f) {
  f("from", &AnimatorTransition::from);
  f("to", &AnimatorTransition::to);
  f("conditions", &AnimatorTransition::conditions).Optional();
  f("hasExitTime", &AnimatorTransition::hasExitTime).Optional();
  f("exitTime", &AnimatorTransition::exitTime).Optional();
}

void AnimatorController::Fields(FieldList<AnimatorController>& f) {
  f("defaultState", &AnimatorController::defaultState_);
  f("parameters", &AnimatorController::parameters_).Optional();
  f("states", &AnimatorController::states_);
  f("transitions", &AnimatorController::transitions_).Optional();
}

void AnimatorController::SetDefaultState(std::string name) {
  defaultState_ = std::move(name);
  plan_.value.reset();
}

void AnimatorController::SetParameters(std::vector<AnimatorParameter> parameters) {
  parameters_ = std::move(parameters);
  plan_.value.reset();
}

void AnimatorController::SetStates(std::vector<AnimatorState> states) {
  states_ = std::move(states);
  plan_.value.reset();
  // Besides dropping the plan, replacing the states moves this count, which the other setters
  // leave alone.
  ++statesReplaced_;
}

void AnimatorController::SetTransitions(std::vector<AnimatorTransition> transitions) {
  transitions_ = std::move(transitions);
  plan_.value.reset();
}

// Searches in authored order, so the first of two equal names wins. The pointer leads into states_
// and dangles once SetStates replaces the vector.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

// AnimatorPlan subtracts the start of the parameter vector from this pointer to get an index, so
// the result must point into parameters_ itself, not at a copy.
const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
  for (auto& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

// Builds a new plan on each call, even if one is held. Do not keep the reference across a setter
// or another MakePlan, as either lets go of the plan behind it.
const AnimatorPlan& AnimatorController::MakePlan() const {
  plan_ = std::make_shared<AnimatorPlan>(*this);
  return *plan_.value;
}

void AnimatorController::OnLoaded(LoadCtx& c) {
  auto report = [&c](const std::string& field, const std::string& msg) {
    c.field = field;
    c.Error(msg);
  };
  // Nothing here stops at the first problem or alters the data, so one load reports as many faults
  // as it finds.
  if (!FindState(defaultState_)) report("defaultState", "no state named \"" + defaultState_ + "\"");
  std::set<std::string> seen;
  for (size_t i = 0; i < states_.size(); ++i) {
    const AnimatorState& s = states_[i];
    const std::string at = "states[" + std::to_string(i) + "]";
    if (!seen.insert(s.name).second) report(at + ".name", "a second state named \"" + s.name + "\"");
    // Negated so that NaN, which fails the comparison, is reported too; the event check below does
    // likewise. With length 2, event times 0 and 2 pass and 2.5 is reported.
    if (!(s.length >= 0)) report(at + ".length", "a clip cannot be shorter than 0 seconds");
    for (size_t k = 0; k < s.events.size(); ++k)
      if (!(s.events[k].time >= 0 && s.events[k].time <= s.length))
        report(at + ".events[" + std::to_string(k) + "].time", "outside the clip (0 to its length)");
  }
  for (size_t i = 0; i < transitions_.size(); ++i) {
    const AnimatorTransition& t = transitions_[i];
    const std::string at = "transitions[" + std::to_string(i) + "]";
    // "*" is accepted only as a source, where it means any state; a target must name a real one.
    if (t.from != "*" && !FindState(t.from)) report(at + ".from", "no state named \"" + t.from + "\"");
    if (!FindState(t.to)) report(at + ".to", "no state named \"" + t.to + "\"");
    for (size_t k = 0; k < t.conditions.size(); ++k)
      if (!FindParameter(t.conditions[k].parameter))
        report(at + ".conditions[" + std::to_string(k) + "].parameter",
               "no parameter named \"" + t.conditions[k].parameter + "\"");
  }
  // The context outlives this call, so a later error must not be blamed on the last field reported
  // here.
  c.field.clear();
}

LH_REGISTER_ASSET(AnimatorController);

}  // namespace engine
