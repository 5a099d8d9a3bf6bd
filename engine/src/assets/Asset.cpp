/*
 * Reads and clones assets through the TypeInfo of their actual type, so derived classes need no
 * code here. A type without a factory clones to null.
 */
#include "engine/Asset.h"

#include "engine/TypesImpl.h"

namespace engine {

void Asset::Read(const Json& j, LoadCtx& c) {
  const TypeInfo& t = Type();
  detail::LoadFields<void>(t, t.self(this), j, c);
}

std::shared_ptr<Asset> Asset::CloneAsset() const {
  const TypeInfo& t = Type();
  if (!t.newAsset) return nullptr;
  auto copy = t.newAsset();
  CloneCtx ctx;
  detail::CloneFields(t, t.self(copy.get()), t.self(const_cast<Asset*>(this)), ctx);
  copy->name = name + "(Clone)";
  copy->isClone = true;
  return copy;
}

}  // namespace engine
