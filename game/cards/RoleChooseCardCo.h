#pragma once
/// A card of the selection screen's two grids: the player's characters (clicking adds one to the
/// hand) and the level's enemies (preview only). Pressing either shows the detail card.
#include <memory>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/PointerEventData.h"
#include "engine/Text.h"
#include "game/frame/records/RoleAbConf.h"

class RoleChooseCardCo : public engine::Component,
                         public engine::IPointerClickHandler,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
  LH_COMPONENT(RoleChooseCardCo)
 public:
  engine::Ref<engine::Image> Img;  ///< the portrait
  std::shared_ptr<RoleAbConf> roleAbConf;
  engine::Ref<engine::GameObject> banImg;  ///< the ban overlay
  engine::Ref<engine::Text> nameText;      ///< the character's name; may be absent
  engine::Ref<engine::Text> costText;      ///< the amount of its first cost; may be absent
  engine::Ref<engine::Image> costIcon;     ///< that cost's resource icon; may be absent
  bool isBan = false;
  bool canSelect = false;

  static void Fields(engine::FieldList<RoleChooseCardCo>& f);

  /// Shows the portrait, the name and first cost, the colour and the ban overlay.
  void Init();
  /// Adds the character to the hand (at most 14, each name once).
  void Selected();
  /// The card is pressed: show the detail card.
  void CardIn();
  /// Released: hide the detail card.
  void CardOut();
  /// Green while the hand holds a character of this name, else white.
  void CardColor();

  void OnPointerClick(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
};
