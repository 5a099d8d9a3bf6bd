#pragma once
/// GetComponent<T>() of an object, looked up once and kept while the component lives, for lookups
/// a unit makes every frame. Exact: components are only ever added after an object's others, so
/// the first of a type stays the first until it is destroyed; a component that is gone, belongs
/// to another object, or was missing (one may have been added since) is looked up again.
#include "engine/GameObject.h"
#include "engine/Object.h"

template <class T>
class KeptComponent {
 public:
  // The kept answer is tested where it is asked; the look-up stays out of line.
  T* Of(engine::GameObject* go) {
    if (T* t = kept_.get(); t && &t->gameObject() == go) return t;
    return LookUp(go);
  }

 private:
  [[gnu::noinline]] T* LookUp(engine::GameObject* go) {
    T* t = go ? go->template GetComponent<T>() : nullptr;
    kept_ = t;
    return t;
  }

  engine::Ref<T> kept_;
};
