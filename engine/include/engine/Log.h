#pragma once
/// The game log. Lines are kept (for `dump log`) and echoed to stderr when echo is on.
/// Once switched off, nothing more is written.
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
  /// Lines written since the last call.
  static std::vector<std::string> TakeLines();
};

}  // namespace engine
