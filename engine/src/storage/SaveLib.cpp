/*
 * Stores records by key in JSON files below the storage root, one object per file. Nothing is
 * cached: each call reads the file through ReadSaveFile, and Save writes the whole object back in
 * one replacement. A missing file counts as an empty start, while an unreadable one makes Save
 * fail so that its content is not overwritten.
 */
#include "engine/Storage.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "storage/TempName.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

enum class FileState { Missing, Unreadable, Ok };

// Reads a save file as a JSON object; `why` says what is wrong with an unreadable one.
FileState ReadSaveFile(const std::string& file, OJson& out, std::string& why) {
  auto path = Storage::Below(file);
  if (!path) {
    why = "save file name \"" + file + "\" leaves the storage folder";
    return FileState::Unreadable;
  }
  std::error_code ec;
  if (!fs::exists(*path, ec)) return FileState::Missing;
  std::string text;
  if (!Storage::ReadFile(*path, text)) {
    why = "cannot read " + *path;
    return FileState::Unreadable;
  }
  auto parsed = ReadOJson(text, *path);
  if (!parsed.value) {
    why = parsed.error;
    return FileState::Unreadable;
  }
  out = std::move(*parsed.value);
  if (!out.is_object()) {
    why = *path + " is not a JSON object";
    return FileState::Unreadable;
  }
  return FileState::Ok;
}

}  // namespace

bool SaveLib::Save(const std::string& file, const std::string& key, const OJson& record) {
  OJson all = OJson::object();
  std::string why;
  if (ReadSaveFile(file, all, why) == FileState::Unreadable) return false;
  all[key] = record;
  // Below has a value here, as a bad name came back as Unreadable above. The replace handler
  // substitutes invalid UTF-8, where the default would throw.
  return Storage::WriteAtomic(*Storage::Below(file), all.dump(2, ' ', false, OJson::error_handler_t::replace) + "\n");
}

// An empty result with `error` empty means the file or key is absent; text in `error` means the
// file is unreadable.
std::optional<OJson> SaveLib::Load(const std::string& file, const std::string& key, std::string* error) {
  if (error) error->clear();
  OJson all;
  std::string why;
  switch (ReadSaveFile(file, all, why)) {
    case FileState::Missing:
      return std::nullopt;
    case FileState::Unreadable:
      if (error) *error = why;
      return std::nullopt;
    case FileState::Ok:
      break;
  }
  auto it = all.find(key);
  if (it == all.end()) return std::nullopt;
  return *it;
}

bool SaveLib::KeyExists(const std::string& file, const std::string& key) {
  OJson all;
  std::string why;
  return ReadSaveFile(file, all, why) == FileState::Ok && all.contains(key);
}

std::string SaveLib::PathOf(const std::string& file) { return Storage::Below(file).value_or(""); }

// Lists paths relative to the root with forward slashes. A missing root gives an empty list.
std::vector<std::string> SaveLib::Files() {
  std::vector<std::string> out;
  const fs::path root(Storage::root());
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string rel = it->path().lexically_relative(root).generic_string();
    // Only the prefs.json directly in the root is left out; "sub/prefs.json" would be listed.
    if (rel == "prefs.json" || storage::IsTempName(it->path().filename().string())) continue;
    out.push_back(std::move(rel));
  }
  // Directory iteration has no fixed order, so sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
