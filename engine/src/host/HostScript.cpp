// The host bridge in scripted sessions: a dump of the calls made and a step that sends a host
// callback.
#include "engine/Host.h"
#include "engine/Script.h"

namespace engine {

namespace {

OJson DumpHostCalls(ScriptSession&) {
  OJson calls = OJson::array();
  if (auto* rec = dynamic_cast<RecordingHostBridge*>(&HostBridge::Get())) {
    for (auto& c : rec->calls) calls.push_back({{"method", c.method}, {"args", c.args}});
    rec->calls.clear();
  }
  return {{"calls", std::move(calls)}};
}

const bool registered = ScriptHooks::RegisterDump("host", DumpHostCalls);

std::string TextMember(const Json& v, const char* name, bool required) {
  auto it = v.find(name);
  if (it == v.end() && !required) return {};
  if (it == v.end() || !it->is_string()) throw StepError(std::string("host needs \"") + name + "\" as a text");
  return it->get<std::string>();
}

// {"host": {"object": NAME, "message": METHOD, "value": TEXT}}: the callback arrives in the next
// frame, which the step runs.
void HostStep(ScriptSession& s, const Json& v, const Json&) {
  if (!v.is_object()) throw StepError("host takes {\"object\": NAME, \"message\": METHOD, \"value\": TEXT}");
  const std::string object = TextMember(v, "object", true);
  const std::string message = TextMember(v, "message", true);
  HostBridge::Deliver(object, message, TextMember(v, "value", false));
  s.RunFrames(1);
}

}  // namespace

LH_REGISTER_STEP("host", HostStep);

}  // namespace engine
