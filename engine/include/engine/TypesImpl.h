/*
 * Turns the field and method declarations of a type into closures over untyped pointers and runs
 * them to load, dump and clone its objects. MutableTypeOf builds one table per type on first use:
 * Builder walks the base chain, and FieldList and MethodList append an entry for each declaration.
 * LoadFields, DumpFields and CloneFields then walk that table, and its closures call LoadValue,
 * DumpValue or CloneValue, which recurse through lists, maps and nested records back to those
 * walkers. A context object travels along: LoadCtx holds the current field name and the list of
 * postponed object references, and CloneCtx maps originals to copies, so it has to be filled
 * before fields that refer to those objects are cloned.
 */
#pragma once
// Template definitions behind Types.h: the per-type codecs that load, dump and clone a field.
// Behaviour is chosen by the field's C++ type:
//   bool, int, float, double, std::string, Vec2, Vec3, Color   values
//   enums declared with LH_ENUM (Enum.h)                         their value names
//   std::shared_ptr<A>, A an Asset                               a shared reference (by content path)
//   std::shared_ptr<R>, R a record                               an owned record, deep-copied
//   R, a record (has Fields)                                     an owned record, deep-copied
//   Ref<T>, T a GameObject or component                          a reference by object path,
//                                                                remapped when its target is cloned
//   std::vector<X>, std::map<std::string, X>                     element by element
//   ResetOnCopy<X>                                               as X (a clone copies it too)
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Enum.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ResetOnCopy.h"

namespace engine {

/// Where a load is and what it reports to. Problems are "file: object: field: message" lines.
struct LoadCtx {
  AssetStore* store = nullptr;
  std::string file;
  std::string object;
  // Path of the field being read, such as "items[2].hp"; the list, map and record loaders extend
  // it on the way down and put it back afterwards.
  std::string field;
  std::vector<std::string>* problems = nullptr;
  bool strict = false;  ///< report declared fields missing from the content
  /// Object references are resolved after the whole hierarchy exists.
  std::vector<std::function<void()>>* deferred = nullptr;
  /// Finds an object by a content path ("UI/bottom" from a template's root, "." for the root).
  std::function<GameObject*(const std::string&)> resolve;
  void Error(const std::string& msg) const;
};

/// Originals to copies for the objects and components of a cloned hierarchy. A clone maps each
/// of them once and knows their number up front, so they are kept in one open-addressed table
/// (a slot per entry and no allocation per entry; the pointers are never null).
class CloneCtx {
 public:
  /// Room for `n` entries without growing.
  void Reserve(std::size_t n) {
    // The size doubles from 16 so that it stays a power of two, which the mask in IndexOf needs.
    // For n = 20 it goes 16, 32, 64, the first size that holds 40.
    std::size_t want = 16;
    while (want < 2 * n) want *= 2;
    if (want > slots_.size()) Rehash(want);
  }
  /// `from` is copied as `to` (null: left out of the copy). Mapping it again replaces the copy.
  void Map(const Object* from, Object* to) {
    // Growing before the insert keeps at least half the slots empty, and the probe loop in IndexOf
    // relies on meeting an empty one to stop. With 16 slots the ninth entry makes 18 > 16 and
    // doubles the table to 32.
    if (2 * (used_ + 1) > slots_.size()) Rehash(slots_.empty() ? 16 : 2 * slots_.size());
    Slot& s = slots_[IndexOf(from)];
    // An empty slot means a new entry; a found one keeps its key and the count and gets just a new
    // copy below.
    if (!s.from) {
      s.from = from;
      ++used_;
    }
    s.to = to;
  }
  /// The copy of `o`, or `o` itself when it is not part of the copy.
  Object* Remap(const Object* o) const {
    // With no slots the mask in IndexOf would wrap round to the largest value and index outside
    // the table.
    if (slots_.empty()) return const_cast<Object*>(o);
    const Slot& s = slots_[IndexOf(o)];
    // An entry mapped to null returns null, so a reference to something left out of the copy
    // becomes empty, while an object with no entry at all comes back unchanged.
    return s.from ? s.to : const_cast<Object*>(o);
  }

