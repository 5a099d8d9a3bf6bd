#pragma once
/// JSON types used across the engine: `Json` for reading content, `OJson` (insertion-ordered) for
/// dumps and saves so that fields come out in declaration order.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
using Json = nlohmann::json;
using OJson = nlohmann::ordered_json;

/// A float as the shortest decimal text that reads back as the same float ("0.1", not
/// "0.100000001"; "100000", not "1e+05" or "100000.0"), stored in a JSON number. Infinity and NaN
/// become null.
OJson FloatJson(float v);
/// One-line JSON text with floats in shortest form and UTF-8 kept as is.
std::string DumpLine(const OJson& j);

/// Outside text read as JSON may nest no deeper: copying, dumping and loading a value recurse, and
/// nesting tens of thousands deep would overflow the stack.
inline constexpr int kMaxJsonDepth = 256;

/// Outside text (a file, a message, a reply body) read as JSON. Never throws: every error of the
/// JSON library (bad syntax, a number it cannot hold, ...) and nesting deeper than kMaxJsonDepth,
/// refused while parsing, leave `value` empty and `error` saying why, "WHERE: not valid JSON (...)".
template <class J>
struct ParsedJson {
  std::optional<J> value;
  std::string error;
};
ParsedJson<Json> ReadJson(std::string_view text, std::string_view where);
ParsedJson<OJson> ReadOJson(std::string_view text, std::string_view where);
/// The same read by the JSON library's parser alone; tests and the fuzzer compare the two.
ParsedJson<Json> ReadJsonByLibrary(std::string_view text, std::string_view where);
ParsedJson<OJson> ReadOJsonByLibrary(std::string_view text, std::string_view where);
/// The one-pass reader that ReadJson and ReadOJson try first: true with `out` holding the very value
/// the library's parser gives (the same number kinds and values, a later duplicate key overwriting
/// the earlier value in its place, the same UTF-8 rules), without the library's per-character
/// buffering. False (`out` unspecified) for the text it leaves to the library, so that every
/// message stays the library's own: anything not valid JSON, a byte-order mark, text after a NUL,
/// a number past a double's range, nesting deeper than `maxDepth`.
template <class J>
bool QuickReadJson(std::string_view text, int maxDepth, J& out);
extern template bool QuickReadJson<Json>(std::string_view, int, Json&);
extern template bool QuickReadJson<OJson>(std::string_view, int, OJson&);

/// True for a JSON number with no fraction: 3, -1, 3.0 (not 1.5, infinity or a text).
template <class J>
bool IsWholeNumber(const J& j) {
  if (j.is_number_integer()) return true;
  if (!j.is_number_float()) return false;
  double d = j.template get<double>();
  return std::isfinite(d) && std::trunc(d) == d;
}

/// A whole JSON number as `I`; nothing when it is not whole or lies outside `I`'s range
/// (4294967496 or 1e10 for an int, -1 for an unsigned). A float is range-checked before the cast:
/// casting one outside the target type is undefined.
template <std::integral I, class J>
std::optional<I> WholeNumberAs(const J& j) {
  if (!IsWholeNumber(j)) return std::nullopt;
  if (j.is_number_unsigned()) {
    auto u = j.template get<std::uint64_t>();
    return std::in_range<I>(u) ? std::optional<I>(static_cast<I>(u)) : std::nullopt;
  }
  if (j.is_number_integer()) {
    auto s = j.template get<std::int64_t>();
    return std::in_range<I>(s) ? std::optional<I>(static_cast<I>(s)) : std::nullopt;
  }
  double d = j.template get<double>();
  if (d >= -0x1p63 && d < 0x1p63) {
    auto s = static_cast<std::int64_t>(d);
    return std::in_range<I>(s) ? std::optional<I>(static_cast<I>(s)) : std::nullopt;
  }
  if (d >= 0 && d < 0x1p64) {
    auto u = static_cast<std::uint64_t>(d);
    return std::in_range<I>(u) ? std::optional<I>(static_cast<I>(u)) : std::nullopt;
  }
  return std::nullopt;
}

/// "out of range (-2147483648 to 2147483647)": the message for a whole number `I` cannot hold.
template <std::integral I>
std::string OutOfRangeText() {
  return "out of range (" + std::to_string(std::numeric_limits<I>::min()) + " to " +
         std::to_string(std::numeric_limits<I>::max()) + ")";
}
}  // namespace engine
