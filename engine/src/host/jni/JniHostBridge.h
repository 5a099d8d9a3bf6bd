#pragma once
// The host bridge over JNI: a call reads the activity from the host player class's static field
// "currentActivity" and calls the named method on it. Runs on the game's thread, which is a Java
// thread (it calls the library's native methods), so its JNI environment is at hand.
#include <jni.h>

#include <string>
#include <vector>

#include "engine/Host.h"

namespace engine {

class JniHostBridge final : public HostBridge {
 public:
  /// `playerClass` as JNI names it ("a/b/Player"); `activityType` the field's type signature.
  JniHostBridge(JavaVM* vm, std::string playerClass, std::string activityType);

  /// Calls `method` with no arguments, or with three texts; a missing host, a missing method or
  /// a Java exception ends the call quietly (the exception is cleared).
  void Call(const std::string& method, const std::vector<std::string>& args) override;

 private:
  JavaVM* vm_;
  std::string playerClass_;
  std::string activityType_;
};

}  // namespace engine
