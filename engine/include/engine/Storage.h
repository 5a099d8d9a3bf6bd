#pragma once
/// Persistent storage below one root folder: preferences (int values by key) and a key-value
/// save library (records under keys in named files). Every write is atomic: a temporary file in
/// the same folder, flushed to disk, renamed over the old file, then the folder flushed.
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace engine {

struct Storage {
  /// The storage root: set by `--data-dir`, else the platform's user data folder
  /// ($XDG_DATA_HOME/lanehold, or ~/.local/share/lanehold; an empty XDG_DATA_HOME counts as unset).
  static void SetRoot(const std::string& dir);
  static const std::string& root();
  static std::string DefaultRoot();

  /// Writes `bytes` to `path` atomically, creating folders. False (old file intact) on failure.
  [[nodiscard]] static bool WriteAtomic(const std::string& path, const std::string& bytes);
  static bool ReadFile(const std::string& path, std::string& out);
  static bool Exists(const std::string& path);
  /// Moves a file aside (e.g. an unreadable save); false if it could not.
  static bool Rename(const std::string& from, const std::string& to);
};

/// Preferences: int values by key, kept in memory and written to "prefs.json" on Save().
struct Prefs {
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetInt(const std::string& key, int value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void Save();
  /// Re-reads the file (after the storage root changed).
  static void Reload();
  /// All values, sorted by key.
  static OJson All();
};

/// The save library: a file (path relative to the storage root) holds a JSON object of records.
struct SaveLib {
  /// Writes the record under `key`, keeping the file's other keys. False on failure.
  [[nodiscard]] static bool Save(const std::string& file, const std::string& key, const OJson& record);
  /// The record, or nothing when the file or key is missing. `error` tells an unreadable file
  /// (not JSON, not an object) from a missing one.
  static std::optional<OJson> Load(const std::string& file, const std::string& key, std::string* error = nullptr);
  static bool KeyExists(const std::string& file, const std::string& key);
  /// Absolute path of a save file.
  static std::string PathOf(const std::string& file);
  /// Every save file below the root (relative paths, sorted), for dumps.
  static std::vector<std::string> Files();
};

}  // namespace engine
