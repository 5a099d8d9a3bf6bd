/*
 * Runs the lanehold binary as a child process and turns its output into data for tests. RunSession
 * stores inline script text in a file and hands the path to RunLanehold, which captures both
 * output streams in files and returns them with the exit code. Dumps then parses the JSON lines,
 * and the finders search a dump's objects in order. Temporary folders share one root per process,
 * removed at the end only if the tests passed.
 */
#include "support/Session.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testsupport {

namespace fs = std::filesystem;

// Wraps an argument for the shell. A quote cannot be escaped inside single quotes, so the string
// is closed, an escaped quote added and the string reopened: it's becomes 'it'\''s'.
static std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

static std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The process id keeps test processes that run side by side out of each other's folders.
static fs::path ProcessTempRoot() { return fs::temp_directory_path() / ("lanehold-test-" + std::to_string(getpid())); }

namespace {
/// Removes this test process's temporary folders when every test passed; after a failure they stay
/// for a look (their paths are in the failure messages).
class TempDirCleanup : public ::testing::Environment {
 public:
  void TearDown() override {
    if (::testing::UnitTest::GetInstance()->Passed()) {
      std::error_code ec;
      fs::remove_all(ProcessTempRoot(), ec);
    }
  }
};
[[maybe_unused]] ::testing::Environment* const kTempDirCleanup = ::testing::AddGlobalTestEnvironment(new TempDirCleanup);
}  // namespace

std::string TempDir(const std::string& name) {
  static std::atomic<int> n{0};
  fs::path p = ProcessTempRoot() / (name + "-" + std::to_string(n++));
  // Process ids get reused, so a folder kept by an earlier failed run may already have this name.
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

std::string ShippedContentCopy(const std::string& name) {
  std::string dir = TempDir(name);
  fs::copy(LANEHOLD_SOURCE_CONTENT, dir, fs::copy_options::recursive);
  fs::remove(dir + "/content.index");
  return dir;
}

std::string ShippedContentWith(const std::string& rel, const std::string& from, const std::string& to) {
  std::string dir = ShippedContentCopy("shipped");
  // fs::remove returns false for a missing file, which becomes the empty result.
  if (from.empty()) return fs::remove(dir + "/" + rel) ? dir : std::string();
  std::string text = ReadAll(dir + "/" + rel);
  size_t at = text.find(from);
  if (at == std::string::npos) return {};
  text.replace(at, from.size(), to);
  std::ofstream(dir + "/" + rel) << text;
  return dir;
}

std::string ScriptPath(const std::string& name) { return std::string(LANEHOLD_SCRIPTS) + "/" + name; }

SessionResult RunLanehold(const std::vector<std::string>& args) {
  std::string dir = TempDir("run");
  std::string cmd = Quote(LANEHOLD_BINARY);
#ifdef LANEHOLD_EMULATOR
  // The emulator is left unquoted, so the macro may hold a command with its own arguments.
  cmd = std::string(LANEHOLD_EMULATOR) + " " + cmd;
#endif
  for (auto& a : args) cmd += " " + Quote(a);
  cmd += " >" + Quote(dir + "/out") + " 2>" + Quote(dir + "/err");
  int status = std::system(cmd.c_str());
  SessionResult r;
  // The wait status packs the exit code, so it has to be unpacked: an exit with 3 gives 3, and a
  // status that is not a normal exit gives -1.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::stringstream out(ReadAll(dir + "/out"));
  std::string line;
  while (std::getline(out, line)) r.lines.push_back(line);
  r.err = ReadAll(dir + "/err");
  // A check firing in a session is a fault of the code or the shipped content.
  for (size_t at = r.err.find("check failed: "); at != std::string::npos; at = r.err.find("check failed: ", at + 1))
    ADD_FAILURE() << r.err.substr(at, r.err.find('\n', at) - at);
  // ADD_FAILURE marks the test as failed without stopping it, so the caller still gets the result.
  return r;
}

SessionResult RunSession(const std::string& script, const std::string& dataDir, const std::vector<std::string>& extra) {
  std::string path = script;
  // Only the first character decides, so script text with leading white space would be taken for a
  // path.
  if (!script.empty() && (script[0] == '[' || script[0] == '{')) {
    path = TempDir("script") + "/script.json";
    std::ofstream(path) << script;
  }
  std::vector<std::string> args{"run", path, "--data-dir", dataDir};
  args.insert(args.end(), extra.begin(), extra.end());
  return RunLanehold(args);
}

std::vector<nlohmann::json> SessionResult::Dumps(const std::string& kind) const {
  std::vector<nlohmann::json> out;
  for (auto& l : lines) {
    // With exceptions off, a line that is not JSON parses to a discarded value, which is no object
    // and gets skipped.
    auto j = nlohmann::json::parse(l, nullptr, false);
    if (j.is_object() && j.value("dump", "") == kind) out.push_back(j);
  }
  return out;
}

nlohmann::json FindObject(const nlohmann::json& sceneDump, const std::string& path) {
  for (auto& o : sceneDump["objects"])
    if (o["path"] == path) return o;
  return nullptr;
}

bool Shown(const nlohmann::json& sceneDump, const std::string& path) { return FindObject(sceneDump, path).is_object(); }

nlohmann::json FirstWith(const nlohmann::json& sceneDump, const std::string& type) {
  for (auto& o : sceneDump["objects"])
    if (o.contains("components") && o["components"].contains(type)) return o;
  return nullptr;
}

nlohmann::json Mgr(const nlohmann::json& sceneDump, const std::string& type) {
  nlohmann::json o = FirstWith(sceneDump, type);
  return o.is_null() ? nlohmann::json() : o["components"][type];
}

nlohmann::json BarCard(const nlohmann::json& sceneDump, const std::string& roleName) {
  for (auto& o : sceneDump["objects"])
    if (o["components"].contains("RoleCardCo") && o["components"]["RoleCardCo"]["roleName"] == roleName)
      return o["components"]["RoleCardCo"];
  return nullptr;
}

float ResStock(const nlohmann::json& sceneDump, const std::string& simResType) {
  nlohmann::json mgr = FirstWith(sceneDump, "ResMgr");
  // -1 keeps a missing manager or resource type apart from a stock of 0.
  if (mgr.is_null()) return -1;
  for (auto& r : mgr["components"]["ResMgr"]["resList"])
    if (r["simResType"] == simResType) return r["resNum"].get<float>();
  return -1;
}

nlohmann::json PlayerRecord(const nlohmann::json& saveDump) {
  // The key is the save's path below the data folder, the same one SettlementData writes, so the
  // two must change together.
  return saveDump["files"]["Game/Player/Player_0.1.4.qsv"]["player"];
}

}  // namespace testsupport
