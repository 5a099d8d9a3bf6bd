#include "engine/AssetStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/Log.h"
#include "engine/Project.h"
#include "engine/TypesImpl.h"

namespace engine {

namespace {
thread_local AssetStore* gStore = nullptr;

std::string Extension(const std::string& f) {
  auto slash = f.rfind('/');
  auto dot = f.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string e = f.substr(dot + 1);
  std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return e;
}

/// Files that are content rather than project files, and the asset type a binary one makes.
std::string BinaryType(const std::string& ext) {
  if (ext == "png") return "Sprite";
  if (ext == "ogg" || ext == "wav" || ext == "mp3") return "AudioClip";
  return {};
}

bool SafeRelative(const std::string& p) {
  if (p.empty() || p[0] == '/' || p.find('\\') != std::string::npos) return false;
  // No part between slashes may be "..".
  for (std::size_t from = 0; from <= p.size();) {
    std::size_t to = std::min(p.find('/', from), p.size());
    if (p.compare(from, to - from, "..") == 0) return false;
    from = to + 1;
  }
  return true;
}
}  // namespace

bool ParseJson(const std::string& text, const std::string& file, Json& out, std::vector<std::string>* problems) {
  auto parsed = ReadJson(text, file + ": -: -");
  if (parsed.value) {
    out = std::move(*parsed.value);
    return true;
  }
  if (problems) problems->push_back(parsed.error);
  else Log::Write("content: " + parsed.error);
  return false;
}

AssetStore::AssetStore() : previous_(gStore) { gStore = this; }
AssetStore::~AssetStore() {
  if (gStore == this) gStore = previous_;
}

AssetStore& AssetStore::Get() {
  if (gStore) return *gStore;
  static AssetStore* fallback = new AssetStore();  // an empty store; becomes the current one
  return *fallback;
}

bool AssetStore::Open(const std::string& contentDir, const std::string& indexFile) {
  root_ = contentDir;
  while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
  files_.clear();
  fileOf_.clear();
  cache_.clear();
  keptParses_.clear();
  typeCache_.clear();
  listed_.clear();
  ++changes_;

  std::string idx = indexFile;
  if (idx.empty() && std::filesystem::exists(root_ + "/content.index")) idx = root_ + "/content.index";
  if (!idx.empty()) {
    std::ifstream in(idx);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line))
      if (!line.empty() && SafeRelative(line)) files_.push_back(line);
  } else {
#ifdef __ANDROID__
    return false;  // a package cannot be listed: the index is required
#else
    std::error_code ec;
    if (!std::filesystem::is_directory(root_, ec)) return false;
    const std::string under = root_ + "/";
    for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (ec) break;
      if (!it->is_regular_file()) continue;
      // The walk does not enter linked folders, so only a linked file has a place of its own
      // that the resolving (and costly) relative() finds; every other path is root + "/" + name.
      const std::string& found = it->path().native();
      std::string rel = it->is_symlink()          ? std::filesystem::relative(it->path(), root_).generic_string()
                        : found.starts_with(under) ? found.substr(under.size())
                                                   : it->path().lexically_relative(root_).generic_string();
      bool hidden = rel[0] == '.' || rel.find("/.") != std::string::npos;
      if (!hidden && rel != "content.index") files_.push_back(rel);
    }
#endif
  }
  std::sort(files_.begin(), files_.end());
  for (auto& f : files_) {
    std::string ext = Extension(f);
    if (ext != "json" && BinaryType(ext).empty()) continue;
    std::string path = f.substr(0, f.size() - ext.size() - 1);
    if (path == "project") continue;
    fileOf_.emplace(path, f);  // the first file wins; `check` reports the clash
  }
  std::string text;
  Json settings = Json::object();
  if (ReadFile("project.json", text)) ParseJson(text, "project.json", settings, nullptr);
  Project::Load(settings);
  return true;
}

std::vector<std::string> AssetStore::List(const std::string& folder) const {
  std::string f = folder;
  while (!f.empty() && f.back() == '/') f.pop_back();
  std::vector<std::string> out;
  if (f.empty()) {
    out.reserve(fileOf_.size());
    for (auto& [path, file] : fileOf_) out.push_back(path);
    return out;  // map order = sorted by path, the index order
  }
  // The paths below a folder are one run of the sorted map, from the folder's prefix on.
  const std::string prefix = f + "/";
  for (auto it = fileOf_.lower_bound(prefix); it != fileOf_.end() && it->first.starts_with(prefix); ++it)
    out.push_back(it->first);
  return out;
}

std::string AssetStore::FileOf(const std::string& contentPath) const {
  auto it = fileOf_.find(contentPath);
  return it == fileOf_.end() ? std::string{} : it->second;
}

