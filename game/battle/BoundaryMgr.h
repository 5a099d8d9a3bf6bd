#pragma once
/// The field's boundary: a friendly unit leaving the field is removed at once; enemies pass.
#include "engine/Component.h"
#include "engine/Object.h"

class BoundaryMgr : public engine::Component {
  LH_COMPONENT(BoundaryMgr)
 public:
  static inline engine::Ref<BoundaryMgr> Instance;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
