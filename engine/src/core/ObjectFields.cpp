#include "core/ObjectFields.h"

#include "engine/GameObject.h"
#include "engine/Project.h"
#include "engine/TypesImpl.h"

namespace engine {

namespace {

GameObject& Of(void* o) { return *static_cast<GameObject*>(o); }
const GameObject& Of(const void* o) { return *static_cast<const GameObject*>(o); }

// A property read through `get` and written through `set`; a load starts from the current value,
// so a value of the wrong kind leaves it as it was.
template <class V, class Get, class Set>
FieldInfo Property(const char* name, Get get, Set set) {
  FieldInfo f;
  f.name = name;
  f.load = [get, set](void* o, const Json& j, LoadCtx& c) {
    V v = get(Of(o));
    detail::LoadValue(v, j, c);
    set(Of(o), v);
  };
  f.dump = [get](const void* o, DumpCtx& c) { return detail::DumpValue(V(get(Of(o))), c); };
  f.clone = [get, set](void* d, const void* s, CloneCtx&) { set(Of(d), get(Of(s))); };
  return f;
}

FieldInfo Layer() {
  FieldInfo f;
  f.name = "layer";
  f.load = [](void* o, const Json& j, LoadCtx& c) {
    if (!j.is_string()) return detail::LoadValue(Of(o).layer, j, c);
    int n = LayerMask::NameToLayer(j.get<std::string>());
    if (n < 0) return c.Error("unknown layer \"" + j.get<std::string>() + "\" (declare it in project.json)");
    Of(o).layer = n;
  };
  f.dump = [](const void* o, DumpCtx&) -> OJson {
    std::string name = LayerMask::LayerToName(Of(o).layer);
    if (name.empty()) return Of(o).layer;
    return name;
  };
  f.clone = [](void* d, const void* s, CloneCtx&) { Of(d).layer = Of(s).layer; };
  return f;
}

FieldInfo Rotation() {
  FieldInfo f = Property<Vec3>(
      "rot", [](const GameObject& g) { return g.transform().localEulerAngles(); },
      [](GameObject& g, Vec3 e) { g.transform().SetLocalEulerAngles(e); });
  // A clone takes the angles and the rotation they make, as setting the rotation first and the
  // angles after left it. Clones are made into fresh objects, where nothing yet knows a placement
  // for the rotation's own write to forget, so that first write (and its costly angles) is not made.
  f.clone = [](void* d, const void* s, CloneCtx&) {
    Transform& to = Of(d).transform();
    Vec3 e = Of(s).transform().localEulerAngles();
    // Most objects are not turned. Zero angles onto a transform that has them and the rotation
    // they make (as a new one does) change nothing, so the sines need not be worked out.
    static const Quat kUnturned = Quat::Euler(Vec3{});
    if (SameBits(e, Vec3{}) && SameBits(e, to.localEulerAngles()) && SameBits(to.localRotation(), kUnturned)) return;
    to.SetLocalEulerAngles(e);
  };
  return f;
}

// Name and tag are copied straight across, as the property's setter would write them, without
// the setter's temporary text.
FieldInfo Name() {
  FieldInfo f = Property<std::string>(
      "name", [](const GameObject& g) { return g.name; },
      [](GameObject& g, const std::string& n) { if (!n.empty()) g.name = n; });
  f.clone = [](void* d, const void* s, CloneCtx&) {
    if (!Of(s).name.empty()) Of(d).name = Of(s).name;
  };
  return f;
}

FieldInfo Tag() {
  FieldInfo f = Property<std::string>(
      "tag", [](const GameObject& g) { return g.tag.str(); }, [](GameObject& g, const std::string& v) { g.tag = v; });
  // Writing "Untagged" over "Untagged" leaves the tag and marks nothing.
  f.clone = [](void* d, const void* s, CloneCtx&) {
    if (Of(s).tag == "Untagged" && Of(d).tag == "Untagged") return;
    Of(d).tag = Of(s).tag;
  };
  return f;
}

FieldInfo WorldPosition() {
  FieldInfo f;
  f.name = "world";
  f.dumpOnly = true;
  f.dump = [](const void* o, DumpCtx& c) { return detail::DumpValue(Of(o).transform().position(), c); };
  return f;
}

std::vector<FieldInfo> Build() {
  std::vector<FieldInfo> t;
  t.push_back(Name());
  t.push_back(Tag());
  t.push_back(Layer());
  t.push_back(Property<bool>(
      "active", [](const GameObject& g) { return g.activeSelf(); }, [](GameObject& g, bool a) { g.SetActive(a); }));
  t.push_back(Property<Vec3>(
      "pos", [](const GameObject& g) { return g.transform().localPosition(); },
      [](GameObject& g, Vec3 p) { g.transform().SetLocalPosition(p); }));
  t.push_back(Rotation());
  t.push_back(Property<Vec3>(
      "scale", [](const GameObject& g) { return g.transform().localScale(); },
      [](GameObject& g, Vec3 s) { g.transform().SetLocalScale(s); }));
  t.push_back(WorldPosition());
  return t;
}

}  // namespace

const std::vector<FieldInfo>& ObjectFields() {
  static const std::vector<FieldInfo> table = Build();
  return table;
}

}  // namespace engine