 private:
  struct Slot {
    // Null marks the slot as empty, which is why a null original can't be a key.
    const Object* from = nullptr;
    Object* to = nullptr;
  };
  /// The slot holding `o`, or the empty one where it would go.
  std::size_t IndexOf(const Object* o) const {
    const std::size_t mask = slots_.size() - 1;
    // The low four address bits vary little between aligned objects, so they are dropped; the
    // multiplication spreads the rest and the shift picks higher bits of the product. Collisions
    // step to the next slot, wrapping at the end through the mask.
    std::size_t i = ((reinterpret_cast<std::uintptr_t>(o) >> 4) * 0x9E3779B97F4A7C15ull >> 24) & mask;
    while (slots_[i].from && slots_[i].from != o) i = (i + 1) & mask;
    return i;
  }
  void Rehash(std::size_t size) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(size, Slot{});
    // Positions depend on the table size, so each filled slot is looked up again in the new, empty
    // table. The number of entries doesn't change, so `used_` stays as it is.
    for (const Slot& s : old)
      if (s.from) slots_[IndexOf(s.from)] = s;
  }
  std::vector<Slot> slots_;  ///< a power of two of them, at most half in use
  // Counts distinct originals, including those mapped to null.
  std::size_t used_ = 0;
};

struct DumpCtx {
  int depth = 0;
};

namespace detail {

// Gives void unless there is exactly one argument, so `LH_COMPONENT(T)` without a base yields a
// void LhSuper, where Builder ends its walk up the bases.
template <class... B>
struct SuperOrImpl { using type = void; };
template <class B>
struct SuperOrImpl<B> { using type = B; };
template <class... B>
using SuperOr = typename SuperOrImpl<B...>::type;

// These traits pick the codec branch at compile time. IsStringMap matches maps keyed by
// std::string; a map with another key type has no branch and stops the build at the static_assert.
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsStringMap : std::false_type {};
template <class T, class C, class A> struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};
template <class T> struct IsResetOnCopy : std::false_type {};
template <class T> struct IsResetOnCopy<ResetOnCopy<T>> : std::true_type {};

// An inherited Fields doesn't satisfy this, because it takes a FieldList of the base and a
// FieldList<T> doesn't convert to that. A subclass that adds no fields therefore doesn't list its
// base's fields a second time.
template <class T>
concept HasOwnFields = requires(FieldList<T>& f) { T::Fields(f); };
template <class T>
concept HasOwnMethods = requires(MethodList<T>& m) { T::Methods(m); };

std::string JsonKind(const Json& j);
GameObject* ObjectOf(Object* o);  ///< the object itself, or a component's object
std::vector<Component*> ComponentsOf(GameObject* g);
std::string ObjectPath(const GameObject* g);
std::shared_ptr<Asset> LoadAssetRef(LoadCtx& c, const std::string& path);
OJson DumpAssetRef(const Asset* a, DumpCtx& c);
const TypeInfo& AssetType(const Asset* a);
void* AssetSelf(Asset* a);

// Declared ahead because the value codecs and the record codecs call each other.
template <class T> void LoadRecord(T& v, const Json& j, LoadCtx& c);
template <class T> OJson DumpRecord(const T& v, DumpCtx& c);
template <class T> void CloneRecord(T& dst, const T& src, CloneCtx& c);

// A number beyond a float field's range would arrive as infinity (strictly, undefined).
template <class F>
bool FitsFloat(const Json& j) {
  // Compared as double before narrowing: 1e39 is refused for a float field but fits a double one.
  return std::fabs(j.get<double>()) <= double(std::numeric_limits<F>::max());
}
inline constexpr const char* kFloatRangeText =
    "out of range (a number field holds up to about 3.4e38 either way)";

/// Names the field being loaded as `base`, `sep` and `part` (and `close`), written into the
/// context's own text: a load names every field it reads and reports about few of them.
inline void SetFieldName(LoadCtx& c, const std::string& base, char sep, const std::string& part, const char* close = "") {
  // `part` must not refer to `c.field` itself, since the first step overwrites that. Base "items"
  // with '[', "2" and "]" gives "items[2]"; base "stats" with '.' and "hp" gives "stats.hp".
  c.field.assign(base).append(1, sep).append(part).append(close);
}

