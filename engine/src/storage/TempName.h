#pragma once
// Names of the temporary files that atomic writes rename over their targets.
#include <string>

namespace engine::storage {

/// A mkstemp template beside `name`.
inline std::string TempName(const std::string& name) { return name + ".tmp-XXXXXX"; }

/// Whether a file name is such a temporary (left behind when a write was interrupted).
inline bool IsTempName(const std::string& name) { return name.find(".tmp-") != std::string::npos; }

}  // namespace engine::storage
