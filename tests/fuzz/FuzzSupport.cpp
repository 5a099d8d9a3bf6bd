/*
 * Supplies the harnesses with input text, one content store for the whole process and a storage
 * folder that is emptied at each request. The store and the folder's path are built on first use,
 * so calls may come in any order. LoadAsType parses a text and passes it to that shared store,
 * while CompareJsonReaders uses neither and aborts the process on a difference.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/Log.h"
#include "engine/Storage.h"

namespace fuzz {

namespace fs = std::filesystem;

std::string Text(const std::uint8_t* data, std::size_t size) {
  // The explicit length keeps zero bytes in the middle of an input and needs no terminator after
  // it.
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
    // The process id keeps fuzzers running side by side from emptying each other's folder.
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

namespace {

template <class J>
bool SameJsonTree(const J& a, const J& b) {
  // Number kinds count: the library's own == would call 1 and 1.0 equal.
  if (a.type() != b.type()) return false;
  if (a.is_number_float()) {
    double x = a.template get<double>(), y = b.template get<double>();
    // Bits, not ==: 0.0 and -0.0 differ here, and a NaN matches the same NaN.
    return std::memcmp(&x, &y, sizeof x) == 0;
  }
  if (!a.is_structured()) return a == b;
  if (a.size() != b.size()) return false;
  // Equal sizes let one end test serve both iterators. Walking them in step makes member order
  // count too.
  for (auto ia = a.items().begin(), ib = b.items().begin(); ia != a.items().end(); ++ia, ++ib)
    if (ia.key() != ib.key() || !SameJsonTree<J>(ia.value(), ib.value())) return false;
  return true;
}

template <class J>
void ExpectSameJsonRead(const engine::ParsedJson<J>& ours, const engine::ParsedJson<J>& library) {
  // The trees are compared only once both sides are known to hold a value.
  bool same = ours.error == library.error && ours.value.has_value() == library.value.has_value() &&
              (!ours.value || SameJsonTree<J>(*ours.value, *library.value));
  if (same) return;
  std::fprintf(stderr, "the JSON readers differ: \"%s\" / \"%s\"\n", ours.error.c_str(), library.error.c_str());
  std::abort();
}

}  // namespace

void CompareJsonReaders(const std::string& text) {
  ExpectSameJsonRead(engine::ReadJson(text, "fuzz.json"), engine::ReadJsonByLibrary(text, "fuzz.json"));
  ExpectSameJsonRead(engine::ReadOJson(text, "fuzz.json"), engine::ReadOJsonByLibrary(text, "fuzz.json"));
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
