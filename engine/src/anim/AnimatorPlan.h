#pragma once
// A controller's names resolved to indices, so that an animator's frame compares numbers instead
// of state and parameter names. Made from the controller's fields as they are; the controller
// drops it when a setter replaces one.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AnimatorController;

struct AnimatorPlan {
  struct Condition {
    std::string parameter;
    bool trigger = false;  ///< the first parameter of that name is a trigger
    int index = -1;        ///< the first parameter of that name, -1 if none
  };
  struct Transition {
    std::string from, to;
    bool fromAny = false;  ///< from "*"
    int fromState = -1;    ///< the first state named `from`, -1 if none
    int toState = -1;      ///< the first state named `to`, -1 if none
    std::vector<Condition> conditions;
  };

  explicit AnimatorPlan(const AnimatorController& c);
  /// Unique to this plan in the process (never 0), so that what was found for it is told from
  /// what was found for a plan made later at the same address.
  const std::uint64_t serial;
  /// The first state of that name, -1 if none.
  int FindState(const std::string& name) const;

  int defaultState = -1;
  std::vector<std::string> stateNames;
  std::vector<int> firstOfName;  ///< per state: the first state of the same name
  std::vector<std::string> parameterNames;
  /// The parameters' indices in name order (the order of an animator's map), equal names in
  /// their own order.
  std::vector<int> parametersByName;
  std::vector<Transition> transitions;
  /// The transitions from any state, and per state those from it, that go to a state: indices
  /// into `transitions` in authored order (a state's list is filled under its first index).
  std::vector<int> fromAnyState;
  std::vector<std::vector<int>> fromState;
};

}  // namespace engine
