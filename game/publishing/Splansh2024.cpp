/*
 * Runs the splash once per process, using a static flag that outlives the component, so reloading
 * the scene does not repeat it.
 */
#include "game/publishing/Splansh2024.h"

#include "engine/Log.h"

void Splansh2024::Start() {
  engine::Log::SetEnabled(false);
  if (isNoFirst) {
    gameObject().SetActive(false);
    return;
  }
  isNoFirst = true;
  engine::Log::Write("!isNoFirst");
  // Looked up by name, so the string must match the entry in Methods.
  Invoke("policyShow", 3);
}

void Splansh2024::policyShow() {
  engine::Log::Write("policyShow");
  if (engine::Transform* policy = transform().Find("policy")) policy->gameObject().SetActive(true);
}

void Splansh2024::Fields(engine::FieldList<Splansh2024>&) {}

void Splansh2024::Methods(engine::MethodList<Splansh2024>& m) { m("policyShow", &Splansh2024::policyShow); }

LH_REGISTER_COMPONENT(Splansh2024);
