#pragma once
/// JSON types used across the engine: `Json` for reading content, `OJson` (insertion-ordered) for
/// dumps and saves so that fields come out in declaration order.
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
using Json = nlohmann::json;
using OJson = nlohmann::ordered_json;

/// A float as the shortest decimal text that reads back as the same float ("0.1", not
/// "0.100000001"; "100000", not "1e+05" or "100000.0"), stored in a JSON number. Infinity and NaN
/// become null.
OJson FloatJson(float v);
/// One-line JSON text with floats in shortest form and UTF-8 kept as is.
std::string DumpLine(const OJson& j);
}  // namespace engine
