#pragma once
/// The game log. Lines are kept (for `dump log`), echoed to stderr when echo is on and, once a
/// file is set, appended to it. Once switched off, nothing more is written.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Log {
  static void Write(const std::string& line);
  /// Keeps the line like Write but never echoes it: routine detail that only clutters the
  /// terminal (the bundle path looked up at every scene start).
  static void WriteQuiet(const std::string& line);
  static void SetEnabled(bool on);
  static bool enabled();
  static void SetEcho(bool on);
  /// Appends every later line, quiet ones too, to `path` (created with its folder if missing).
  /// When a line would take the file past `rotateBytes` the file becomes `path` + ".1" (replacing
  /// the one before) and a new one is begun. An empty path stops writing; false when the file
  /// cannot be opened (the log goes on without it).
  static bool SetFile(const std::string& path, std::uintmax_t rotateBytes);
  /// Lines written since the last call.
  static std::vector<std::string> TakeLines();
};

}  // namespace engine
