#pragma once
/// Persistent storage below one root folder: preferences (int values by key) and a key-value
/// save library (records under keys in named files). Every write is atomic: a temporary file in
/// the same folder, flushed to disk, renamed over the old file, then the folder flushed.
/// Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace engine {

struct Storage {
  /// The storage root: set by `--data-dir`, else the platform's user data folder
  /// ($XDG_DATA_HOME/lanehold, or ~/.local/share/lanehold; an empty XDG_DATA_HOME counts as unset).
  /// On Android the app sets it to SDL's preference path.
  static void SetRoot(const std::string& dir);
  static const std::string& root();
  static std::string DefaultRoot();

  /// `rel` joined to the root when it stays below it (relative, no ".." component, not empty);
  /// nothing otherwise. File names from content and callers go through here.
  static std::optional<std::string> Below(const std::string& rel);

  /// Writes `bytes` to `path` atomically, creating folders. False (old file intact) on failure.
  [[nodiscard]] static bool WriteAtomic(const std::string& path, const std::string& bytes);
  static bool ReadFile(const std::string& path, std::string& out);
  static bool Exists(const std::string& path);
  /// Deletes a file; false if it could not.
  static bool Remove(const std::string& path);
  /// Deletes the temporary files that killed writes left in `dir` (not below it). Run when a
  /// file there is first opened, before anything writes to the folder.
  static void RemoveTemps(const std::string& dir);
};

/// Preferences: int values by key, kept in memory and written to "prefs.json" under the root on
/// Save(). The file is read on first use and again whenever the root has changed.
struct Prefs {
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetInt(const std::string& key, int value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  /// Writes every value; false (old file intact) if the write failed.
  static bool Save();
  /// Drops unsaved changes and re-reads the file.
  static void Reload();
  /// All values, sorted by key.
  static OJson All();
};

/// The save library: a file (path relative to the storage root) holds a JSON object of records.
struct SaveLib {
  /// Writes the record under `key`, keeping the file's other keys. False on failure, and also
  /// when the file exists but is unreadable (it is left alone so that it can be recovered).
  [[nodiscard]] static bool Save(const std::string& file, const std::string& key, const OJson& record);
  /// The record, or nothing when the file or key is missing. `error` tells an unreadable file
  /// (not JSON, not an object, a name outside the root) from a missing one: it is set to the
  /// reason, and cleared when the file was readable or absent.
  static std::optional<OJson> Load(const std::string& file, const std::string& key, std::string* error = nullptr);
  /// False for a missing or unreadable file.
  static bool KeyExists(const std::string& file, const std::string& key);
  /// Absolute path of a save file; empty for a name that would leave the root.
  static std::string PathOf(const std::string& file);
  /// Every save file below the root (relative paths, sorted), for dumps. Leaves out the
  /// preferences file and temporary files of interrupted writes.
  static std::vector<std::string> Files();
};

}  // namespace engine
