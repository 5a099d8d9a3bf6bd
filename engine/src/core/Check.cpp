/*
 * Counts every failed check but reports only the first at a given file and line, so one that fails
 * each frame does not flood the log. A report goes out at once, to the log or to stderr. It is
 * also stored until TakeReports collects it.
 */
#include "engine/Check.h"

#include <filesystem>
#include <iostream>
#include <set>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

namespace {
struct CheckState {
  std::set<std::pair<std::string, int>> reportedSites;
  std::vector<std::string> reports;
  int failures = 0;
};
CheckState& Checks() {
  static CheckState s;
  return s;
}
}  // namespace

// The result is false for repeated failures too, so a caller can pass it on as the outcome of the
// check.
bool Check::Fail(const char* file, int line, const std::string& msg, const GameObject* obj) {
  ++Checks().failures;
  if (!Checks().reportedSites.emplace(file, line).second) return false;
  std::string report = std::filesystem::path(file).filename().string() + ":" + std::to_string(line) + ": ";
  if (obj) report += obj->Path() + ": ";
  report += msg;
  Checks().reports.push_back(report);
  // A fault must be seen even after the game has switched its log off.
  if (Log::enabled())
    Log::Write("check failed: " + report);
  else
    std::cerr << "check failed: " << report << '\n';
  return false;
}

std::vector<std::string> Check::TakeReports() {
  std::vector<std::string> out;
  // The swap leaves the stored list empty, so a report is handed out once.
  out.swap(Checks().reports);
  return out;
}

int Check::failures() { return Checks().failures; }

void Check::Reset() {
  Checks().reportedSites.clear();
  Checks().reports.clear();
}

}  // namespace engine
