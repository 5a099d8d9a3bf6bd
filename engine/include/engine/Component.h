#pragma once
/// Behaviour attached to a GameObject. The world calls the hooks in a fixed frame order:
/// Awake and OnEnable when the component first becomes active, Start before its first Update,
/// then Update and LateUpdate each frame (by execution order of the type, then creation order),
/// OnDisable when it stops being active, OnDestroy when it goes away; OnParentChanged whenever
/// the object is re-parented.
#include <cstdint>
#include <string>

#include "engine/Check.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Types.h"

namespace engine {

class Collider2D;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  /// The registered type (set by LH_COMPONENT).
  virtual const TypeInfo& Type() const = 0;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const { return owner_->transform(); }
  const std::string& name() const { return owner_->name; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  /// Inline: the frame loop asks it of every updating component every frame.
  bool isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// Right after the object was re-parented (active or not), before it is activated or
  /// deactivated with its new parent; `worldPlaceKept` as given to SetParent.
  virtual void OnParentChanged(bool /*worldPlaceKept*/) {}
  // Physics contacts with trigger volumes (delivered before Update). The physics keeps contacts
  // only for objects holding a component whose type (declared with LH_COMPONENT) overrides one of
  // these; for the others the handlers would do nothing.
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

  /// Runs `r` as a routine owned by this component: it stops when the component is destroyed
  /// or its object deactivated, or by StopCoroutine / StopAllCoroutines. The first step runs now.
  RoutineId StartCoroutine(Routine r);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  /// Calls the named method (declared in the type's Methods) after `delay` seconds of scaled time.
  void Invoke(const std::string& method, float delay);
  /// Calls it after `delay`, then every `rate` seconds.
  void InvokeRepeating(const std::string& method, float delay, float rate);
  void CancelInvoke(const std::string& method = {});
  bool IsInvoking(const std::string& method = {}) const;
  /// Calls the named method on this component now; false if the type has no such method.
  bool CallMethod(const std::string& method, const MethodArg& arg = {});

  /// Dense number of this object's dynamic type (for lookups by type).
  int castIndex() const { return castIndex_ >= 0 ? castIndex_ : detail::CastIndexOf(*this); }

  /// The object LH_CHECK names when it fails inside this component.
  const GameObject* LhCheckObject() const { return owner_; }

 private:
  friend class GameObject;
  friend class World;
  friend class SceneOrderList;
  friend int detail::CastIndexOf(const Component& c);
  GameObject* owner_ = nullptr;
  mutable int castIndex_ = -1;  ///< dense number of the dynamic type, -1 until asked
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  ///< OnEnable ran and OnDisable has not yet
  bool queuedStart_ = false;    ///< waiting in the world's Start list
  std::uint64_t seq_ = 0;
  // Where this component was last put in the world's Start and Update lists, so that forgetting
  // it does not search them (checked against the list before use).
  std::size_t startSlot_ = 0;
  std::size_t updateSlot_ = 0;
  std::size_t lateUpdateSlot_ = 0;
  std::size_t sceneSlot_ = 0;  ///< 1 + place in the world's scene-order list; 0: not listed
};

}  // namespace engine
