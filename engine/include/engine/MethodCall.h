#pragma once
/// A call of a named method on a target object, authored in content: what a button's click or a
/// toggle's change runs without code. The method is one declared in a component type's Methods
/// (the same registry as delayed calls and messages). JSON:
///   {"target": "Canvas/Panel", "method": "ChangeBuildWorkUI", "argType": "int", "int": 1}
/// with "component" optionally naming the one component type to call, and "argType" one of none,
/// int, float, bool, string, object (the argument in "int", "float", "bool", "string" or
/// "object" (an object path)), or dynamic (the control's own value, e.g. a toggle's new state).
#include <string>

#include "engine/Enum.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Types.h"

namespace engine {

LH_ENUM_AS(MethodArgType, (None, "none"), (Int, "int"), (Float, "float"), (Bool, "bool"), (String, "string"),
           (Object, "object"), (Dynamic, "dynamic"))

struct MethodCall {
  LH_RECORD(MethodCall)
  Ref<GameObject> target;
  /// Only components of this type name are called; empty: every component declaring the method.
  std::string component;
  std::string method;
  MethodArgType argType = MethodArgType::None;
  int intArg = 0;
  float floatArg = 0;
  bool boolArg = false;
  std::string stringArg;
  Ref<GameObject> objectArg;

  static void Fields(FieldList<MethodCall>& f);

  /// The argument this call passes; `dynamic` is used for argType dynamic.
  MethodArg Argument(const MethodArg& dynamic = {}) const;
  /// Calls the method on the target's components that declare it. "SetActive" with a bool
  /// argument, when no component declares it, sets the target's active flag. Returns whether
  /// anything was called (false when the target is gone or nothing declares the method).
  bool Invoke(const MethodArg& dynamic = {}) const;
};

}  // namespace engine
