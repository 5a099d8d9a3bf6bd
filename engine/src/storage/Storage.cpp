/*
 * Chooses the storage folder and reads, replaces and removes files through POSIX calls, with
 * simulated faults passing along the same paths as real ones. WriteAtomic fills a temporary,
 * flushes it, renames it over the target and flushes the folder; that order means a reader finds
 * either the old content or the new. The root is process-wide, set by SetRoot or chosen on first
 * use.
 */
#include "engine/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "storage/Faults.h"
#include "storage/TempName.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using storage::Allow;
using storage::Step;

std::string& RootSlot() {
  static std::string root;
  return root;
}

// Writes all of `bytes`, retrying short writes and interrupted calls.
bool WriteAll(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    // Allow may shrink the chunk, so progress below follows what write reports.
    std::size_t chunk = left;
    if (!Allow(Step::Write, &chunk)) return false;
    ssize_t n = ::write(fd, p, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= std::size_t(n);
  }
  return true;
}

// With flushes skipped it reports success without calling fsync, but the step is still counted.
bool Sync(int fd) {
  if (!Allow(Step::Sync)) return false;
  return !storage::FlushForReal() || ::fsync(fd) == 0;
}

bool SyncFolder(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = Sync(fd);
  // close stands first so that && cannot skip it after a failed sync and leak the descriptor.
  ok = (::close(fd) == 0) && ok;
  return ok;
}

void Unlink(const std::string& path) {
  if (Allow(Step::Remove)) ::unlink(path.c_str());
}

}  // namespace

void Storage::SetRoot(const std::string& dir) { RootSlot() = dir; }

const std::string& Storage::root() {
  // Empty means not set, so SetRoot("") brings back the default on the next call.
  if (RootSlot().empty()) RootSlot() = DefaultRoot();
  return RootSlot();
}

std::string Storage::DefaultRoot() {
  // XDG asks to ignore an empty or relative XDG_DATA_HOME; an empty one would otherwise put the
  // data at the top of the file system.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // XDG_DATA_HOME=/data gives /data/lanehold; otherwise HOME=/home/u gives
  // /home/u/.local/share/lanehold.
  if (xdg && xdg[0] == '/') return (fs::path(xdg) / "lanehold").string();
  const char* home = std::getenv("HOME");
  if (home && home[0]) return (fs::path(home) / ".local" / "share" / "lanehold").string();
  return (fs::current_path() / "lanehold-data").string();
}

std::optional<std::string> Storage::Below(const std::string& rel) {
  // Joining a path that starts with a slash would discard the root altogether.
  if (rel.empty() || rel.front() == '/' || rel.back() == '/') return std::nullopt;
  fs::path p(rel);
  // Compares whole components: "a..b" passes, "a/../b" does not.
  for (const auto& part : p)
    if (part == "..") return std::nullopt;
  return (fs::path(root()) / p).string();
}

// False normally means the old file still stands; if just the final folder flush fails, the new
// content is already in place.
bool Storage::WriteAtomic(const std::string& path, const std::string& bytes) {
  const fs::path target(path);
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    if (!Allow(Step::Create)) return false;
    fs::create_directories(dir, ec);
    if (ec) return false;
  }

  // Placed in the target's folder because rename cannot cross file systems. mkstemp then fills in
  // the template, so `tmp` holds the real name.
  std::string tmp = (dir / storage::TempName(target.filename().string())).string();
  if (!Allow(Step::Create)) return false;
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && Sync(fd);
  ok = (::close(fd) == 0) && ok;
  // Until the rename the old file is untouched, so any failure so far only costs the temporary.
  if (!ok || !Allow(Step::Rename) || ::rename(tmp.c_str(), path.c_str()) != 0) {
    Unlink(tmp);
    return false;
  }
  // The new file is in place; without the folder flush the rename may not survive a power cut.
  return SyncFolder(dir);
}

bool Storage::ReadFile(const std::string& path, std::string& out) {
  if (!Exists(path)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  // Looks at `in` and not at `ss`, because copying an empty file sets failbit on `ss`; an empty
  // file is a valid read.
  if (in.bad()) return false;
  out = std::move(ss).str();
  return true;
}

bool Storage::Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool Storage::Remove(const std::string& path) {
  if (!Allow(Step::Remove) || ::unlink(path.c_str()) != 0) return false;
  const fs::path p(path);
  SyncFolder(p.has_parent_path() ? p.parent_path() : fs::path("."));
  return true;
}

void Storage::RemoveTemps(const std::string& dir) {
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (storage::IsTempName(it->path().filename().string()) && it->is_regular_file(ec)) Unlink(it->path().string());
}

}  // namespace engine
