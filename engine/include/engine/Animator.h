#pragma once
/// Plays an AnimatorController on its object. The animator system advances every active animator
/// by the scaled frame time × `speed` after LateUpdate; events whose time is passed fire then and
/// call their method (with the event's integer) on the components of this object. Speed 0 freezes
/// the animator where it is.
#include <map>
#include <memory>
#include <string>

#include "engine/AnimatorController.h"
#include "engine/Component.h"

namespace engine {

/// The current state of a layer.
struct AnimatorStateInfo {
  std::string name;
  float length = 0;
  /// Time in the state over its length: grows past 1 when looping, stops at 1 otherwise.
  float normalizedTime = 0;
  bool loop = false;
  bool IsName(const std::string& n) const { return name == n; }
};

class Animator : public Component {
  LH_COMPONENT(Animator)
 public:
  std::shared_ptr<AnimatorController> runtimeAnimatorController;
  float speed = 1;
  std::string state;     ///< the current state; empty until the first update
  float stateTime = 0;   ///< seconds played in the current state
  std::map<std::string, bool> parameters;  ///< bools and set triggers

  static void Fields(FieldList<Animator>& f);

  /// Jumps to the named state at the given normalised time (nothing when there is no such state).
  void Play(const std::string& stateName, float normalizedTime = 0);
  void SetBool(const std::string& name, bool value) { parameters[name] = value; }
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name) { parameters[name] = true; }
  void ResetTrigger(const std::string& name) { parameters[name] = false; }
  /// Layer 0 is the only layer.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  /// Advances by `dt` seconds (before speed); Update(0) enters the default state at once.
  void Update(float dt);
  using Component::Update;

  void Awake() override;

 private:
  void Enter(const std::string& name, float time);
  void FireEvents(const AnimatorState& s, float from, float to);
  bool TryTransition();
  bool entered_ = false;
};

}  // namespace engine