bool AssetStore::ReadFile(const std::string& rel, std::string& out) const {
  if (!SafeRelative(rel)) return false;
  // Straight system calls: a stream costs two more calls and a buffer per file, and a load reads
  // every content file. What opens but cannot be read (a folder) reads as empty.
  int fd = ::open(FullPath(rel).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  out.clear();
  struct stat st {};
  const std::size_t told = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 ? std::size_t(st.st_size) : 0;
  // One byte past the told size: a read that stops short of it with the told size in hand is at
  // the end, so a file of unchanged size takes one read. One that grew or shrank since, or one
  // whose size was not told, is read on in pieces until nothing more comes.
  std::size_t got = 0, want = told > 0 ? told + 1 : 4096;
  while (true) {
    out.resize(got + want);
    ssize_t n = ::read(fd, out.data() + got, want);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += std::size_t(n);
    if (std::size_t(n) < want && got == told) break;
    want = 4096;
  }
  out.resize(got);
  ::close(fd);
  return true;
}

std::string AssetStore::TypeOfPath(const std::string& path) const {
  auto cached = typeCache_.find(path);
  if (cached != typeCache_.end()) return cached->second;
  std::string file = FileOf(path), type;
  if (!file.empty()) {
    std::string ext = Extension(file);
    if (ext == "json") {
      std::string text;
      if (ReadFile(file, text)) {
        auto j = ReadJson(text, file).value;
        if (j && j->is_object() && j->contains("type") && (*j)["type"].is_string())
          type = (*j)["type"].get<std::string>();
      }
    } else {
      type = BinaryType(ext);
    }
  }
  typeCache_[path] = type;
  ++changes_;
  return type;
}

bool AssetStore::IsOfType(const std::string& path, const std::string& type) const {
  auto it = cache_.find(path);
  if (it != cache_.end()) return it->second && it->second->Type().name == type;
  return TypeOfPath(path) == type;
}

std::vector<std::shared_ptr<Asset>> AssetStore::LoadAllOfType(const std::string& folder, const std::string& type) {
  // IsOfType for each path in turn, with the look-ups walking both sorted maps alongside the
  // sorted paths instead of searching them afresh; a search again only after something may have
  // added entries (a load, a first look at a file's kind).
  const auto key = std::make_pair(folder, type);
  if (auto kept = listed_.find(key); kept != listed_.end() && kept->second.changes == changes_) return kept->second.assets;
  const std::uint64_t changesBefore = changes_;
  bool allLoaded = true;  // every asset given was loaded before (a load that fails may leave no trace)
  std::vector<std::shared_ptr<Asset>> out;
  auto loaded = cache_.end();
  auto kinds = typeCache_.end();
  bool seek = true;
  for (auto& p : List(folder)) {
    if (seek) {
      loaded = cache_.lower_bound(p);
      kinds = typeCache_.lower_bound(p);
      seek = false;
    } else {
      while (loaded != cache_.end() && loaded->first < p) ++loaded;
      while (kinds != typeCache_.end() && kinds->first < p) ++kinds;
    }
    bool of;
    const bool wasLoaded = loaded != cache_.end() && loaded->first == p;
    if (wasLoaded) {
      of = loaded->second && loaded->second->Type().name == type;
    } else if (kinds != typeCache_.end() && kinds->first == p) {
      of = kinds->second == type;
    } else {
      of = TypeOfPath(p) == type;
      seek = true;
    }
    if (!of) continue;
    allLoaded = allLoaded && wasLoaded;
    out.push_back(Load(p));
    seek = true;
  }
  if (allLoaded && changes_ == changesBefore) listed_[key] = {changes_, out};
  return out;
}

std::shared_ptr<Asset> AssetStore::LoadFromJson(const Json& j, const std::string& path, const std::string& file,
                                                std::vector<std::string>* problems) {
  LoadCtx c;
  c.store = this;
  c.file = file;
  c.problems = problems;
  c.strict = true;
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
    c.Error("no \"type\" naming the asset's kind");
    return nullptr;
  }
  std::string type = j["type"].get<std::string>();
  const TypeInfo* t = TypeRegistry::Get().FindAsset(type);
  if (!t || !t->newAsset) {
    c.field = "type";
    c.Error("unknown asset type \"" + type + "\"");
    return nullptr;
  }
  auto a = t->newAsset();
  a->assetPath = path;
  a->name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  c.object = a->name;
  if (!path.empty()) {
    cache_[path] = a;  // before reading: references may lead back here
    ++changes_;
  }
  a->Read(j, c);
  a->OnLoaded(c);
  return a;
}

std::shared_ptr<Asset> AssetStore::Load(const std::string& path, std::vector<std::string>* problems) {
  auto it = cache_.find(path);
  if (it != cache_.end()) return it->second;
  std::string file = FileOf(path);
  if (file.empty()) return nullptr;
  std::string ext = Extension(file);
  if (ext != "json") {
    const TypeInfo* t = TypeRegistry::Get().FindAsset(BinaryType(ext));
    if (!t || !t->newAsset) return nullptr;
    Json j = Json::object();
    j["type"] = t->name;
    j["file"] = file;
    return LoadFromJson(j, path, file, problems);
  }
  std::string text;
  if (!ReadFile(file, text)) return nullptr;
  Json j;
  // A kept parse of these very bytes is the value parsing them gives.
  auto kept = keptParses_.find(path);
  if (kept != keptParses_.end() && kept->second.text == text) {
    j = std::move(kept->second.json);
    keptParses_.erase(kept);
  } else {
    if (kept != keptParses_.end()) keptParses_.erase(kept);
    if (!ParseJson(text, file, j, problems)) {
      cache_[path] = nullptr;  // reported once
      typeCache_[path].clear();
      ++changes_;
      return nullptr;
    }
  }
  // What TypeOfPath would read from the same text, so that no later lookup parses it again.
  typeCache_[path] = j.is_object() && j.contains("type") && j["type"].is_string() ? j["type"].get<std::string>() : "";
  ++changes_;
  auto asset = LoadFromJson(j, path, file, problems);
  if (keepParses_) keptParses_[path] = {std::move(text), std::move(j)};  // read only (const) by the load
  return asset;
}

void AssetStore::ClearCache() {
  cache_.clear();
  listed_.clear();
  ++changes_;
}

}  // namespace engine
