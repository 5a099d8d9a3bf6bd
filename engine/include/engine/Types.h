#pragma once
/// Run-time type information: one declaration per field and per named method of a type. The field
/// table drives loading from JSON, cloning and dumping; the method table drives delayed calls,
/// messages, animation events, host callbacks and the method calls bound to UI controls.
///
/// A type opts in with LH_RECORD / LH_COMPONENT / LH_ASSET in its body and, optionally,
///   static void Fields(engine::FieldList<T>& f) { f("hp", &T::hp); ... }
///   static void Methods(engine::MethodList<T>& m) { m("ReleaseSkill", &T::ReleaseSkill); }
/// A component or asset names its base (`LH_COMPONENT(Derived, Base)`); the base's fields and
/// methods come first automatically.
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Json.h"

namespace engine {

class GameObject;
class Component;
class Asset;
class AssetStore;
class Object;
struct LoadCtx;
struct CloneCtx;
struct DumpCtx;

/// One declared field, type-erased. `obj` is a pointer to the registered type itself.
struct FieldInfo {
  std::string name;
  bool optional = false;  ///< may be left out of authored content
  bool dumpOnly = false;  ///< computed for dumps; never loaded or cloned
  std::function<void(void* obj, const Json& j, LoadCtx& c)> load;
  std::function<OJson(const void* obj, DumpCtx& c)> dump;
  std::function<void(void* dst, const void* src, CloneCtx& c)> clone;
  FieldInfo& Optional() { optional = true; return *this; }
};

/// The argument of a call by name: none, a number, a flag, a text or an object.
struct MethodArg {
  enum class Kind { None, Int, Float, Bool, String, Object };
  Kind kind = Kind::None;
  int i = 0;
  float f = 0;
  bool b = false;
  std::string s;
  GameObject* obj = nullptr;

  static MethodArg Int(int v) { MethodArg a; a.kind = Kind::Int; a.i = v; a.f = float(v); return a; }
  static MethodArg Float(float v) { MethodArg a; a.kind = Kind::Float; a.f = v; a.i = int(v); return a; }
  static MethodArg Bool(bool v) { MethodArg a; a.kind = Kind::Bool; a.b = v; a.i = v; return a; }
  static MethodArg String(std::string v) { MethodArg a; a.kind = Kind::String; a.s = std::move(v); return a; }
  static MethodArg Of(GameObject* o) { MethodArg a; a.kind = Kind::Object; a.obj = o; return a; }
};

struct MethodInfo {
  std::string name;
  std::function<void(void* obj, const MethodArg& arg)> call;
};

struct TypeInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  int executionOrder = 0;  ///< components: lower runs first in each frame phase
  /// Components: the type handles trigger contacts (OnTriggerEnter2D / OnTriggerExit2D), so the
  /// physics follows the contacts of its object.
  bool hearsTriggers = false;
  /// Components: the type overrides Update, LateUpdate; each pass of the frame loop visits only
  /// the components whose type overrides its hook.
  bool updates = false;
  bool lateUpdates = false;
  /// From the polymorphic base (Component* or Asset*) to the registered type, for field access.
  void* (*self)(void* base) = nullptr;
  /// Components: a new default instance (null for abstract types).
  std::function<Component*()> newComponent;
  /// Assets: a new default instance.
  std::function<std::shared_ptr<Asset>()> newAsset;

  const FieldInfo* FindField(const std::string& n) const;
  const MethodInfo* FindMethod(const std::string& n) const;
};

template <class T>
class FieldList {
 public:
  using Cast = T* (*)(void*);
  FieldList(std::vector<FieldInfo>& out, std::function<T*(void*)> cast) : out_(out), cast_(std::move(cast)) {}

  /// Declares a field by its content name.
  template <class C, class M>
  FieldInfo& operator()(const char* name, M C::*member);
  /// Declares a field the type keeps behind accessors: loading and cloning write it through
  /// `set`, so what the type keeps beside the value stays true.
  template <class C, class V>
  FieldInfo& operator()(const char* name, const V& (C::*get)() const, void (C::*set)(V));

