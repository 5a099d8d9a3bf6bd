/*
 * Looks up a type's fields and methods by name, holds the shared registry of component and asset
 * types, and helps field loaders and dumpers with object and asset references. Loading problems go
 * to the list in the LoadCtx when it has one, otherwise to the log. Dumping an asset reference
 * goes through its TypeInfo, whose field functions work on the pointer that self() returns.
 */
#include "engine/Types.h"

#include "engine/Asset.h"
#include "engine/AssetStore.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(const std::string& n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& n) const {
  for (auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

TypeRegistry& TypeRegistry::Get() {
  static TypeRegistry r;
  return r;
}

// Adding the same TypeInfo again does nothing. A different one under a name already taken joins
// the list, but emplace keeps the first entry, so lookup by name still finds the first.
void TypeRegistry::AddComponent(const TypeInfo* t) {
  for (auto* e : components_)
    if (e == t) return;
  components_.push_back(t);
  componentByName_.emplace(t->name, t);
}

void TypeRegistry::AddAsset(const TypeInfo* t) {
  for (auto* e : assets_)
    if (e == t) return;
  assets_.push_back(t);
  assetByName_.emplace(t->name, t);
}

const TypeInfo* TypeRegistry::FindComponent(const std::string& name) const {
  auto it = componentByName_.find(name);
  return it == componentByName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindAsset(const std::string& name) const {
  auto it = assetByName_.find(name);
  return it == assetByName_.end() ? nullptr : it->second;
}

// Empty parts become "-" so the positions stay fixed: file "a.json", no object, field "speed" and
// message "missing" give "a.json: -: speed: missing".
void LoadCtx::Error(const std::string& msg) const {
  std::string line = file;
  line += ": ";
  line += object.empty() ? "-" : object;
  line += ": ";
  line += field.empty() ? "-" : field;
  line += ": " + msg;
  if (problems) problems->push_back(line);
  else Log::Write("content: " + line);
}

namespace detail {

std::string JsonKind(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "true/false";
    // The parser stores 5 as unsigned and -5 as signed, so both need the same wording; 5.0 is a
    // float.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "a whole number";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a text";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "something else";
  }
}

// Null gives null, since dynamic_cast passes it through.
GameObject* ObjectOf(Object* o) {
  if (auto* g = dynamic_cast<GameObject*>(o)) return g;
  if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
  return nullptr;
}

std::vector<Component*> ComponentsOf(GameObject* g) {
  std::vector<Component*> out;
  for (auto& c : g->components()) out.push_back(c.get());
  return out;
}

std::string ObjectPath(const GameObject* g) { return g ? g->Path() : std::string{}; }

std::shared_ptr<Asset> LoadAssetRef(LoadCtx& c, const std::string& path) {
  AssetStore* store = c.store ? c.store : &AssetStore::Get();
  std::vector<std::string> inner;
  auto a = store->Load(path, &inner);
  // The store's own messages go first and unprefixed, so the cause precedes the error naming the
  // field that asked.
  for (auto& l : inner) c.problems ? c.problems->push_back(l) : Log::Write("content: " + l);
  if (!a) c.Error("no asset at \"" + path + "\"");
  return a;
}

// `a` must not be null.
OJson DumpAssetRef(const Asset* a, DumpCtx& c) {
  OJson o = OJson::object();
  o["asset"] = a->isClone ? std::string("(clone)") : a->assetPath;
  o["key"] = a->LookupKey();
  // The depth lives in the shared context, so it counts clones nested through field dumps.
  // Starting from 0, four levels write their fields and a fifth gives just "asset" and "key",
  // which also ends cycles between clones.
  if (a->isClone && c.depth < 4) {
    ++c.depth;
    const TypeInfo& t = a->Type();
    const void* self = t.self(const_cast<Asset*>(a));
    for (auto& f : t.fields) o[f.name] = f.dump(self, c);
    --c.depth;
  }
  return o;
}

const TypeInfo& AssetType(const Asset* a) { return a->Type(); }
void* AssetSelf(Asset* a) { return a->Type().self(a); }

}  // namespace detail
}  // namespace engine
