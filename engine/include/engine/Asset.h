#pragma once
/// Configuration assets and other content loaded by path: shared by every user; code that changes
/// values works on a clone (`Instantiate`).
#include <memory>
#include <string>

#include "engine/Json.h"
#include "engine/Types.h"

namespace engine {

class Asset : public std::enable_shared_from_this<Asset> {
 public:
  virtual ~Asset() = default;
  virtual const TypeInfo& Type() const = 0;

  /// Content path without extension ("Role/zombie"); empty for a run-time clone.
  std::string assetPath;
  /// Last part of the path; a clone is named "<name>(Clone)".
  std::string name;
  bool isClone = false;

  /// The name by which the game looks this asset up; the file name unless the type says otherwise.
  virtual std::string LookupKey() const { return name; }
  /// Reads the asset from its JSON (by default: the declared fields; strict for missing ones).
  virtual void Read(const Json& j, struct LoadCtx& c);
  /// After the fields were loaded from content (not after cloning).
  virtual void OnLoaded(struct LoadCtx&) {}

  /// A copy: plain records and lists deep-copied, references to other assets kept shared.
  std::shared_ptr<Asset> CloneAsset() const;
};

template <class T>
std::shared_ptr<T> Instantiate(const std::shared_ptr<T>& a) {
  if (!a) return nullptr;
  return std::static_pointer_cast<T>(a->CloneAsset());
}

}  // namespace engine
