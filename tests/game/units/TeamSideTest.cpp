// The two sides: who fights whom and which way each faces.
#include <gtest/gtest.h>

#include "game/units/TeamSide.h"

// Checks the TeamSide rules on plain tag strings, with a table for each tag's opponent and facing
// and direct calls for pairs of tags.
TEST(TeamSide, OpponentsAndFacing) {
  struct Case {
    std::string tag, opponent;
    int facing;
  };
  for (const Case& c : std::vector<Case>{{"team1", "team2", 1}, {"team2", "team1", -1}, {"", "", 0}, {"Untagged", "", 0}}) {
    EXPECT_EQ(TeamSide::OpponentTag(c.tag), c.opponent) << c.tag;
    EXPECT_EQ(TeamSide::Facing(c.tag), c.facing) << c.tag;
    // Facing 0 means neither side, so the facing column also gives the expected IsSide.
    EXPECT_EQ(TeamSide::IsSide(c.tag), c.facing != 0) << c.tag;
  }
  EXPECT_TRUE(TeamSide::IsEnemyOf("team2", "team1"));
  EXPECT_FALSE(TeamSide::IsEnemyOf("team1", "team1"));
  EXPECT_FALSE(TeamSide::IsEnemyOf("", "Untagged")) << "a tag of neither side has no foes";
}
