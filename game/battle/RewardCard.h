#pragma once
/// A card of the victory panel (FightMgr.simpleCard's clones): one reward's picture and name.
/// Implemented by the cards, which sit above the battle.
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

class RewardCard {
 public:
  virtual ~RewardCard() = default;
  virtual void ShowReward(const std::shared_ptr<engine::Sprite>& img, const std::string& text) = 0;
};