  /// A read-only value shown in dumps only (e.g. a computed state).
  template <class F>
  FieldInfo& Dumped(const char* name, F getter);

  template <class B>
  FieldList<B> As() {
    auto c = cast_;
    return FieldList<B>(out_, [c](void* p) -> B* { return static_cast<B*>(c(p)); });
  }

 private:
  std::vector<FieldInfo>& out_;
  std::function<T*(void*)> cast_;
};

template <class T>
class MethodList {
 public:
  MethodList(std::vector<MethodInfo>& out, std::function<T*(void*)> cast) : out_(out), cast_(std::move(cast)) {}

  /// Declares a method callable by name; takes no argument or one of int, float, bool, string,
  /// GameObject* or a component pointer.
  template <class C, class... A>
  void operator()(const char* name, void (C::*method)(A...));

  template <class B>
  MethodList<B> As() {
    auto c = cast_;
    return MethodList<B>(out_, [c](void* p) -> B* { return static_cast<B*>(c(p)); });
  }

 private:
  std::vector<MethodInfo>& out_;
  std::function<T*(void*)> cast_;
};

template <class T>
const TypeInfo& TypeOf();

/// Every component and asset type known by name (filled by LH_REGISTER_* at start-up).
class TypeRegistry {
 public:
  static TypeRegistry& Get();
  void AddComponent(const TypeInfo* t);
  void AddAsset(const TypeInfo* t);
  const TypeInfo* FindComponent(const std::string& name) const;
  const TypeInfo* FindAsset(const std::string& name) const;
  const std::vector<const TypeInfo*>& components() const { return components_; }
  const std::vector<const TypeInfo*>& assets() const { return assets_; }

 private:
  std::vector<const TypeInfo*> components_;
  std::vector<const TypeInfo*> assets_;
  // The first registered of each name, as a walk of the lists finds it; loads ask per component.
  std::unordered_map<std::string, const TypeInfo*> componentByName_;
  std::unordered_map<std::string, const TypeInfo*> assetByName_;
};

namespace detail {
template <class T>
TypeInfo& MutableTypeOf();
template <class T>
bool RegisterComponent(int order);
template <class T>
bool RegisterAsset();
}  // namespace detail

}  // namespace engine

/// In the body of a plain record.
#define LH_RECORD(T) \
 public:             \
  static constexpr const char* kTypeName = #T;

/// In the body of a component (optionally naming its registered base component).
#define LH_COMPONENT(T, ...)                                  \
 public:                                                      \
  static constexpr const char* kTypeName = #T;                \
  using LhSuper = ::engine::detail::SuperOr<__VA_ARGS__>;     \
  const ::engine::TypeInfo& Type() const override { return ::engine::TypeOf<T>(); }

/// In the body of a configuration asset (optionally naming its registered base asset).
#define LH_ASSET(T, ...)                                      \
 public:                                                      \
  static constexpr const char* kTypeName = #T;                \
  using LhSuper = ::engine::detail::SuperOr<__VA_ARGS__>;     \
  const ::engine::TypeInfo& Type() const override { return ::engine::TypeOf<T>(); }

#define LH_CONCAT_INNER(a, b) a##b
#define LH_CONCAT(a, b) LH_CONCAT_INNER(a, b)
/// In one .cpp file: makes the component known by name; an optional execution order (lower first).
#define LH_REGISTER_COMPONENT(T, ...) \
  static const bool LH_CONCAT(lhRegistered_, __COUNTER__) = ::engine::detail::RegisterComponent<T>(0 __VA_OPT__(+) __VA_ARGS__)
/// In one .cpp file: makes the asset type known by name.
#define LH_REGISTER_ASSET(T) \
  static const bool LH_CONCAT(lhRegistered_, __COUNTER__) = ::engine::detail::RegisterAsset<T>()

#include "engine/TypesImpl.h"
