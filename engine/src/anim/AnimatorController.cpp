#include "engine/AnimatorController.h"

#include <set>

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
  f("defaultState", &AnimatorController::defaultState);
  f("parameters", &AnimatorController::parameters).Optional();
  f("states", &AnimatorController::states);
  f("transitions", &AnimatorController::transitions).Optional();
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
  for (auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
  for (auto& p : parameters)
    if (p.name == name) return &p;
  return nullptr;
}

const AnimatorPlan& AnimatorController::Plan(std::uint64_t pass) const {
  std::shared_ptr<AnimatorPlan>& p = plan_.value;
  if (p && pass != 0 && p->checked == pass) return *p;
  if (!p || !p->Matches(*this)) p = std::make_shared<AnimatorPlan>(*this);
  p->checked = pass;
  return *p;
}

void AnimatorController::OnLoaded(LoadCtx& c) {
  auto report = [&c](const std::string& field, const std::string& msg) {
    c.field = field;
    c.Error(msg);
  };
  if (!FindState(defaultState)) report("defaultState", "no state named \"" + defaultState + "\"");
  std::set<std::string> seen;
  for (size_t i = 0; i < states.size(); ++i) {
    const AnimatorState& s = states[i];
    const std::string at = "states[" + std::to_string(i) + "]";
    if (!seen.insert(s.name).second) report(at + ".name", "a second state named \"" + s.name + "\"");
    if (!(s.length >= 0)) report(at + ".length", "a clip cannot be shorter than 0 seconds");
    for (size_t k = 0; k < s.events.size(); ++k)
      if (!(s.events[k].time >= 0 && s.events[k].time <= s.length))
        report(at + ".events[" + std::to_string(k) + "].time", "outside the clip (0 to its length)");
  }
  for (size_t i = 0; i < transitions.size(); ++i) {
    const AnimatorTransition& t = transitions[i];
    const std::string at = "transitions[" + std::to_string(i) + "]";
    if (t.from != "*" && !FindState(t.from)) report(at + ".from", "no state named \"" + t.from + "\"");
    if (!FindState(t.to)) report(at + ".to", "no state named \"" + t.to + "\"");
    for (size_t k = 0; k < t.conditions.size(); ++k)
      if (!FindParameter(t.conditions[k].parameter))
        report(at + ".conditions[" + std::to_string(k) + "].parameter",
               "no parameter named \"" + t.conditions[k].parameter + "\"");
  }
  c.field.clear();
}

LH_REGISTER_ASSET(AnimatorController);

}  // namespace engine
