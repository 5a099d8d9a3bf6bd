#pragma once
/// The resource store over a content folder. Files are found through a content index (the list
/// of files, made at build time: an installed package cannot list its folders). JSON files carry a
/// "type" naming a registered asset type ("Template", "Scene", "RoleAbConf", ...); PNG files are
/// images. A content path is the file's path below the content folder without its extension.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Asset.h"
#include "engine/Json.h"

namespace engine {

class Template;

class AssetStore {
 public:
  AssetStore();
  ~AssetStore();
  static AssetStore& Get();  ///< the store of the running game

  /// Opens a content folder. The index is read from `indexFile`, else from "content.index" in
  /// the folder, else (desktop only) made by listing the folder.
  bool Open(const std::string& contentDir, const std::string& indexFile = {});
  const std::string& root() const { return root_; }
  /// Every indexed file, relative to the root, with extension, sorted.
  const std::vector<std::string>& files() const { return files_; }

  /// Content paths of the assets directly in `folder` and below it, in index order.
  std::vector<std::string> List(const std::string& folder) const;
  /// The file behind a content path ("Role/zombie" → "Role/zombie.json"), or empty.
  std::string FileOf(const std::string& contentPath) const;
  bool ReadFile(const std::string& relativeFile, std::string& out) const;
  std::string FullPath(const std::string& relativeFile) const { return root_ + "/" + relativeFile; }

  /// Loads (once; later calls share the object) the asset at a content path, or null. Problems
  /// go to `problems` when given, else to the log.
  std::shared_ptr<Asset> Load(const std::string& path, std::vector<std::string>* problems = nullptr);
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) { return std::dynamic_pointer_cast<T>(Load(path)); }
  /// Every asset of type T in the folder and below, in index order.
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& a : LoadAllOfType(folder, T::kTypeName))
      if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(t);
    return out;
  }
  /// What Load gives for each path of List(folder) that IsOfType(path, type), in index order (null
  /// where the load fails); each path is asked and loaded in turn.
  std::vector<std::shared_ptr<Asset>> LoadAllOfType(const std::string& folder, const std::string& type);
  /// The "type" of a JSON asset (read without loading it), "Image" for a PNG, or empty.
  std::string TypeOfPath(const std::string& path) const;
  bool IsOfType(const std::string& path, const std::string& type) const;

  /// Builds an asset from JSON that is not a file of its own (bundle entries).
  std::shared_ptr<Asset> LoadFromJson(const Json& j, const std::string& path, const std::string& file,
                                      std::vector<std::string>* problems);

  /// Forgets loaded assets (they stay alive while something refers to them). The kind of each file
  /// stays known: files do not change under an open store (Open reads them afresh).
  void ClearCache();
  /// Loaded assets by content path.
  const std::map<std::string, std::shared_ptr<Asset>>& loaded() const { return cache_; }
  /// While on, each file a load parses is kept with its text, for the next load of its path (after
  /// ClearCache) that reads the very same bytes to take instead of parsing them again: the content
  /// check loads every file just before the game loads what it needs afresh. A kept parse serves
  /// one load; Open forgets them.
  void KeepParses(bool on) { keepParses_ = on; }

 private:
  std::string root_;
  std::vector<std::string> files_;
  std::map<std::string, std::string> fileOf_;  // content path -> file
  std::map<std::string, std::shared_ptr<Asset>> cache_;
  mutable std::map<std::string, std::string> typeCache_;
  /// Grows with every change of cache_ or typeCache_: LoadAllOfType's answer reads nothing else
  /// (the index is fixed while the store is open), so an answer given since the last change holds.
  mutable std::uint64_t changes_ = 0;
  struct Listed {
    std::uint64_t changes = 0;
    std::vector<std::shared_ptr<Asset>> assets;
  };
  /// LoadAllOfType's answers by folder and kind, kept when giving them loaded and learnt nothing.
  std::map<std::pair<std::string, std::string>, Listed> listed_;
  struct KeptParse {
    std::string text;
    Json json;
  };
  std::map<std::string, KeptParse> keptParses_;  // by content path
  bool keepParses_ = false;
  AssetStore* previous_ = nullptr;
};

/// Parses a JSON text; on error, a problem line naming the file, line and column.
bool ParseJson(const std::string& text, const std::string& file, Json& out, std::vector<std::string>* problems);

}  // namespace engine
