#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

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

namespace {

struct TooDeep {};

template <class J>
ParsedJson<J> Read(std::string_view text, std::string_view where) {
  ParsedJson<J> out;
  // The parser itself keeps its own stack; the callback stops it before the value grows too deep
  // for the recursive code that would copy or walk it. `depth` counts the enclosing containers.
  auto limit = [](int depth, typename J::parse_event_t e, J&) {
    if ((e == J::parse_event_t::object_start || e == J::parse_event_t::array_start) && depth >= kMaxJsonDepth)
      throw TooDeep{};
    return true;
  };
  try {
    out.value = J::parse(text, limit);
  } catch (const TooDeep&) {
    out.error = std::string(where) + ": not valid JSON (nested deeper than " + std::to_string(kMaxJsonDepth) +
                " levels)";
  } catch (const nlohmann::json::exception& e) {
    out.error = std::string(where) + ": not valid JSON (" + e.what() + ")";
  }
  if (!out.error.empty()) out.value.reset();
  return out;
}

}  // namespace

ParsedJson<Json> ReadJson(std::string_view text, std::string_view where) { return Read<Json>(text, where); }
ParsedJson<OJson> ReadOJson(std::string_view text, std::string_view where) { return Read<OJson>(text, where); }

}  // namespace engine
