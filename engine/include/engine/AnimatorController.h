#pragma once
/// An animation state machine as content (see docs/content.md, "Animation controllers"). States
/// have a clip length, a loop flag and events at given times (an event names a method and carries
/// an integer); parameters are bools or triggers; transitions go from a state, or from any state
/// ("*"), to another when all their conditions hold and, if asked, once the state has played to
/// its exit time. JSON:
///   {"type": "AnimatorController", "defaultState": "idle",
///    "parameters": [{"name": "run"}, {"name": "hit", "trigger": true}],
///    "states": [{"name": "fight1", "length": 0.6, "events": [{"time": 0.3, "method": "Hit", "int": 0}]}],
///    "transitions": [{"from": "fight1", "to": "idle", "hasExitTime": true, "exitTime": 1},
///                    {"from": "*", "to": "die", "conditions": [{"parameter": "die", "value": true}]}]}
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/ResetOnCopy.h"

namespace engine {

struct AnimatorPlan;

struct AnimationEvent {
  LH_RECORD(AnimationEvent)
  float time = 0;      ///< seconds into the clip, 0..length
  std::string method;  ///< called with `intParameter` on every component of the animated object
  int intParameter = 0;
  static void Fields(FieldList<AnimationEvent>& f);
};

struct AnimatorState {
  LH_RECORD(AnimatorState)
  std::string name;
  float length = 1;  ///< clip length in seconds
  bool loop = false;
  std::vector<AnimationEvent> events;
  static void Fields(FieldList<AnimatorState>& f);
};

struct AnimatorParameter {
  LH_RECORD(AnimatorParameter)
  std::string name;
  bool trigger = false;  ///< a trigger is consumed by the transition it fires
  bool defaultValue = false;
  static void Fields(FieldList<AnimatorParameter>& f);
};

/// Holds when the parameter has `value` (a trigger: when set).
struct AnimatorCondition {
  LH_RECORD(AnimatorCondition)
  std::string parameter;
  bool value = true;
  static void Fields(FieldList<AnimatorCondition>& f);
};

struct AnimatorTransition {
  LH_RECORD(AnimatorTransition)
  std::string from;  ///< a state name, or "*" for any state other than `to`
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  ///< normalised time the state must have reached
  static void Fields(FieldList<AnimatorTransition>& f);
};

class AnimatorController : public Asset {
  LH_ASSET(AnimatorController)
 public:
  std::string defaultState;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  static void Fields(FieldList<AnimatorController>& f);

  /// The first state or parameter of that name, or null.
  const AnimatorState* FindState(const std::string& name) const;
  const AnimatorParameter* FindParameter(const std::string& name) const;

  /// Reports states, transitions and events that cannot work as authored.
  void OnLoaded(LoadCtx& c) override;

 private:
  friend class Animator;
  /// The plan for the fields as they are now. The fields are compared with those the plan was
  /// made from unless they were already in pass `pass` (0: compare).
  const AnimatorPlan& Plan(std::uint64_t pass) const;
  mutable ResetOnCopy<std::shared_ptr<AnimatorPlan>> plan_;
};

}  // namespace engine