// Reads `j` into `v` by the type of `v`. A single value of the wrong kind is reported and `v`
// keeps what it had, normally the type's default. The order of branches matters: bool also counts
// as an integral type, so it has to be tested before the integers.
template <class V>
void LoadValue(V& v, const Json& j, LoadCtx& c) {
  if constexpr (IsResetOnCopy<V>::value) {
    LoadValue(v.value, j, c);
  } else if constexpr (std::is_same_v<V, bool>) {
    if (!j.is_boolean()) return c.Error("expected true or false, got " + JsonKind(j));
    v = j.get<bool>();
  } else if constexpr (std::is_enum_v<V>) {
    if constexpr (NamedEnum<V>) {
      if (j.is_string()) {
        if (auto e = EnumFromName<V>(j.get<std::string>())) { v = *e; return; }
        return c.Error("unknown value \"" + j.get<std::string>() + "\"");
      }
    }
    // Reached for whole numbers, and for enums without names. The number is checked against the
    // range of the underlying type, not against the declared values.
    if (!j.is_number_integer()) return c.Error("expected a value name, got " + JsonKind(j));
    auto n = WholeNumberAs<std::underlying_type_t<V>>(j);
    if (!n) return c.Error(j.dump() + " is " + OutOfRangeText<std::underlying_type_t<V>>());
    v = static_cast<V>(*n);
  } else if constexpr (std::is_integral_v<V>) {
    if (!IsWholeNumber(j)) return c.Error("expected a whole number, got " + JsonKind(j));
    auto n = WholeNumberAs<V>(j);
    if (!n) return c.Error(j.dump() + " is " + OutOfRangeText<V>());
    v = *n;
  } else if constexpr (std::is_floating_point_v<V>) {
    if (!j.is_number()) return c.Error("expected a number, got " + JsonKind(j));
    if (!FitsFloat<V>(j)) return c.Error(j.dump() + " is " + kFloatRangeText);
    v = j.get<V>();
  } else if constexpr (std::is_same_v<V, std::string>) {
    if (!j.is_string()) return c.Error("expected a text, got " + JsonKind(j));
    v = j.get<std::string>();
  } else if constexpr (std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> || std::is_same_v<V, Color>) {
    constexpr size_t n = std::is_same_v<V, Vec2> ? 2 : std::is_same_v<V, Vec3> ? 3 : 4;
    // Relies on these types storing their components as consecutive floats in the order x, y, z or
    // r, g, b, a; a change to their layout breaks this loader.
    float* out = reinterpret_cast<float*>(&v);
    if (j.is_array()) {
      // A shorter list is accepted from two numbers up, and the components it doesn't reach keep
      // their values: [1, 2] read into a Vec3 of {0, 0, 5} gives {1, 2, 5}, and a colour given
      // three numbers keeps its alpha.
      if (j.size() < 2 || j.size() > n) return c.Error("expected " + std::to_string(n) + " numbers");
      for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return c.Error("expected numbers, got " + JsonKind(j[i]));
        if (!FitsFloat<float>(j[i])) return c.Error(j[i].dump() + " is " + kFloatRangeText);
        out[i] = j[i].get<float>();
      }
      return;
    }
    if (j.is_object()) {
      static const char* names[2][4] = {{"x", "y", "z", "w"}, {"r", "g", "b", "a"}};
      // Colours use the second row of names, vectors the first; `n` limits how many names are
      // tried, and components without a key keep their values.
      const auto& nm = names[std::is_same_v<V, Color> ? 1 : 0];
      for (size_t i = 0; i < n; ++i)
        if (j.contains(nm[i])) {
          if (!j[nm[i]].is_number()) return c.Error(std::string("expected a number for ") + nm[i]);
          if (!FitsFloat<float>(j[nm[i]])) return c.Error(j[nm[i]].dump() + " is " + kFloatRangeText);
          out[i] = j[nm[i]].template get<float>();
        }
      return;
    }
    return c.Error("expected an array of numbers, got " + JsonKind(j));
  } else if constexpr (IsRef<V>::value) {
    using T = std::remove_pointer_t<decltype(std::declval<V>().get())>;
    if (j.is_null()) { v = nullptr; return; }
    if (!j.is_string()) return c.Error("expected an object path, got " + JsonKind(j));
    if (!c.deferred || !c.resolve) return c.Error("object references are not allowed here");
    std::string path = j.get<std::string>();
    // The reference is resolved later, when `c.field` has moved on to other fields. The copy keeps
    // the file, object and field of this one for the error messages. The `problems` list it points
    // to must still exist then.
    LoadCtx at = c;
    at.deferred = nullptr;
    // Holds the address of `v`, so the field must neither move nor be destroyed before the
    // postponed calls have run.
    c.deferred->push_back([&v, path, at]() {
      GameObject* g = at.resolve(path);
      if (!g) return at.Error("no object at path \"" + path + "\"");
      if constexpr (std::is_same_v<T, GameObject>) {
        v = g;
      } else {
        // The first component that is a T, or derives from it, wins; later matches on the same
        // object are not considered.
        for (Component* comp : ComponentsOf(g))
          if (auto* t = dynamic_cast<T*>(comp)) { v = t; return; }
        at.Error("object \"" + path + "\" has no " + T::kTypeName);
      }
    });
  } else if constexpr (IsShared<V>::value) {
    using T = typename V::element_type;
    if constexpr (std::is_base_of_v<Asset, T>) {
      if (j.is_null()) { v = nullptr; return; }
      if (!j.is_string()) return c.Error("expected an asset path, got " + JsonKind(j));
      auto a = LoadAssetRef(c, j.get<std::string>());
      if (!a) return;  // LoadAssetRef reported it
      // The path may name an asset of another type; then the mismatch is reported and the field
      // keeps its earlier reference.
      auto t = std::dynamic_pointer_cast<T>(a);
      if (!t) return c.Error("asset \"" + j.get<std::string>() + "\" is not a " + T::kTypeName);
      v = t;
    } else {
      if (j.is_null()) { v = nullptr; return; }
      // A fresh record replaces any previous one, so fields absent from the content have the
      // defaults of T and not the old record's values.
      v = std::make_shared<T>();
      LoadValue(*v, j, c);
    }
  } else if constexpr (IsVector<V>::value) {
    if (!j.is_array()) return c.Error("expected a list, got " + JsonKind(j));
    v.clear();
    // Sized once, before any element loads: postponed references inside the elements hold their
    // addresses, and growing the list step by step would move them.
    v.resize(j.size());
    // A copy, because loading each element rewrites `c.field`.
    const std::string base = c.field;
    for (size_t i = 0; i < j.size(); ++i) {
      SetFieldName(c, base, '[', std::to_string(i), "]");
      LoadValue(v[i], j[i], c);
    }
    c.field = base;
  } else if constexpr (IsStringMap<V>::value) {
    if (!j.is_object()) return c.Error("expected an object, got " + JsonKind(j));
    v.clear();
    const std::string base = c.field;
    for (auto it = j.begin(); it != j.end(); ++it) {
      SetFieldName(c, base, '.', it.key());
      // Inserting into a std::map doesn't move its other entries, so references postponed by
      // earlier entries keep valid addresses.
      LoadValue(v[it.key()], it.value(), c);
    }
    c.field = base;
  } else if constexpr (HasOwnFields<V>) {
    LoadRecord(v, j, c);
  } else {
    // The condition depends on V, so it fails when this branch is instantiated for an unsupported
    // type and not for the template as such.
    static_assert(sizeof(V) == 0, "this field type has no codec");
  }
}

