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

/// Whether any array or object in `text` sits inside more than `limit` others, counted on the raw
/// text (brackets inside strings skipped) before the recursive parser and the recursive code that
/// copies or walks its result ever see it. A scan, not a parser callback: the library's callback
/// parser rescans the parent's children at every closing bracket, which is quadratic in wide arrays.
bool NestedDeeperThan(std::string_view text, int limit) {
  int level = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++level > limit) return true;
    } else if (c == ']' || c == '}') {
      --level;
    }
  }
  return false;
}

template <class J>
ParsedJson<J> LibraryRead(std::string_view text, std::string_view where) {
  ParsedJson<J> out;
  if (NestedDeeperThan(text, kMaxJsonDepth)) {
    out.error = std::string(where) + ": not valid JSON (nested deeper than " + std::to_string(kMaxJsonDepth) +
                " levels)";
    return out;
  }
  try {
    out.value = J::parse(text);
  } catch (const nlohmann::json::exception& e) {
    out.error = std::string(where) + ": not valid JSON (" + e.what() + ")";
  }
  if (!out.error.empty()) out.value.reset();
  return out;
}

// The library's parser costs about three times our own reader, which gives the same value for the
// text it takes and leaves every other text (all errors) to the library.
template <class J>
ParsedJson<J> Read(std::string_view text, std::string_view where) {
  ParsedJson<J> out;
  out.value.emplace();
  if (QuickReadJson(text, kMaxJsonDepth, *out.value)) return out;
  return LibraryRead<J>(text, where);
}

}  // namespace

ParsedJson<Json> ReadJson(std::string_view text, std::string_view where) { return Read<Json>(text, where); }
ParsedJson<OJson> ReadOJson(std::string_view text, std::string_view where) { return Read<OJson>(text, where); }
ParsedJson<Json> ReadJsonByLibrary(std::string_view text, std::string_view where) {
  return LibraryRead<Json>(text, where);
}
ParsedJson<OJson> ReadOJsonByLibrary(std::string_view text, std::string_view where) {
  return LibraryRead<OJson>(text, where);
}

}  // namespace engine
