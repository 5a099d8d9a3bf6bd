/*
 * Writes components, objects and whole worlds as ordered JSON. DumpObjects walks the world and
 * calls DumpObject for the objects wanted, which in turn calls DumpComponent for each component.
 */
#include "engine/Dump.h"

#include "core/ObjectFields.h"
#include "engine/Component.h"
#include "engine/TypesImpl.h"
#include "engine/World.h"

namespace engine {

OJson DumpComponent(const Component& c) {
  const TypeInfo& t = c.Type();
  DumpCtx ctx;
  OJson o = detail::DumpFields(t, t.self(const_cast<Component*>(&c)), ctx);
  // Written only when false, so a missing "enabled" means the component is enabled.
  if (!c.enabled()) o["enabled"] = false;
  return o;
}

OJson DumpObject(const GameObject& g) {
  OJson o = OJson::object();
  o["path"] = g.Path();
  DumpCtx ctx;
  for (const auto& f : ObjectFields()) o[f.name] = f.dump(&g, ctx);
  OJson comps = OJson::object();
  for (auto& c : g.components()) {
    std::string key = c->Type().name;
    // Keeps components of one type from overwriting each other: the second gets "#2" after its
    // name, the third "#3".
    for (int n = 2; comps.contains(key); ++n) key = c->Type().name + "#" + std::to_string(n);
    comps[key] = DumpComponent(*c);
  }
  o["components"] = std::move(comps);
  return o;
}

static bool PathIsAtOrBelow(const std::string& path, const std::string& root) {
  // The character after the root must be a slash, so "A/B" covers "A/B/C" but not "A/Bc".
  return path.compare(0, root.size(), root) == 0 && (path.size() == root.size() || path[root.size()] == '/');
}

OJson DumpObjects(const World& w, const std::vector<std::string>& under) {
  OJson a = OJson::array();
  w.ForEachObject([&](GameObject& g) {
    // An empty list means no filter. An object under several of the roots is still listed once.
    if (!under.empty()) {
      const std::string path = g.Path();
      bool wanted = false;
      for (auto& root : under) wanted |= PathIsAtOrBelow(path, root);
      if (!wanted) return;
    }
    a.push_back(DumpObject(g));
  });
  return a;
}

}  // namespace engine