template <class V>
OJson DumpValue(const V& v, DumpCtx& c) {
  if constexpr (IsResetOnCopy<V>::value) {
    return DumpValue(v.value, c);
  } else if constexpr (std::is_same_v<V, bool>) {
    return v;
  } else if constexpr (std::is_enum_v<V>) {
    if constexpr (NamedEnum<V>) {
      // Gives the first name with this value; an enum without names, or a value that has none,
      // falls through to its number.
      for (const auto& e : EnumValues<V>())
        if (e.value == v) return e.name;
    }
    return static_cast<int>(v);
  } else if constexpr (std::is_integral_v<V>) {
    return v;
  } else if constexpr (std::is_same_v<V, float>) {
    return FloatJson(v);
  } else if constexpr (std::is_floating_point_v<V>) {
    return v;
  } else if constexpr (std::is_same_v<V, std::string>) {
    return v;
  } else if constexpr (std::is_same_v<V, Vec2>) {
    return OJson::array({FloatJson(v.x), FloatJson(v.y)});
  } else if constexpr (std::is_same_v<V, Vec3>) {
    return OJson::array({FloatJson(v.x), FloatJson(v.y), FloatJson(v.z)});
  } else if constexpr (std::is_same_v<V, Color>) {
    return OJson::array({FloatJson(v.r), FloatJson(v.g), FloatJson(v.b), FloatJson(v.a)});
  } else if constexpr (IsRef<V>::value) {
    auto* p = v.get();
    if (!p) return nullptr;
    // A component is written as the path of its object, without its own type; loading picks the
    // component again by the type of the field.
    return ObjectPath(ObjectOf(p));
  } else if constexpr (IsShared<V>::value) {
    using T = typename V::element_type;
    if (!v) return nullptr;
    if constexpr (std::is_base_of_v<Asset, T>) return DumpAssetRef(v.get(), c);
    else return DumpValue(*v, c);
  } else if constexpr (IsVector<V>::value) {
    OJson a = OJson::array();
    for (const auto& e : v) a.push_back(DumpValue(e, c));
    return a;
  } else if constexpr (IsStringMap<V>::value) {
    OJson o = OJson::object();
    for (const auto& [k, e] : v) o[k] = DumpValue(e, c);
    return o;
  } else if constexpr (HasOwnFields<V>) {
    return DumpRecord(v, c);
  } else {
    static_assert(sizeof(V) == 0, "this field type has no codec");
  }
}

