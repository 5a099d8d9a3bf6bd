#pragma once
/// A drop card: a one-use character card lying on the battle field outside the card bar. It flies
/// in along an arc, and dragging it places its character for free (no affordability test, no
/// cooldown); a placed card goes back to the object pool, a cancelled one shows again where it lay.
#include <memory>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/PointerEventData.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "game/frame/records/RoleAbConf.h"

class RoleDropCardCo : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
  LH_COMPONENT(RoleDropCardCo)
 public:
  std::shared_ptr<RoleAbConf> roleAbConf;
  engine::Vec3 startPos;  ///< world: where it was created
  engine::Vec3 endPos;    ///< world: where its flight ends and it lies
  engine::Ref<engine::Image> roleImg;  ///< may be absent
  bool isDragging = false;

  static constexpr float kFlyTime = 0.8f;
  static constexpr float kArcHeight = 4.f;  ///< the arc's control point above the start
  static constexpr float kFadeSeconds = 0.5f;

  static void Fields(engine::FieldList<RoleDropCardCo>& f);

  /// Shows the character's picture and makes the card fully visible.
  void Init();
  /// Stops the card's fade where it is and makes it fully visible.
  void FadeInit();
  /// A drag began while the game runs: the card fades and the preview takes its place.
  void Selected();
  /// Every end of a drag: place (and go back to the pool) or cancel (and show again).
  void CardEndDrag();
  /// Flies the card from `from` to `to` along the arc; stands still while the game is paused.
  engine::Routine ParabolaFly(engine::Vec3 from, engine::Vec3 to);
  /// The quadratic Bezier point at `t` with its control point kArcHeight above `start`.
  static engine::Vec3 CalculateParabolaPoint(engine::Vec3 start, engine::Vec3 end, float t);

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

 private:
  engine::Tween fade_;
};
