#pragma once
/// The two sides of the lane battle, by the tag their units carry (also the name of the side's
/// team list): the player's side stands on the left and faces right, the enemies come from the
/// right. Units, projectiles and summons tell friend from foe through these.
#include <string>
#include <string_view>

namespace TeamSide {

// Compared as fixed literals: every unit asks its side several times a frame, and a compare
// with a string of unknown length is a library call.
inline constexpr std::string_view kPlayerName = "team1";
inline constexpr std::string_view kEnemyName = "team2";
inline const std::string kPlayer{kPlayerName};
inline const std::string kEnemy{kEnemyName};

inline bool IsPlayer(std::string_view tag) { return tag == kPlayerName; }
inline bool IsEnemy(std::string_view tag) { return tag == kEnemyName; }

/// tag == wanted, for a wanted tag known only at run time (a searcher's opponent): the two side
/// tags differ only at their last letter, which is compared first.
inline bool IsTag(const std::string& tag, const std::string& wanted) {
  return tag.size() == wanted.size() && (wanted.empty() || tag.back() == wanted.back()) && tag == wanted;
}

/// Whether the tag is one of the two sides.
inline bool IsSide(const std::string& tag) { return IsPlayer(tag) || IsEnemy(tag); }

/// The other side's tag; empty for a tag of neither side.
inline std::string OpponentTag(const std::string& tag) {
  if (IsPlayer(tag)) return kEnemy;
  if (IsEnemy(tag)) return kPlayer;
  return {};
}

/// Whether something tagged `other` is a foe of a unit tagged `tag` (never for a tag of neither side).
inline bool IsEnemyOf(const std::string& other, const std::string& tag) {
  return IsPlayer(tag) ? IsEnemy(other) : IsEnemy(tag) && IsPlayer(other);
}

/// The side's direction along x: +1 for the player's, -1 for the enemies', 0 for neither.
inline int Facing(const std::string& tag) { return IsPlayer(tag) ? 1 : IsEnemy(tag) ? -1 : 0; }

}  // namespace TeamSide
