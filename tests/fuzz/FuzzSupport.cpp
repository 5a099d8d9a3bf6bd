#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/Log.h"
#include "engine/Storage.h"

namespace fuzz {

namespace fs = std::filesystem;

std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

engine::AssetStore& Content() {
  static engine::AssetStore* store = [] {
    auto* s = new engine::AssetStore();  // lives for the process: harnesses never return
    s->Open(LANEHOLD_SOURCE_CONTENT);
    return s;
  }();
  return *store;
}

const std::string& FreshStorageRoot() {
  static const std::string root = [] {
    std::error_code ec;
    fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    return (base / ("lanehold-fuzz-" + std::to_string(getpid()))).string();
  }();
  // /dev/shm is memory: a run that ends leaves nothing there (a crashed one keeps its files).
  // Registered after `root` is made, so that it runs before `root` is destroyed.
  static const bool removedAtExit = std::atexit([] {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }) == 0;
  (void)removedAtExit;
  std::error_code ec;
  fs::remove_all(root, ec);
  fs::create_directories(root, ec);
  engine::Storage::SetRoot(root);
  return root;
}

void QuietLog() { engine::Log::SetEnabled(false); }

std::shared_ptr<engine::Asset> LoadAsType(const std::string& text, const std::string& type) {
  engine::AssetStore& store = Content();
  std::vector<std::string> problems;
  engine::Json j;
  if (!engine::ParseJson(text, "fuzz.json", j, &problems)) return nullptr;
  if (j.is_object() && !type.empty()) j["type"] = type;
  // No content path: the input is not cached, so one input cannot change the next.
  return store.LoadFromJson(j, "", "fuzz.json", &problems);
}

}  // namespace fuzz
