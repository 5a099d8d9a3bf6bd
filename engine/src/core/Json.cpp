#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace engine {

OJson FloatJson(float v) {
  if (!std::isfinite(v)) return nullptr;
  // A whole number is written as one ("100000", not "100000.0"); every such float below 1e15
  // fits a 64-bit integer exactly.
  if (std::trunc(v) == v && std::fabs(v) < 1e15f) return static_cast<std::int64_t>(v);
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);  // shortest text that reads back as v
  *r.ptr = 0;
  return std::strtod(buf, nullptr);
}

std::string DumpLine(const OJson& j) { return j.dump(-1, ' ', false, OJson::error_handler_t::replace); }

}  // namespace engine
