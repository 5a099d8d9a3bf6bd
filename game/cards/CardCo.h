#pragma once
/// The shared base of the placement cards: the character cards of the card bar and the building
/// cards of the settlement's build bar. It shows the costs, greys the card with `mask` while it
/// cannot be played, shows the cooldown in `CDMask`, and turns pointer events into the virtual
/// steps below, which the two kinds fill in.
#include <vector>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/PointerEventData.h"
#include "game/sim/RoleCardResCostGo.h"

class CardCo : public engine::Component,
               public engine::IPointerEnterHandler,
               public engine::IPointerExitHandler,
               public engine::IPointerClickHandler,
               public engine::IBeginDragHandler,
               public engine::IDragHandler,
               public engine::IEndDragHandler {
  LH_COMPONENT(CardCo)
 public:
  engine::Ref<engine::Image> roleImg;  ///< the card picture; may be absent
  std::vector<RoleCardResCostGo> resCostGoList;  ///< authored entries first, then created ones
  engine::Ref<engine::GameObject> mask;    ///< shown exactly while the card cannot be played
  engine::Ref<engine::GameObject> CDMask;  ///< carries a filled image: remaining cooldown / cooldown
  bool canPlace = false;
  engine::Quat initRotate;  ///< world rotation on the first frame
  engine::Vec3 initPos;     ///< local position on the first frame
  float cd = 0;             ///< seconds of cooldown left; set by the placing manager
  bool isDragging = false;  ///< a drag that began while the game ran is under way

  static void Fields(engine::FieldList<CardCo>& f);

  void Start() override;
  void Update() override;

  /// Shows the picture and the cost entries of the card's configuration.
  virtual void InitData() {}
  /// Whether the card can be played now (affordable and not cooling down).
  virtual bool JudgeCanPlace() { return false; }
  /// Counts the cooldown down and shows it.
  virtual void CalCD() {}
  /// The pointer came over the card: show its detail card.
  virtual void CardIn() {}
  /// The pointer left the card or a drag moved: hide the detail card.
  virtual void CardOut() {}
  /// A drag began: start placing.
  virtual void Selected() {}
  /// A click before the battle: take the card out of the hand.
  virtual void RemoveCard() {}
  /// The drag ended: place or cancel.
  virtual void CardEndDrag() {}
  /// Every running frame of a drag.
  virtual void OnDragVoid() {}

  // Pointer events, the same for every kind of card (primary button only for clicks and drags).
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
};