// Copies `src` into `dst`, replacing what lists, maps and owned records held there. Types without
// a branch of their own are simply assigned.
template <class V>
void CloneValue(V& dst, const V& src, CloneCtx& c) {
  if constexpr (IsResetOnCopy<V>::value) {
    CloneValue(dst.value, src.value, c);
  } else if constexpr (IsRef<V>::value) {
    using T = std::remove_pointer_t<decltype(src.get())>;
    auto* p = src.get();
    // A target inside the cloned hierarchy becomes its copy, one outside stays the same object,
    // and one left out becomes null. This holds once the hierarchy is mapped: a target not yet in
    // the map is taken for an outside object.
    dst = p ? dynamic_cast<T*>(c.Remap(p)) : nullptr;
  } else if constexpr (IsShared<V>::value) {
    using T = typename V::element_type;
    if constexpr (std::is_base_of_v<Asset, T>) {
      dst = src;  // assets, images, materials and templates stay shared
    } else {
      if (!src) { dst = nullptr; return; }
      // Each pointer gets its own new record, so two fields sharing one record in the source have
      // separate ones in the copy.
      dst = std::make_shared<T>();
      CloneValue(*dst, *src, c);
    }
  } else if constexpr (IsVector<V>::value) {
    dst.clear();
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) CloneValue(dst[i], src[i], c);
  } else if constexpr (IsStringMap<V>::value) {
    dst.clear();
    for (const auto& [k, e] : src) CloneValue(dst[k], e, c);
  } else if constexpr (HasOwnFields<V>) {
    CloneRecord(dst, src, c);
  } else {
    dst = src;
  }
}

