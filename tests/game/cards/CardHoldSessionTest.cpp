// The middle of a placement gesture, read between the press, the moves and the release.
#include <gtest/gtest.h>

#include "support/Session.h"

namespace {

using nlohmann::json;

using testsupport::BarCard;
using testsupport::Food;
using testsupport::Mgr;

/// The units under the unit anchor (held clones included), as dumped.
std::vector<json> Units(const json& scene) {
  std::vector<json> out;
  const std::string anchor = "GameMgr/roleGo/";
  for (auto& o : scene["objects"]) {
    std::string path = o["path"];
    if (path.rfind(anchor, 0) == 0 && path.find('/', anchor.size()) == std::string::npos) out.push_back(o);
  }
  return out;
}

/// Paths of the lit cell highlights, green or red.
std::vector<std::string> Lit(const json& scene) {
  std::vector<std::string> out;
  for (auto& o : scene["objects"]) {
    std::string path = o["path"];
    if (path.ends_with("/greenBottom") || path.ends_with("/redBottom")) out.push_back(path);
  }
  return out;
}


TEST(CardHoldSession, TheHeldCloneHighlightsAndStockBetweenPressAndRelease) {
  auto r = testsupport::RunSession(testsupport::ScriptPath("cards_hold.json"), testsupport::TempDir("hold"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto s = r.Dumps("scene");
  ASSERT_EQ(s.size(), 8u);
  const float food = Food(s[0]);
  const std::string slime = "低阶史莱姆", bunny = "兔兔豌豆射手";

  // Pressed but not yet moved past the drag threshold: nothing is held.
  EXPECT_EQ(Mgr(s[1], "FightMgr")["isPlacing"], false);
  EXPECT_TRUE(Units(s[1]).empty());

  // Held over a free cell: one clone stands on the cell, which lights green; nothing is paid yet.
  json over = Mgr(s[2], "FightMgr");
  EXPECT_EQ(over["isPlacing"], true);
  EXPECT_EQ(over["canPlace"], true);
  ASSERT_EQ(Units(s[2]).size(), 1u);
  json held = Units(s[2])[0];
  EXPECT_EQ(over["_role"], held["path"]);
  EXPECT_EQ(held["pos"], over["gridList"][0]["pos"]) << "the clone follows the pointer's ground point";
  EXPECT_EQ(Lit(s[2]), (std::vector<std::string>{"LaneBattle/GridGo/row2/cell1/greenBottom"}));
  EXPECT_EQ(BarCard(s[2], slime)["isDragging"], true);
  EXPECT_EQ(Food(s[2]), food);

  // Off the grid the clone still follows, no cell is lit and the spot is refused.
  json off = Mgr(s[3], "FightMgr");
  EXPECT_EQ(off["isPlacing"], true);
  EXPECT_EQ(off["canPlace"], false);
  ASSERT_EQ(Units(s[3]).size(), 1u);
  EXPECT_NE(Units(s[3])[0]["pos"], held["pos"]);
  EXPECT_TRUE(Lit(s[3]).empty());

  // The secondary button pressed over the second card drops the clone and selects nothing; the
  // held card stays in its drag until the primary release, which then places nothing.
  EXPECT_EQ(Mgr(s[4], "FightMgr")["isPlacing"], false);
  EXPECT_TRUE(Mgr(s[4], "FightMgr")["_roleAbConf"].is_null());
  EXPECT_TRUE(Units(s[4]).empty());
  EXPECT_TRUE(Lit(s[4]).empty());
  EXPECT_EQ(BarCard(s[4], slime)["isDragging"], true);
  EXPECT_EQ(BarCard(s[4], bunny)["isDragging"], false);
  EXPECT_TRUE(Units(s[5]).empty());
  EXPECT_EQ(BarCard(s[5], slime)["isDragging"], false);
  EXPECT_EQ(Food(s[5]), food) << "a cancelled hold costs nothing";
  EXPECT_LE(BarCard(s[5], slime)["cd"].get<float>(), 0) << "nor starts the cooldown";

  // A second hold lights only the cell now under it; the price is taken on release.
  EXPECT_EQ(Lit(s[6]), (std::vector<std::string>{"LaneBattle/GridGo/row2/cell2/greenBottom"}));
  EXPECT_EQ(Food(s[6]), food);
  ASSERT_EQ(Units(s[7]).size(), 1u);
  EXPECT_EQ(Units(s[7])[0]["tag"], "team1");
  EXPECT_LT(Food(s[7]), food);
  EXPECT_TRUE(Lit(s[7]).empty());
  EXPECT_GT(BarCard(s[7], slime)["cd"].get<float>(), 0);
}

TEST(CardHoldSession, GestureStepsRefuseWhatCannotBeDone) {
  struct Case {
    const char* what;
    const char* steps;  ///< after loading the battle scene (step 0)
    const char* message;
  } cases[] = {
      {"release with nothing pressed", R"({"release": true})", "step 1: the primary button is not down"},
      {"press twice", R"({"press": [0, 0]}, {"press": [0, 0]})", "step 2: the primary button is already down"},
      {"release of the other button", R"({"press": [0, 0]}, {"release": true, "button": "secondary"})",
       "step 2: the secondary button is not down"},
      {"an unknown button", R"({"press": [0, 0], "button": "middle"})", "step 1: button is \"primary\" or \"secondary\""},
      {"a button on another step", R"({"click": [0, 0], "button": "secondary"})",
       "step 1: only press and release take \"button\""},
      {"move without a target", R"({"move": {"frames": 2}})", "step 1: move takes {\"to\": P, \"frames\": N}"},
      {"an unknown named target", R"({"pointer": {"nowhere": 1}})", "step 1: no named target \"nowhere\""},
      {"a card outside the bar", R"({"press": {"card": "僵尸"}})", "step 1: no card of \"僵尸\" in the card bar"},
  };
  for (auto& c : cases) {
    std::string steps = std::string(R"([{"load": "FightScene1"}, )") + c.steps + "]";
    auto r = testsupport::RunSession(steps, testsupport::TempDir("gesture"));
    EXPECT_EQ(r.exitCode, 2) << c.what;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
  }
}

}  // namespace

namespace {

// A choice card that something else is drawn over cannot be clicked by a player: the step says
// what covers it instead of clicking the cover (here the grid is moved under the start control).
TEST(CardHoldSession, ChoosingACoveredCardNamesWhatCoversIt) {
  const std::string content = testsupport::ShippedContentWith(
      "Scenes/FightScene1.json", R"("anchoredPosition": [-420, -40], "sizeDelta": [1532, 636])",
      R"("anchoredPosition": [660, -816], "sizeDelta": [1532, 636])");
  ASSERT_FALSE(content.empty()) << "the selection grid moved on in the battle scene";
  auto r = testsupport::RunSession(R"([{"load": "FightScene1"}, {"frames": 3}, {"choose": "低阶史莱姆"}])",
                                   testsupport::TempDir("covered"), {"--content", content});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("step 2: card \"CardCanvas/SelectCardScreen/PlayerGrid/ChooseCard(Clone)\" is covered by "
                       "\"CardCanvas/SelectCardScreen/StartButton"),
            std::string::npos)
      << r.err;
}

}  // namespace
