#pragma once
/// The two sides of the lane battle, by the tag their units carry (also the name of the side's
/// team list): the player's side stands on the left and faces right, the enemies come from the
/// right. Units, projectiles and summons tell friend from foe through these.
#include <string>

namespace TeamSide {

inline const std::string kPlayer = "team1";
inline const std::string kEnemy = "team2";

/// Whether the tag is one of the two sides.
inline bool IsSide(const std::string& tag) { return tag == kPlayer || tag == kEnemy; }

/// The other side's tag; empty for a tag of neither side.
inline std::string OpponentTag(const std::string& tag) {
  if (tag == kPlayer) return kEnemy;
  if (tag == kEnemy) return kPlayer;
  return {};
}

/// Whether something tagged `other` is a foe of a unit tagged `tag` (never for a tag of neither side).
inline bool IsEnemyOf(const std::string& other, const std::string& tag) {
  return IsSide(tag) && other == OpponentTag(tag);
}

/// The side's direction along x: +1 for the player's, -1 for the enemies', 0 for neither.
inline int Facing(const std::string& tag) { return tag == kPlayer ? 1 : tag == kEnemy ? -1 : 0; }

}  // namespace TeamSide
