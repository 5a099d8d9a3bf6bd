#include "engine/NumberText.h"

#include <charconv>
#include <cmath>

namespace engine {

std::string NumberText(float v) {
  if (!std::isfinite(v)) return {};
  if (v == 0) return "0";  // no "-0"
  char buf[64];
  // The plain shortest form picks "1e+05" over "100000": below 1e15 the digits are written out.
  float a = std::fabs(v);
  bool fixed = a < 1e15f && (a >= 1e-4f || std::trunc(v) == v);
  auto r = fixed ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                 : std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string NumberText(long long v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace engine