template <class T>
void LoadFields(const TypeInfo& t, void* self, const Json& j, LoadCtx& c) {
  // Nothing of the object is touched in this case.
  if (!j.is_object()) return c.Error("expected an object, got " + JsonKind(j));
  const std::string base = c.field;
  // At the top level the name stands alone, without a leading dot; below it is joined to the
  // enclosing field's path.
  auto at = [&](const std::string& n) {
    if (base.empty()) c.field = n;
    else SetFieldName(c, base, '.', n);
  };
  // Fields load in table order, bases first, whatever the order of the keys in the content.
  for (const auto& f : t.fields) {
    if (f.dumpOnly) continue;
    auto it = j.find(f.name);
    if (it == j.end()) {
      // A missing field keeps its current value; it is reported just for strict loads of fields
      // not marked optional.
      if (c.strict && !f.optional) { at(f.name); c.Error("missing"); }
      continue;
    }
    at(f.name);
    f.load(self, *it, c);
  }
  // A second pass over the keys catches misspelt names, which the loop over the fields can't see.
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "type" || it.key().starts_with("//")) continue;  // the type tag and comments
    if (!t.FindField(it.key())) { at(it.key()); c.Error("unknown field"); }
  }
  c.field = base;
}

template <class T> void LoadRecord(T& v, const Json& j, LoadCtx& c) { LoadFields<T>(TypeOf<T>(), &v, j, c); }

inline OJson DumpFields(const TypeInfo& t, const void* self, DumpCtx& c) {
  OJson o = OJson::object();
  // Dump-only fields are included here, unlike in loading and cloning.
  for (const auto& f : t.fields) o[f.name] = f.dump(self, c);
  return o;
}
template <class T> OJson DumpRecord(const T& v, DumpCtx& c) { return DumpFields(TypeOf<T>(), &v, c); }

// Both pointers must be to the type that `t` describes, since the closures cast them without a
// check. Dump-only fields are skipped because their `clone` is empty, and calling an empty
// std::function throws.
inline void CloneFields(const TypeInfo& t, void* dst, const void* src, CloneCtx& c) {
  for (const auto& f : t.fields)
    if (!f.dumpOnly) f.clone(dst, src, c);
}
template <class T> void CloneRecord(T& dst, const T& src, CloneCtx& c) { CloneFields(TypeOf<T>(), &dst, &src, c); }

template <class T>
struct Builder {
  static void Build(TypeInfo& t) {
    t.name = T::kTypeName;
    auto identity = [](void* p) -> T* { return static_cast<T*>(p); };
    AddFields(t, identity);
  }
  // Adds the declarations of T's registered bases and then its own. `cast` turns the stored
  // untyped pointer into a T*; for the base it is wrapped with one more step up. The base's
  // entries are thus made anew for each derived type, and its pointer is adjusted correctly even
  // where a class has several bases.
  template <class Cast>
  static void AddFields(TypeInfo& t, Cast cast) {
    if constexpr (requires { typename T::LhSuper; }) {
      using S = typename T::LhSuper;
      if constexpr (!std::is_void_v<S>)
        Builder<S>::AddFields(t, [cast](void* p) -> S* { return static_cast<S*>(cast(p)); });
    }
    if constexpr (HasOwnFields<T>) {
      FieldList<T> fl(t.fields, cast);
      T::Fields(fl);
    }
    if constexpr (HasOwnMethods<T>) {
      MethodList<T> ml(t.methods, cast);
      T::Methods(ml);
    }
  }
};

// By value: a `const std::string&` parameter must not bind to a temporary inside.
template <class A>
std::decay_t<A> ArgAs(const MethodArg& a) {
  using D = std::decay_t<A>;
  // Converts by the kind that was sent: Int 3 is true for a bool parameter, Float 2.7 is cut to 2
  // for an int, and Float 0.5 is false for a bool because its whole part is 0. A text parameter
  // receives an empty text from the other kinds.
  if constexpr (std::is_same_v<D, bool>) return a.kind == MethodArg::Kind::Bool ? a.b : a.i != 0;
  else if constexpr (std::is_integral_v<D>) return static_cast<D>(a.kind == MethodArg::Kind::Float ? int(a.f) : a.i);
  else if constexpr (std::is_floating_point_v<D>) return static_cast<D>(a.kind == MethodArg::Kind::Int ? float(a.i) : a.f);
  else if constexpr (std::is_same_v<D, std::string>) return a.kind == MethodArg::Kind::String ? a.s : std::string{};
  else if constexpr (std::is_same_v<D, GameObject*>) return a.obj;
  else if constexpr (std::is_pointer_v<D>) {
    using C = std::remove_pointer_t<D>;
    // The called method receives null when no object was sent or the object has no component of
    // the wanted type, so methods taking a component must expect null.
    if (!a.obj) return nullptr;
    for (Component* comp : ComponentsOf(a.obj))
      if (auto* t = dynamic_cast<C*>(comp)) return t;
    return nullptr;
  } else {
    static_assert(sizeof(D) == 0, "unsupported argument type for a method called by name");
  }
}

}  // namespace detail

