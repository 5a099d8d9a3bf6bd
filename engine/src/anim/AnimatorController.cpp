#include "engine/AnimatorController.h"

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

LH_REGISTER_ASSET(AnimatorController);

}  // namespace engine
