/*
 * Builds detached GameObject trees from JSON nodes and copies existing trees, which is how a
 * template instance is made. HierarchyLoader::Build makes or clones one object, ApplyNode lays the
 * node's fields, components, overrides and children over it, and the children go back through
 * Build. References wait in deferred_ until Finish supplies a resolver, so Finish has to follow
 * the last Build. Cloning keeps a map from originals to copies, so that references inside the tree
 * lead to the copy.
 */
#include "engine/Template.h"

#include <set>
#include <string_view>

#include "engine/AssetStore.h"
#include "engine/Component.h"
#include "engine/Project.h"
#include "engine/TypesImpl.h"
#include "core/ObjectFields.h"

namespace engine {

// An empty path or "." means the root itself; Transform::Find would look for a child of that name
// instead.
GameObject* FindBelow(GameObject* root, const std::string& path) {
  if (!root) return nullptr;
  if (path.empty() || path == ".") return root;
  Transform* t = root->transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

// ---- cloning ------------------------------------------------------------------------------

namespace {
using Skipped = std::set<const GameObject*>;

// A reference into a left-out child becomes null rather than pointing into the original.
void MapAway(const GameObject& o, CloneCtx& ctx) {
  ctx.Map(&o, nullptr);
  for (auto& c : o.components()) ctx.Map(c.get(), nullptr);
  for (auto& ch : o.children()) MapAway(*ch, ctx);
}

// Makes the copy's objects and components depth first and records each original with its copy in
// ctx, but leaves the component fields alone. Those may refer to objects not copied yet, so the
// pairs are collected in comps for CloneWithout's second pass.
std::unique_ptr<GameObject> CopyShape(const GameObject& o, CloneCtx& ctx,
                                      std::vector<std::pair<Component*, const Component*>>& comps,
                                      const Skipped& skip) {
  auto g = GameObject::CreateDetached(o.name);
  g->Reserve(o.components().size(), o.children().size());
  for (const auto& f : ObjectFields())
    if (!f.dumpOnly) f.clone(g.get(), &o, ctx);
  ctx.Map(&o, g.get());
  for (auto& c : o.components()) {
    const TypeInfo& t = c->Type();
    Component* n = g->AddComponent(t);
    if (!n) continue;
    // The new object has no world yet, so this runs neither OnEnable nor OnDisable.
    n->SetEnabled(c->enabled());
    ctx.Map(c.get(), n);
    comps.push_back({n, c.get()});
  }
  for (auto& ch : o.children()) {
    if (skip.contains(ch.get())) MapAway(*ch, ctx);
    else g->AdoptChild(CopyShape(*ch, ctx, comps, skip));
  }
  return g;
}

// Objects and components of a hierarchy, all of which the copy maps.
std::size_t MappedCount(const GameObject& o) {
  // Left-out children are counted too, since MapAway gives them entries. An object with two
  // components and one child that has one component counts 3 + 2 = 5.
  std::size_t n = 1 + o.components().size();
  for (auto& ch : o.children()) n += MappedCount(*ch);
  return n;
}

std::unique_ptr<GameObject> CloneWithout(const GameObject& original, const Skipped& skip) {
  // Two passes: make every object and component, then copy fields with the map complete.
  CloneCtx ctx;
  const std::size_t mapped = MappedCount(original);
  ctx.Reserve(mapped);
  std::vector<std::pair<Component*, const Component*>> comps;
  comps.reserve(mapped);
  auto copy = CopyShape(original, ctx, comps, skip);
  for (auto& [dst, src] : comps) {
    const TypeInfo& t = src->Type();
    detail::CloneFields(t, t.self(dst), t.self(const_cast<Component*>(src)), ctx);
  }
  return copy;
}
}  // namespace

std::unique_ptr<GameObject> CloneHierarchy(const GameObject& original) { return CloneWithout(original, {}); }

// ---- loading ------------------------------------------------------------------------------

HierarchyLoader::HierarchyLoader(AssetStore& store, std::string file, std::vector<std::string>* problems)
    : store_(store), file_(std::move(file)), problems_(problems) {}

void HierarchyLoader::Error(const std::string& object, const std::string& field, const std::string& msg) {
  ++errors_;
  LoadCtx c;
  c.file = file_;
  c.object = object;
  c.field = field;
  c.problems = problems_;
  c.Error(msg);
}

// Gives null when the node is not an object, the object limit is passed or the template cannot be
// had; the node is then dropped with all it contains.
std::unique_ptr<GameObject> HierarchyLoader::Build(const Json& node, const std::string& parentPath) {
  if (!node.is_object()) {
    Error(parentPath, "-", "expected an object node, got " + detail::JsonKind(node));
    return nullptr;
  }
  // Counts nodes, not resulting objects: an instance adds one however large its template is. The
  // counter keeps rising past the limit, so the message comes at kMaxObjects + 1 alone and Finish
  // can still tell that the limit was passed.
  if (++objects_ > kMaxObjects) {
    // Past this a file costs more to build than any game needs: say so once and stop building.
    if (objects_ == kMaxObjects + 1)
      Error(parentPath.empty() ? "-" : parentPath, "children", "more than " + std::to_string(kMaxObjects) + " objects in one file");
    return nullptr;
  }
  std::unique_ptr<GameObject> g;
  // A name of another kind is reported by the field loader; here it is no name.
  std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : std::string{};
  if (node.contains("template")) {
    const Json& tp = node["template"];
    std::string path = tp.is_string() ? tp.get<std::string>() : std::string{};
    auto t = std::dynamic_pointer_cast<Template>(store_.Load(path, problems_));
    if (!t || !t->root) {
      Error(parentPath.empty() ? name : parentPath + "/" + name, "template", "no template at \"" + path + "\"");
      return nullptr;
    }
    // The node's own name wins over that of the template's root. A node named "Door" under "Level"
    // is reported as "Level/Door".
    const std::string& shown = name.empty() ? t->root->name : name;
    std::string at = parentPath.empty() ? shown : parentPath + "/" + shown;
    g = CloneWithout(*t->root, Removed(*t->root, node, at));
  } else {
    g = GameObject::CreateDetached(name.empty() ? "GameObject" : name);
    if (node.contains("remove"))
      Error(parentPath.empty() ? g->name : parentPath + "/" + g->name, "remove", "only an instance of a template removes children");
  }
  if (!name.empty()) g->name = name;
  std::string path = parentPath.empty() ? g->name : parentPath + "/" + g->name;
  ApplyNode(*g, node, path);
  return g;
}

// Works on a new object, a clone of a template or the target of an override. Overrides run before
// the node's own children are added, so an override path cannot reach the children listed beside
// it. Removals are earlier still, so overriding a removed child is reported as an unknown path.
void HierarchyLoader::ApplyNode(GameObject& g, const Json& node, const std::string& path) {
  static constexpr std::string_view known[] = {"template", "components", "children", "remove", "override"};
  for (auto it = node.begin(); it != node.end(); ++it) {
    bool ok = it.key().starts_with("//");
    for (std::string_view k : known) ok |= std::string_view(it.key()) == k;
    for (const auto& f : ObjectFields()) ok |= !f.dumpOnly && it.key() == f.name;
    if (!ok) Error(path, it.key(), "unknown key");
  }
  LoadCtx c;
  c.store = &store_;
  c.file = file_;
  c.object = path;
  c.problems = problems_;
  c.deferred = &deferred_;
  // Reads resolve_ when called, not now, because Finish sets it only after the tree is built; a
  // lookup made earlier gets null. Capturing this means the callback must not outlive the loader.
  c.resolve = [this](const std::string& p) { return resolve_ ? resolve_(p) : nullptr; };
  auto count = [&] { return problems_ ? problems_->size() : 0; };
  size_t before = count();

  for (const auto& f : ObjectFields()) {
    if (f.dumpOnly) continue;
    auto value = node.find(f.name);
    if (value == node.end()) continue;
    c.field = f.name;
    f.load(&g, *value, c);
  }
  if (node.contains("components")) {
    const Json& cs = node["components"];
    if (!cs.is_object()) {
      c.field = "components";
      c.Error("expected an object of components by type name");
    } else {
      for (auto it = cs.begin(); it != cs.end(); ++it) {
        c.field = "";
        const TypeInfo* t = TypeRegistry::Get().FindComponent(it.key());
        if (!t) {
          c.field = it.key();
          c.Error("unknown component type");
          continue;
        }
        Component* comp = nullptr;
        // Takes the first component of exactly this type; a derived type does not match.
        for (auto& existing : g.components())
          if (&existing->Type() == t) { comp = existing.get(); break; }
        // A component the instanced template already supplies is complete, so an instance may
        // set only some of its fields; one added here must give every required field.
        c.strict = !comp;
        if (!comp) comp = g.AddComponent(*t);
        if (!comp) {
          c.field = it.key();
          c.Error("component type cannot be created");
          continue;
        }
        const Json& fields = it.value();
        if (fields.is_object() && fields.contains("enabled") && fields["enabled"].is_boolean()) {
          comp->SetEnabled(fields["enabled"].get<bool>());
          // The flag is already set, so it is taken out of a copy and the field loader sees only
          // the rest. An "enabled" that is not a boolean stays in and goes to the field loader
          // with the other fields.
          Json rest = fields;
          rest.erase("enabled");
          c.field = it.key();
          detail::LoadFields<void>(*t, t->self(comp), rest, c);
        } else {
          c.field = it.key();
          detail::LoadFields<void>(*t, t->self(comp), fields, c);
        }
      }
    }
  }
  if (node.contains("override")) OverrideChildren(g, node["override"], path);
  if (node.contains("children")) {
    const Json& ch = node["children"];
    if (!ch.is_array()) {
      c.field = "children";
      c.Error("expected a list of object nodes");
    } else if (depth_ >= kMaxNesting && !ch.empty()) {
      // Every walk over a hierarchy recurses: refuse before the stack runs out.
      c.field = "children";
      c.Error("nested more than " + std::to_string(kMaxNesting) + " levels deep");
    } else {
      // Raised once for the whole list, as siblings share a level, and lowered afterwards so that
      // the next branch starts from its true depth.
      ++depth_;
      for (auto& n : ch)
        if (auto child = Build(n, path)) g.AdoptChild(std::move(child));
      --depth_;
    }
  }
  errors_ += int(count() - before);
}

// Collects pointers into the template itself, which CloneWithout compares with the originals it
// walks; nothing is deleted here. So "Arm" and "Arm/Hand" both resolve, in either order, and a
// path given twice counts once.
std::set<const GameObject*> HierarchyLoader::Removed(GameObject& root, const Json& node, const std::string& path) {
  Skipped out;
  if (!node.contains("remove")) return out;
  const Json& paths = node["remove"];
  if (!paths.is_array()) {
    Error(path, "remove", "expected a list of child paths");
    return out;
  }
  for (size_t i = 0; i < paths.size(); ++i) {
    std::string field = "remove[" + std::to_string(i) + "]";
    if (!paths[i].is_string()) {
      Error(path, field, "expected a child path, got " + detail::JsonKind(paths[i]));
      continue;
    }
    std::string p = paths[i].get<std::string>();
    // An empty path or "." would lead to the root, which an instance cannot leave out, so it is
    // reported like a path that leads nowhere.
    GameObject* target = p.empty() || p == "." ? nullptr : FindBelow(&root, p);
    if (!target) Error(path, field, "no object at path \"" + p + "\"");
    else out.insert(target);
  }
  return out;
}

// Each key is a path below g and each value a partial node, which ApplyNode lays over the object
// found there, including any overrides of its own. A bad entry is reported and the others still
// apply. Under "Level/Door", errors for the key "Hinge" name "Level/Door/Hinge".
void HierarchyLoader::OverrideChildren(GameObject& g, const Json& overrides, const std::string& path) {
  if (!overrides.is_object()) return Error(path, "override", "expected an object of partial nodes by child path");
  for (auto it = overrides.begin(); it != overrides.end(); ++it) {
    const std::string& p = it.key();
    if (p.starts_with("//")) continue;
    GameObject* target = p.empty() || p == "." ? nullptr : FindBelow(&g, p);
    if (!target) {
      Error(path, "override", "no object at path \"" + p + "\"");
      continue;
    }
    const Json& part = it.value();
    std::string at = path + "/" + p;
    if (!part.is_object()) {
      Error(at, "-", "expected a partial object node, got " + detail::JsonKind(part));
      continue;
    }
    // Paths name the children, so an override keeps the name and the object it changes; what
    // it removes is listed on the instance itself.
    Json rest = part;
    // erase returns how many keys it took out, so a forbidden key is both dropped and reported
    // while the rest of the partial node is still applied.
    for (const char* key : {"name", "template"})
      if (rest.erase(key)) Error(at, key, "an override cannot rename or replace the object at its path");
    if (rest.erase("remove")) Error(at, "remove", "list removals on the instance, by path from its root");
    ApplyNode(*target, rest, at);
  }
}

void HierarchyLoader::Finish(const std::function<GameObject*(const std::string&)>& resolve) {
  resolve_ = resolve;
  size_t before = problems_ ? problems_->size() : 0;
  // Moved into a local so that the loop does not run over a member the callbacks could change; the
  // clear makes sure the moved-from container is empty.
  auto work = std::move(deferred_);
  deferred_.clear();
  if (objects_ > kMaxObjects) return;  // refused: its references would only name what was not built
  for (auto& f : work) f();
  if (problems_) errors_ += int(problems_->size() - before);
}

// ---- the Template asset -------------------------------------------------------------------

void Template::Read(const Json& j, LoadCtx& c) {
  if (!j.contains("root")) {
    c.field = "root";
    return c.Error("missing");
  }
  HierarchyLoader loader(c.store ? *c.store : AssetStore::Get(), c.file, c.problems);
  root = loader.Build(j["root"]);
  // Paths start below the template's root, so "Arm" is its child and an empty path is the root
  // itself. If Build gave null, r is null too and FindBelow answers null for every path.
  GameObject* r = root.get();
  loader.Finish([r](const std::string& p) { return FindBelow(r, p); });
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "type" && it.key() != "root" && !it.key().starts_with("//")) {
      c.field = it.key();
      c.Error("unknown field");
    }
}

LH_REGISTER_ASSET(Template);

}  // namespace engine
