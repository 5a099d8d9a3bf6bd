/*
 * Sends each log line to a list in memory, to stderr and to a file. Both writers drop the line
 * while logging is disabled, and WriteQuiet differs from Write only in skipping stderr. The list
 * grows until TakeLines empties it, and nothing reaches a file until SetFile has opened one.
 */
#include "engine/Log.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

namespace engine {

namespace {
struct LogState {
  bool enabled = true;
  bool echo = true;
  std::vector<std::string> lines;
  std::string filePath;
  std::ofstream file;
  std::uintmax_t fileBytes = 0;
  std::uintmax_t rotateBytes = 0;
};
LogState& S() {
  static LogState s;
  return s;
}

void ToFile(const std::string& line) {
  LogState& s = S();
  if (!s.file.is_open()) return;
  const std::uintmax_t size = line.size() + 1;
  // With a limit of 100 and 95 bytes written, a line of 5 needs 6 with its newline and starts a
  // new file. An empty file is not rotated, so a line longer than the limit still gets written.
  if (s.fileBytes > 0 && s.fileBytes + size > s.rotateBytes) {
    s.file.close();
    std::error_code ec;
    std::filesystem::rename(s.filePath, s.filePath + ".1", ec);
    s.file.open(s.filePath, std::ios::binary | std::ios::trunc);
    s.fileBytes = 0;
    if (!s.file) return;
  }
  // Flushed at once: the last lines before a crash are the ones worth reading.
  s.file << line << '\n' << std::flush;
  s.fileBytes += size;
}
}  // namespace

void Log::Write(const std::string& line) {
  if (!S().enabled) return;
  S().lines.push_back(line);
  if (S().echo) std::cerr << line << '\n';
  ToFile(line);
}

void Log::WriteQuiet(const std::string& line) {
  if (!S().enabled) return;
  S().lines.push_back(line);
  ToFile(line);
}

bool Log::SetFile(const std::string& path, std::uintmax_t rotateBytes) {
  LogState& s = S();
  s.file.close();
  s.filePath = path;
  s.rotateBytes = rotateBytes;
  s.fileBytes = 0;
  if (path.empty()) return true;
  std::error_code ec;
  const std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  s.file.open(path, std::ios::binary | std::ios::app);
  if (!s.file) return false;
  // The file is opened for appending, so what it already holds counts towards the limit.
  s.fileBytes = std::filesystem::file_size(p, ec);
  if (ec) s.fileBytes = 0;
  return true;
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
