#pragma once
/// The bridge to the platform host (the Android activity): methods called by name, with no
/// arguments or with text arguments, and callbacks the host sends as messages to a named object.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  virtual void Call(const std::string& method, const std::vector<std::string>& args) = 0;

  /// The bridge in use (desktop: one that calls nothing).
  static HostBridge& Get();
  static void Set(std::unique_ptr<HostBridge> bridge);
  static void Call(const std::string& method) { Get().Call(method, {}); }

  /// Delivers a host callback: at the start of the next frame, `SendMessage(message, value)` on
  /// the first active object named `object`.
  static void Deliver(const std::string& object, const std::string& message, const std::string& value);

  /// Settings the host integration supplies by name (an endpoint, say); "" when not given.
  static void SetSetting(const std::string& key, const std::string& value);
  static std::string Setting(const std::string& key);
};

/// Calls nothing (desktop).
class NullHostBridge final : public HostBridge {
 public:
  void Call(const std::string&, const std::vector<std::string>&) override {}
};

/// Records every call (tests and scripted sessions).
class RecordingHostBridge final : public HostBridge {
 public:
  struct CallRecord {
    std::string method;
    std::vector<std::string> args;
  };
  void Call(const std::string& method, const std::vector<std::string>& args) override { calls.push_back({method, args}); }
  std::vector<CallRecord> calls;
};

}  // namespace engine