template <class T>
template <class C, class M>
FieldInfo& FieldList<T>::operator()(const char* name, M C::*member) {
  // C is the class that declares the member and may be a base of T, hence the further cast from T*
  // to C* in the closures.
  static_assert(std::is_base_of_v<C, T>, "field of another type");
  FieldInfo f;
  f.name = name;
  auto cast = cast_;
  f.load = [cast, member](void* o, const Json& j, LoadCtx& c) { detail::LoadValue(static_cast<C*>(cast(o))->*member, j, c); };
  f.dump = [cast, member](const void* o, DumpCtx& c) {
    // The stored cast takes a non-const pointer; const is removed for that step and put back at
    // once.
    return detail::DumpValue(static_cast<const C*>(cast(const_cast<void*>(o)))->*member, c);
  };
  f.clone = [cast, member](void* d, const void* s, CloneCtx& c) {
    detail::CloneValue(static_cast<C*>(cast(d))->*member, static_cast<const C*>(cast(const_cast<void*>(s)))->*member, c);
  };
  out_.push_back(std::move(f));
  // The reference points into the growing vector, so it is good until the next declaration; use it
  // right away, as in `f("hp", &T::hp).Optional()`.
  return out_.back();
}

template <class T>
template <class C, class V>
FieldInfo& FieldList<T>::operator()(const char* name, const V& (C::*get)() const, void (C::*set)(V)) {
  static_assert(std::is_base_of_v<C, T>, "field of another type");
  FieldInfo f;
  f.name = name;
  auto cast = cast_;
  f.load = [cast, get, set](void* o, const Json& j, LoadCtx& c) {
    C* self = static_cast<C*>(cast(o));
    // Starts from the current value, so content that gives only part of it, such as two numbers
    // for a Vec3, keeps the rest. After a failed load `set` still runs, with the value as it was.
    // V must hold no Ref, as its postponed write would keep the address of this local.
    V v = (self->*get)();
    detail::LoadValue(v, j, c);
    (self->*set)(std::move(v));
  };
  f.dump = [cast, get](const void* o, DumpCtx& c) {
    return detail::DumpValue((static_cast<const C*>(cast(const_cast<void*>(o)))->*get)(), c);
  };
  f.clone = [cast, get, set](void* d, const void* s, CloneCtx& c) {
    // The clone's own setter runs, so whatever it maintains beside the value is updated on the
    // copy and not taken from the source.
    C* dst = static_cast<C*>(cast(d));
    V v = (dst->*get)();
    detail::CloneValue(v, (static_cast<const C*>(cast(const_cast<void*>(s)))->*get)(), c);
    (dst->*set)(std::move(v));
  };
  out_.push_back(std::move(f));
  return out_.back();
}

template <class T>
template <class F>
FieldInfo& FieldList<T>::Dumped(const char* name, F getter) {
  FieldInfo f;
  f.name = name;
  // `load` and `clone` stay empty for this entry; the flag is what makes LoadFields and
  // CloneFields pass over it.
  f.dumpOnly = true;
  auto cast = cast_;
  f.dump = [cast, getter](const void* o, DumpCtx& c) {
    const T& self = *cast(const_cast<void*>(o));
    auto v = getter(self);
    return detail::DumpValue(v, c);
  };
  out_.push_back(std::move(f));
  return out_.back();
}

