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
  /// The fields are replaced whole through their setters, so that an animator's plan made from
  /// them is known to hold while none was called.
  const std::string& defaultState() const { return defaultState_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  void SetDefaultState(std::string name);
  void SetParameters(std::vector<AnimatorParameter> parameters);
  void SetStates(std::vector<AnimatorState> states);
  void SetTransitions(std::vector<AnimatorTransition> transitions);
  static void Fields(FieldList<AnimatorController>& f);

  /// The first state or parameter of that name, or null.
  const AnimatorState* FindState(const std::string& name) const;
  const AnimatorParameter* FindParameter(const std::string& name) const;

  /// Reports states, transitions and events that cannot work as authored.
  void OnLoaded(LoadCtx& c) override;

 private:
  friend class Animator;
  /// The plan for the fields as they are now (made again after a setter ran).
  const AnimatorPlan& Plan() const {
    if (const AnimatorPlan* p = plan_.value.get()) return *p;
    return MakePlan();
  }
  const AnimatorPlan& MakePlan() const;
  /// The plan if one is made for the fields as they are now, else null.
  const AnimatorPlan* CurrentPlan() const { return plan_.value.get(); }

  std::string defaultState_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  /// Dropped by every setter (loading and cloning write a controller that has none yet).
  mutable ResetOnCopy<std::shared_ptr<AnimatorPlan>> plan_;
  /// Counts SetStates calls: an animator firing a state's events stops when they are replaced.
  unsigned statesReplaced_ = 0;
};

}  // namespace engine
