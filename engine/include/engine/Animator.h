#pragma once
/// Plays an AnimatorController on its object. The animator system advances every active, enabled
/// animator once per frame after LateUpdate (FramePhase::Animate) by the scaled frame time ×
/// `speed`; events fire there and call their method, with the event's integer, on the components
/// of this object (GameObject::SendMessage).
///
/// The rules of one advance:
/// - Transitions are tried first, before any time passes, so parameters set this frame take
///   effect before the old state's events could fire. Transitions from any state ("*") come
///   before those of the current state, each group in authored order; a transition fires when
///   its target state exists, all its conditions hold and, with an exit time, the state's
///   normalised time has reached it. The triggers among its conditions are then consumed.
/// - The state's time then advances. An exit-time transition fires at the very moment its exit
///   time is reached and the rest of the frame's time goes on in the new state, so chains of
///   clips keep exact time. At most 8 transitions are taken in one frame.
/// - An event fires on the advance that carries the state's time across its time: the first
///   advance after entering a state includes its start (an event at 0, or at the time Play
///   started from), later ones start just after the previous time. An advance by 0 (speed 0,
///   Update(0)) fires nothing, so a frozen animator deals nothing until it runs on. Events
///   crossed in one advance fire in time order; when a handler changes the state (Play) or
///   replaces the controller's states, the rest of that frame's events and time are dropped.
/// - Looping states repeat their events in every cycle (an event at 0 and one at the clip's end
///   both fire at each wrap); normalised time keeps growing (its whole part counts the cycles).
/// - A state that does not loop holds its last pose: its time keeps growing, normalised time
///   goes to 1 and beyond, and its events (those at the clip's end included) fire once.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/ResetOnCopy.h"

namespace engine {

struct AnimatorPlan;

/// A parameter name that animators look up once: each keeps the entry it found for the name it
/// was last set by while its parameters are not replaced. Made once (e.g. a static) by code that
/// sets it every frame.
class AnimatorParameterName {
 public:
  explicit AnimatorParameterName(std::string name);
  const std::string& name() const { return name_; }

 private:
  friend class Animator;
  std::string name_;
  std::size_t id_;  ///< unique to this name object, indexes an animator's entries
};

/// The current state of a layer.
struct AnimatorStateInfo {
  std::string name;
  float length = 0;
  /// Time in the state over its length; 1 and beyond once a clip has played through (a clip of
  /// length 0 is always at 1).
  float normalizedTime = 0;
  bool loop = false;
  bool IsName(const std::string& n) const { return name == n; }
};

class Animator : public Component {
  LH_COMPONENT(Animator)
 public:
  /// Walks for this class skip subtrees without it.
  static const detail::SubtreeKinds kSubtreeKind;

  std::shared_ptr<AnimatorController> runtimeAnimatorController;
  /// Multiplies the frame time; 0 freezes the animator where it is (negative counts as 0).
  float speed = 1;
  float stateTime = 0;  ///< seconds played in the current state

  /// The current state; empty until the first advance. Written through SetState (or by the
  /// animator), which counts the writes, so that the state found for the name stays known
  /// without comparing names while none came.
  const std::string& state() const { return state_; }
  void SetState(std::string name);

  static void Fields(FieldList<Animator>& f);

  /// Bools and triggers by name (the controller's defaults filled in on the first advance).
  const std::map<std::string, bool>& parameters() const { return parameters_; }
  void SetParameters(std::map<std::string, bool> values);

  /// Enters the named state at the given normalised time, from its start by default, also when it
  /// is the current state; nothing when the controller has no such state.
  void Play(const std::string& stateName, float normalizedTime = 0);
  void SetBool(const std::string& name, bool value) { Write(name, value); }
  /// Units set theirs every frame: inlined, the entry found for the name kept.
  void SetBool(const AnimatorParameterName& name, bool value) { Write(Entry(name), value); }
  /// The parameter's value, else the controller's default for it, else false.
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name) { Write(name, true); }
  void ResetTrigger(const std::string& name) { Write(name, false); }
  /// Layer 0 is the only layer; other layers report an empty state.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  /// GetCurrentAnimatorStateInfo(0).normalizedTime, without making the rest (0 in no state).
  float NormalizedTime() const;
  bool HasState(int layer, const std::string& stateName) const;
  /// Advances by `dt` seconds (before speed). Update(0) enters the default state at once.
  void Update(float dt);
  using Component::Update;

