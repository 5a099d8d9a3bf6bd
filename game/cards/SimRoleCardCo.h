#pragma once
/// A worker-kind card on the settlement panel's worker page: pointing at it shows the worker
/// detail card, clicking it asks whether to hire one.
#include <memory>
#include <utility>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/PointerEventData.h"
#include "engine/Text.h"
#include "game/frame/records/SimRoleConf.h"
#include "game/sim/SimCardSlots.h"

class SimRoleCardCo : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerClickHandler,
                      public engine::IEndDragHandler,
                      public SimRoleCardSlot {
  LH_COMPONENT(SimRoleCardCo)
 public:
  std::shared_ptr<SimRoleConf> simRoleConf;  ///< set by the settlement manager
  engine::Ref<engine::Text> roleText;
  engine::Ref<engine::Image> roleImg;
  bool isDragging = false;

  void Start() override;
  void SetSimRoleConf(std::shared_ptr<SimRoleConf> conf) override { simRoleConf = std::move(conf); }

  virtual void CardIn();
  virtual void CardOut();
  /// The hire: when the check passes, the yes/no dialog "是否购买<name>" with the hire as its yes.
  virtual void Selected();

  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  static void Fields(engine::FieldList<SimRoleCardCo>& f);
};
