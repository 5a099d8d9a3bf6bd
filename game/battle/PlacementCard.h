#pragma once
/// A card that starts a placement on the lane (FightMgr._roleCard). The battle tells it when its
/// unit is placed, without knowing the card's kind: the cards sit above the battle.
class PlacementCard {
 public:
  virtual ~PlacementCard() = default;
  /// The held unit was placed; `cooldown` is the character's card cooldown in seconds.
  virtual void OnPlaced(float cooldown) = 0;
};