 private:
  /// Sets the parameter, made if missing.
  void Write(const std::string& name, bool value);
  /// Sets the entry of a parameter.
  void Write(bool& entry, bool value) {
    if (entry == value) return;
    entry = value;
    ++changes_;
  }
  /// The parameter's entry, made if missing.
  bool& Entry(const AnimatorParameterName& name) {
    if (namedReplacements_.value != replacements_ || namedId_ != name.id_) return FindEntry(name);
    return *namedEntry_;
  }
  bool& FindEntry(const AnimatorParameterName& name);
  void Enter(const std::string& name, float time);
  /// The first state named `state` in the plan, -1 if none.
  int StateIndex(const AnimatorPlan& plan);
  /// stateIndex_ is the first state named `state` in the plan.
  bool KnownStateHolds(const AnimatorPlan& plan) const;
  /// The controller's first state named `state`, or null.
  const AnimatorState* CurrentState() const;
  /// Takes the first eligible transition from state `si` (-1: `state` names no state).
  bool TryTransition(const AnimatorPlan& plan, int si);
  /// TryTransition's search, out of line: most frames no transition leaves the state.
  bool TryTransitionAnew(const AnimatorPlan& plan, int si);
  /// The conditions of the controller's transition `ti` hold.
  bool ConditionsHold(const AnimatorPlan& plan, std::size_t ti) const;
  /// The transitions that can leave state `si`, in the order they are tried, whose conditions
  /// hold: found again only when the plan, the state or a parameter changed.
  const std::vector<int>& Open(const AnimatorPlan& plan, int si);
  /// Open()'s search, out of line: most frames keep the answer, and the keeping test alone is
  /// inlined where it is asked.
  const std::vector<int>& OpenAnew(const AnimatorPlan& plan, int si);
  /// Enters the target of transition `ti`, consuming the triggers among its conditions.
  void Take(const AnimatorPlan& plan, std::size_t ti);
  /// The value a condition reads: its parameter's entry found for this advance, else by name.
  bool ConditionValue(const std::string& name, int index) const;
  /// Points parameterEntries_ at the map's entries of the plan's parameters (null if absent).
  void FindParameterEntries(const AnimatorPlan& plan);
  /// parameterEntries_ holds every parameter of `plan` and still points into the map.
  bool EntriesHold(const AnimatorPlan& plan) const;
  /// Seconds of state time in state `si` until one of `open` reaches its exit time (infinite if
  /// none).
  float TimeToExit(const std::vector<int>& open, int si) const;
  /// Plays `step` seconds of the current state `s` of `c` (the animator's controller), firing its
  /// events; false if a handler took over. `handled`: an event's handler ran. Before the first
  /// handler runs, `keep` takes hold of the controller, so that a handler replacing it frees it
  /// only once the frame's update is done.
  bool Advance(const AnimatorController& c, const AnimatorState& s, float step, bool& handled,
               std::shared_ptr<AnimatorController>& keep);
  bool fresh_ = true;  ///< not advanced since entering the state
  unsigned entries_ = 0;
  int stateIndex_ = -1;  ///< where `state` was last found in the plan (checked before use)
  std::string state_;
  std::uint64_t stateWrites_ = 0;  ///< counts the writes of state_
  /// stateIndex_ is the first state named state_ in the plan knownPlan_ (its serial; 0: none)
  /// while state_ counted knownWrites_ writes.
  ResetOnCopy<std::uint64_t> knownPlan_;
  std::uint64_t knownWrites_ = 0;
  /// Notes `index`, the first state named state_ in `plan` (or -1), as stateIndex_.
  void KnowState(const AnimatorPlan& plan, int index);
  std::map<std::string, bool> parameters_;
  /// Counts the replacements of parameters_: entries found in it stay where they are while this
  /// is unchanged (adding an entry moves none). Never 0, the stamp of nothing found.
  std::uint64_t replacements_ = 1;
  /// Per parameter of the plan, its entry in parameters_ (found again by an Update when the plan
  /// or the map changed, and after each event handler, which may change either), so only valid
  /// inside Update.
  std::vector<bool*> parameterEntries_;
  /// The plan (its serial) and replacement count for which parameterEntries_ holds every entry
  /// of the plan's parameters, so that a frame in which neither changed looks none up; 0: none.
  ResetOnCopy<std::uint64_t> entriesPlan_, entriesReplacements_;
  /// The entry of the AnimatorParameterName last set (by its id), found while parameters_ counted
  /// namedReplacements_ replacements (0: none found).
  std::size_t namedId_ = 0;
  bool* namedEntry_ = nullptr;
  ResetOnCopy<std::uint64_t> namedReplacements_;
  /// Counts the changes of parameters_: a value changed, an entry made or the map replaced.
  std::uint64_t changes_ = 0;
  /// Open()'s answer for state openState_ of the plan openPlan_ (its serial; 0: none) while
  /// parameters_ counted openChanges_ changes.
  std::vector<int> open_;
  ResetOnCopy<std::uint64_t> openPlan_;
  int openState_ = -1;
  std::uint64_t openChanges_ = 0;
};

}  // namespace engine
