// Plain records to and from JSON through their declared fields.
#include <gtest/gtest.h>

#include "engine/Records.h"

using namespace engine;

namespace {

// Checks that a struct which lists its members in Fields can be written to JSON and read back, and
// that faulty input yields a list of problem texts while the good fields are still filled in.
// Purse is the record under test.
struct Purse {
  LH_RECORD(Purse)
  std::string owner;
  int coin = 0;
  std::vector<int> levels;
  static void Fields(FieldList<Purse>& f) {
    f("owner", &Purse::owner);
    f("coin", &Purse::coin);
    f("levels", &Purse::levels).Optional();
  }
};

TEST(Records, RoundTripKeepsEveryField) {
  Purse p{"ann", 100000, {1, 2}};
  OJson j = RecordToJson(p);
  // Compared as text, so the keys must come out in the order in which Fields declares them.
  EXPECT_EQ(j.dump(), R"({"owner":"ann","coin":100000,"levels":[1,2]})");
  Purse back;
  EXPECT_TRUE(RecordFromJson(back, Json::parse(j.dump()), "save.qsv", "player").empty());
  EXPECT_EQ(back.owner, "ann");
  EXPECT_EQ(back.coin, 100000);
  EXPECT_EQ(back.levels, (std::vector<int>{1, 2}));
}

TEST(Records, ProblemsNameFileObjectAndField) {
  Purse p;
  auto problems = RecordFromJson(p, Json::parse(R"({"owner":"bo","gold":3})"), "save.qsv", "player");
  // coin is absent and gold is not declared, one problem each. levels is absent too, but it is
  // Optional and adds none.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0], "save.qsv: player: coin: missing");
  EXPECT_EQ(problems[1], "save.qsv: player: gold: unknown field");
  EXPECT_EQ(p.owner, "bo") << "what read well is kept";
  EXPECT_TRUE(RecordFromJson(p, Json::parse(R"({"owner":"bo"})"), "f", "o", false).empty())
      << "not strict: a missing field is no problem";
}

}  // namespace
