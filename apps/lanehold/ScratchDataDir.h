#pragma once
/// A scratch folder for the saves of headless battles (soak, bench) when no --data-dir is named:
/// made empty at the start and removed at the end, so a run never touches the player's data.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace lanehold {

class ScratchDataDir {
 public:
  /// Points `dataDir` at a fresh folder named after `prefix` and this process, unless it is set.
  ScratchDataDir(std::string& dataDir, const std::string& prefix) {
    if (!dataDir.empty()) return;
    dir_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(getpid()));
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    dataDir = dir_.string();
  }
  ~ScratchDataDir() {
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  ScratchDataDir(const ScratchDataDir&) = delete;
  ScratchDataDir& operator=(const ScratchDataDir&) = delete;

 private:
  std::filesystem::path dir_;
};

}  // namespace lanehold
