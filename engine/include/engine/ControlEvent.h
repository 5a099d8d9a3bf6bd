#pragma once
/// The event of a UI control (a button's click, a toggle's change): the calls authored in content
/// (`calls`, see MethodCall.h) and the listeners the code adds at run time. Invoking runs the
/// authored calls first, then the listeners in the order they were added. Cloning a control copies
/// its authored calls only, as run-time listeners belong to the code that added them.
/// JSON: {"calls": [{"target": ..., "method": ...}, ...]}.
#include <functional>
#include <vector>

#include "engine/MethodCall.h"
#include "engine/Types.h"

namespace engine {

template <class... A>
class ControlEvent {
 public:
  static constexpr const char* kTypeName = "ControlEvent";
  std::vector<MethodCall> calls;

  static void Fields(FieldList<ControlEvent>& f) {
    f("calls", &ControlEvent::calls).Optional();
    f.Dumped("listeners", [](const ControlEvent& e) { return int(e.listeners_.size()); });
  }

  void AddListener(std::function<void(A...)> f) { listeners_.push_back(std::move(f)); }
  /// Removes the run-time listeners; the authored calls stay.
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return int(listeners_.size()); }

  void Invoke(A... args) {
    for (const auto& c : std::vector<MethodCall>(calls)) c.Invoke(DynamicArg(args...));
    // A listener may add or remove listeners; the ones present when the event fired run.
    auto now = listeners_;
    for (auto& f : now) f(args...);
  }

 private:
  static MethodArg DynamicArg() { return {}; }
  static MethodArg DynamicArg(bool v) { return MethodArg::Bool(v); }
  static MethodArg DynamicArg(int v) { return MethodArg::Int(v); }
  static MethodArg DynamicArg(float v) { return MethodArg::Float(v); }
  std::vector<std::function<void(A...)>> listeners_;
};

}  // namespace engine
