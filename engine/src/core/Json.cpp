#include "engine/Json.h"

#include <charconv>
#include <cstdlib>

namespace engine {

OJson FloatJson(float v) {
  if (!std::isfinite(v)) return nullptr;
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);  // shortest text that reads back as v
  *r.ptr = 0;
  return std::strtod(buf, nullptr);
}

std::string DumpLine(const OJson& j) { return j.dump(-1, ' ', false, OJson::error_handler_t::replace); }

}  // namespace engine
