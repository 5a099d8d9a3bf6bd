/*
 * Calls a method by name on a target object's components, with a stored argument or the caller's
 * own. Invoke resolves the target, asks Argument for the value and tries each component that has
 * the method. Its result tells whether a call took effect.
 */
#include "engine/MethodCall.h"

#include <vector>

#include "engine/Component.h"

namespace engine {

void MethodCall::Fields(FieldList<MethodCall>& f) {
  f("target", &MethodCall::target);
  f("component", &MethodCall::component).Optional();
  f("method", &MethodCall::method);
  f("argType", &MethodCall::argType).Optional();
  f("int", &MethodCall::intArg).Optional();
  f("float", &MethodCall::floatArg).Optional();
  f("bool", &MethodCall::boolArg).Optional();
  f("string", &MethodCall::stringArg).Optional();
  f("object", &MethodCall::objectArg).Optional();
}

MethodArg MethodCall::Argument(const MethodArg& dynamic) const {
  switch (argType) {
    case MethodArgType::None: return {};
    case MethodArgType::Int: return MethodArg::Int(intArg);
    case MethodArgType::Float: return MethodArg::Float(floatArg);
    case MethodArgType::Bool: return MethodArg::Bool(boolArg);
    case MethodArgType::String: return MethodArg::String(stringArg);
    case MethodArgType::Object: return MethodArg::Of(objectArg.get());
    case MethodArgType::Dynamic: return dynamic;
  }
  return {};
}

bool MethodCall::Invoke(const MethodArg& dynamic) const {
  GameObject* g = target.get();
  if (!g) return false;
  MethodArg arg = Argument(dynamic);
  // A call may add or destroy components; take the list first and skip any that went away.
  std::vector<Ref<Component>> comps;
  // An empty component name selects every component.
  for (auto& c : g->components())
    if (component.empty() || c->Type().name == component) comps.emplace_back(c.get());
  bool called = false;
  // Later matches are still called after one has succeeded.
  for (auto& c : comps)
    if (c && c->Type().FindMethod(method)) called |= c->CallMethod(method, arg);
  // SetActive belongs to the object itself, so it is tried only when no component took the call
  // and none was named. An Int argument works too: 0 deactivates, other values activate.
  if (!called && method == "SetActive" && component.empty()) {
    g->SetActive(arg.kind == MethodArg::Kind::Bool ? arg.b : arg.i != 0);
    called = true;
  }
  return called;
}

}  // namespace engine
