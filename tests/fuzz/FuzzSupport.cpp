#include "FuzzSupport.h"

#include <unistd.h>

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
