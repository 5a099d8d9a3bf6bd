#pragma once
/// A plain picture-and-name card: the victory panel lists its rewards with these.
#include <string>

#include "engine/Component.h"
#include "game/battle/RewardCard.h"

namespace engine {
class Image;
class Text;
}

class SimpleCardCo : public engine::Component, public RewardCard {
  LH_COMPONENT(SimpleCardCo)
 public:
  engine::Ref<engine::Image> Img;
  engine::Ref<engine::Text> nameText;
  std::string cardType;  ///< authored; the code does not set it

  static void Fields(engine::FieldList<SimpleCardCo>& f);
  void ShowReward(const std::shared_ptr<engine::Sprite>& img, const std::string& text) override;
};
