#include "engine/Log.h"

#include <iostream>

namespace engine {

namespace {
struct LogState {
  bool enabled = true;
  bool echo = true;
  std::vector<std::string> lines;
};
LogState& S() {
  static LogState s;
  return s;
}
}  // namespace

void Log::Write(const std::string& line) {
  if (!S().enabled) return;
  S().lines.push_back(line);
  if (S().echo) std::cerr << line << '\n';
}

void Log::WriteQuiet(const std::string& line) {
  if (S().enabled) S().lines.push_back(line);
}

void Log::SetEnabled(bool on) { S().enabled = on; }
bool Log::enabled() { return S().enabled; }
void Log::SetEcho(bool on) { S().echo = on; }

std::vector<std::string> Log::TakeLines() {
  std::vector<std::string> out;
  out.swap(S().lines);
  return out;
}

}  // namespace engine