template <class T>
template <class C, class... A>
void MethodList<T>::operator()(const char* name, void (C::*method)(A...)) {
  // A MethodArg carries a single value, so there is nothing to fill a second parameter with.
  static_assert(sizeof...(A) <= 1, "methods called by name take at most one argument");
  auto cast = cast_;
  MethodInfo m;
  m.name = name;
  m.call = [cast, method](void* o, const MethodArg& arg) {
    C* self = static_cast<C*>(cast(o));
    if constexpr (sizeof...(A) == 0) {
      (void)arg;
      (self->*method)();
    } else {
      (self->*method)(detail::ArgAs<A...>(arg));
    }
  };
  // Bases are added first, so a name declared again in a subclass replaces the base's entry in
  // place instead of standing beside it.
  for (auto& e : out_)
    if (e.name == m.name) { e = std::move(m); return; }  // a subclass overrides its base's entry
  out_.push_back(std::move(m));
}

namespace detail {
/// Whether T (or a base below `Base`) declares a handler of trigger contacts.
template <class T, class Base>
constexpr bool DeclaresTriggerHandlers() {
  // The type of `&T::f` names the class that declares f: if neither T nor a class between declares
  // it, that is Base itself and the types are equal. These hooks can't be overloaded, because
  // decltype couldn't choose between the versions.
  return !std::is_same_v<decltype(&T::OnTriggerEnter2D), decltype(&Base::OnTriggerEnter2D)> ||
         !std::is_same_v<decltype(&T::OnTriggerExit2D), decltype(&Base::OnTriggerExit2D)>;
}

// The class that declares the hook taking no arguments (a type may add overloads with some).
template <class C>
constexpr const C* HookDeclaredIn(void (C::*)()) {
  // Just the return type matters; the call is used inside decltype and isn't run.
  return nullptr;
}
template <class T, class Base>
constexpr bool DeclaresUpdate() {
  // If T declares Update() the type is `const T*`, if a class between does it is that class, and
  // otherwise it equals `const Base*`.
  return !std::is_same_v<decltype(HookDeclaredIn(&T::Update)), const Base*>;
}
template <class T, class Base>
constexpr bool DeclaresLateUpdate() {
  return !std::is_same_v<decltype(HookDeclaredIn(&T::LateUpdate)), const Base*>;
}

template <class T>
TypeInfo& MutableTypeOf() {
  // Built on the first call, whether from a registration or from TypeOf, so the start-up order of
  // source files doesn't matter. It is not deleted, so pointers kept by the registry stay valid.
  // Building only stores closures; nested record types are looked up when those run, so a record
  // may contain pointers to its own type.
  static TypeInfo* info = [] {
    auto* t = new TypeInfo();
    Builder<T>::Build(*t);
    if constexpr (std::is_base_of_v<Component, T>) {
      // `base` must have been a Component* when it became void*; passing a pointer to a derived
      // class could give a wrong address, since the cast down may shift it.
      t->self = [](void* base) -> void* { return static_cast<T*>(static_cast<Component*>(base)); };
      t->hearsTriggers = DeclaresTriggerHandlers<T, Component>();
      t->updates = DeclaresUpdate<T, Component>();
      t->lateUpdates = DeclaresLateUpdate<T, Component>();
      // Stays empty for abstract types and for those without a default constructor, so test it
      // before calling.
      if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) t->newComponent = [] { return static_cast<Component*>(new T()); };
    } else if constexpr (std::is_base_of_v<Asset, T>) {
      t->self = [](void* base) -> void* { return static_cast<T*>(static_cast<Asset*>(base)); };
      if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) t->newAsset = [] { return std::shared_ptr<Asset>(std::make_shared<T>()); };
    } else {
      // Records have no polymorphic base; the pointer already is one to the record.
      t->self = [](void* p) -> void* { return p; };
    }
    return t;
  }();
  return *info;
}
template <class T>
bool RegisterComponent(int order) {
  auto& t = MutableTypeOf<T>();
  // Until registration runs the order is 0, which is also what the macro passes when none is
  // given.
  t.executionOrder = order;
  TypeRegistry::Get().AddComponent(&t);
  // The result exists so that the macro can initialise a static variable with this call and so run
  // it at start-up.
  return true;
}
template <class T>
bool RegisterAsset() {
  TypeRegistry::Get().AddAsset(&MutableTypeOf<T>());
  return true;
}
}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  return detail::MutableTypeOf<T>();
}

}  // namespace engine
