// Choosing a hand and placing from the card bar, played through the pointer on the battle scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/Session.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

/// Every object of a scene dump below `prefix` that carries `component`, in scene order.
std::vector<json> CardsUnder(const json& scene, const std::string& prefix, const std::string& component) {
  // rfind with position 0 matches only at the start of the path, so it acts as a prefix test.
  // Scene order is kept, which lets the tests compare the order of cards as well as their names.
  std::vector<json> out;
  for (auto& o : scene["objects"])
    if (o["path"].get<std::string>().rfind(prefix, 0) == 0 && o["components"].contains(component)) out.push_back(o);
  return out;
}

// Expects cards that carry the component, as CardsUnder returns them when asked for the same one.
std::vector<std::string> Names(const std::vector<json>& cards, const std::string& component) {
  std::vector<std::string> out;
  for (auto& c : cards) out.push_back(c["components"][component]["roleName"]);
  return out;
}

// Gives null when the object is missing, and also when it exists without the component, so callers
// can test both with is_null().
json Comp(const json& scene, const std::string& path, const std::string& component) {
  json o = testsupport::FindObject(scene, path);
  return o.is_null() ? json() : o["components"][component];
}

using testsupport::BarCard;
using testsupport::Food;
using testsupport::Mgr;

// The prefixes end in a slash, so the container itself does not match, only what lies below it.
const std::string kGrid = "CardCanvas/SelectCardScreen/PlayerGrid/";
const std::string kEnemies = "CardCanvas/SelectCardScreen/EnemyGrid/";
const std::string kBar = "CardCanvas/CardBar/";
const json kGreen = {0, 1, 0, 1};
const json kWhite = {1, 1, 1, 1};

std::vector<std::string> Hand(const json& scene) { return Mgr(scene, "UIMgr")["hand"]; }

// Returns the first card of that name below the given grid, or null if there is none. The grid
// must be named because the same character can matter in the player's grid and in the enemy
// preview.
json ChooseCardOf(const json& scene, const std::string& grid, const std::string& name) {
  for (auto& c : CardsUnder(scene, grid, "RoleChooseCardCo"))
    if (c["components"]["RoleChooseCardCo"]["roleName"] == name) return c;
  return nullptr;
}

TEST(CardSession, ChoosingTakingOutAndStartingTheBattle) {
  auto r = testsupport::RunSession(testsupport::ScriptPath("cards_choose_hand.json"), testsupport::TempDir("choose"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  // One dump for each stage: the open screen, a card chosen twice, the swap, the started battle,
  // and a click on the bar after the start.
  ASSERT_EQ(scenes.size(), 5u);

  const json& open = scenes[0];
  EXPECT_TRUE(Hand(open).empty());
  EXPECT_EQ(Names(CardsUnder(open, kGrid, "RoleChooseCardCo"), "RoleChooseCardCo"),
            (std::vector<std::string>{"低阶史莱姆", "兔兔豌豆射手"}));
  EXPECT_EQ(Names(CardsUnder(open, kEnemies, "RoleChooseCardCo"), "RoleChooseCardCo"),
            (std::vector<std::string>{"僵尸"}));
  EXPECT_TRUE(CardsUnder(open, kBar, "RoleCardCo").empty());

  const json& chosenTwice = scenes[1];
  EXPECT_EQ(Hand(chosenTwice), (std::vector<std::string>{"低阶史莱姆"}));
  // The bar is checked beside the hand list, since the two are dumped separately and must agree.
  EXPECT_EQ(Names(CardsUnder(chosenTwice, kBar, "RoleCardCo"), "RoleCardCo"), (std::vector<std::string>{"低阶史莱姆"}));
  EXPECT_EQ(ChooseCardOf(chosenTwice, kGrid, "低阶史莱姆")["components"]["Image"]["color"], kGreen);
  // Pointing at the bar card shows the detail card with the character's base stats.
  json detail = Comp(chosenTwice, "CardCanvas/RoleDetailCard", "RoleDetailCardCo");
  ASSERT_FALSE(detail.is_null()) << "the detail card is shown";
  EXPECT_EQ(Comp(chosenTwice, "CardCanvas/RoleDetailCard/roleName", "Text")["text"], "低阶史莱姆");
  EXPECT_FALSE(Comp(chosenTwice, "CardCanvas/RoleDetailCard/roleHp", "Text")["text"].get<std::string>().empty());

  const json& swapped = scenes[2];
  EXPECT_EQ(Hand(swapped), (std::vector<std::string>{"兔兔豌豆射手"}));
  EXPECT_EQ(Names(CardsUnder(swapped, kBar, "RoleCardCo"), "RoleCardCo"), (std::vector<std::string>{"兔兔豌豆射手"}));
  // Once out of the hand, the slime's grid card goes back from green to white.
  EXPECT_EQ(ChooseCardOf(swapped, kGrid, "低阶史莱姆")["components"]["Image"]["color"], kWhite);

  const json& started = scenes[3];
  EXPECT_EQ(Mgr(started, "GameMgr")["isGameStarted"], true);
  EXPECT_TRUE(testsupport::FindObject(started, "CardCanvas/SelectCardScreen").is_null()) << "the screen is closed";
  // The slime was taken out and chosen again, so it now stands behind the bunny: the hand keeps
  // the order of choosing.
  EXPECT_EQ(Hand(started), (std::vector<std::string>{"兔兔豌豆射手", "低阶史莱姆"}));

  EXPECT_EQ(Hand(scenes[4]), Hand(started)) << "a click on a bar card after the start takes nothing out";
}

/// A copy of the shipped content whose level 0 carries the given rules.
std::string ContentWithLevelRules(const json& rules) {
  std::string dir = testsupport::ShippedContentCopy("content");
  std::string level = dir + "/Level/Conf/level0.json";
  json j = json::parse(std::ifstream(level));
  // update() replaces whole top-level keys and leaves the rest of the level as shipped, so a rule
  // given here takes the place of any list of the same name.
  j.update(rules);
  // The temporary stream is closed at the end of this statement, so the file is complete before a
  // session reads it.
  std::ofstream(level) << j.dump();
  return dir;
}

// Each case runs one session on its own changed copy of the content and reads two dumps: the
// screen as it opens, then the hand after the clicks. In the first case the mandatory zombie leads
// the hand and the banned bunny is shown but never joins. In the second the zombie is allowed, yet
// the player's grid offers only the slime. In the third the grid is empty and the hand is filled
// by the rule alone.
TEST(CardSession, TheLevelsRulesShapeTheHand) {
  struct Case {
    const char* what;
    json rules;
    std::vector<std::string> grid;  ///< the player's grid
    std::vector<std::string> hand;  ///< after choosing every card of the grid (and trying to take a mandatory one out)
    // Empty means that the tip is not checked for this case.
    std::string tip;
  } cases[] = {
      {"mandatory and banned", {{"mustUseRoleList", {"Role/FightRole/Prefab/Zombie/conf"}}, {"banRoleList", {"Role/FightRole/Prefab/PeaBunny/conf"}}},
       {"低阶史莱姆", "兔兔豌豆射手"}, {"僵尸", "低阶史莱姆"}, ""},
      {"only these", {{"onlyCanChooseRoleList", {"Role/FightRole/Prefab/LowSlime/conf", "Role/FightRole/Prefab/Zombie/conf"}}}, {"低阶史莱姆"}, {"低阶史莱姆"},
       "这关只能用这些角色哦"},
      {"no choosing", {{"chooseRoleDisable", true}, {"mustUseRoleList", {"Role/FightRole/Prefab/LowSlime/conf"}}}, {}, {"低阶史莱姆"},
       "这关不能自己选哦"},
  };
  for (auto& c : cases) {
    // The selection screen, the hand and the tips are all the cases read.
    const std::string dump = R"({"dump": "scene", "under": ["CardCanvas", "UIMgr", "Canvas/TipsUI"]})";
    std::string steps = R"([{"load": "FightScene1"}, {"frames": 3}, )" + dump;
    // Each card shown is clicked in grid order, the banned one included, which must then be absent
    // from the hand.
    for (auto& name : c.grid) steps += R"(, {"choose": ")" + name + R"("})";
    // Only the first case has the zombie at the front of its hand. front() needs a hand that is
    // not empty, so a new case must expect at least one character.
    if (c.hand.front() == "僵尸") steps += R"(, {"unchoose": "僵尸"})";  // mandatory: stays
    steps += R"(, {"frames": 2}, )" + dump + "]";
    auto r = testsupport::RunSession(steps, testsupport::TempDir("rules"), {"--content", ContentWithLevelRules(c.rules)});
    ASSERT_EQ(r.exitCode, 0) << c.what << ": " << r.err;
    auto scenes = r.Dumps("scene");
    ASSERT_EQ(scenes.size(), 2u) << c.what;
    // Read from the first dump, before any click, so it shows what the level's rules offer.
    EXPECT_EQ(Names(CardsUnder(scenes[0], kGrid, "RoleChooseCardCo"), "RoleChooseCardCo"), c.grid) << c.what;
    EXPECT_EQ(Names(CardsUnder(scenes[0], kEnemies, "RoleChooseCardCo"), "RoleChooseCardCo"),
              (std::vector<std::string>{"僵尸"}))
        << c.what << ": the enemy grid is always filled";
    EXPECT_EQ(Hand(scenes[1]), c.hand) << c.what;
    if (!c.tip.empty()) {
      // The tip is read from the first dump too: it must be up when the screen opens, without the
      // player trying to choose.
      json tips = Comp(scenes[0], "Canvas/TipsUI/TipsDialog/TipsText", "Text");
      EXPECT_EQ(tips["text"], c.tip) << c.what;
    }
  }
  // The banned card shows its overlay and ignores the click; the mandatory zombie colours the
  // enemy preview green.
  auto r = testsupport::RunSession(
      R"([{"load": "FightScene1"}, {"frames": 3}, {"choose": "兔兔豌豆射手"}, {"frames": 2},
          {"dump": "scene", "under": ["CardCanvas", "UIMgr"]}])",
      testsupport::TempDir("ban"),
      {"--content", ContentWithLevelRules({{"mustUseRoleList", {"Role/FightRole/Prefab/Zombie/conf"}}, {"banRoleList", {"Role/FightRole/Prefab/PeaBunny/conf"}}})});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  json scene = r.Dumps("scene").at(0);
  json banned = ChooseCardOf(scene, kGrid, "兔兔豌豆射手");
  EXPECT_EQ(banned["components"]["RoleChooseCardCo"]["isBan"], true);
  EXPECT_EQ(banned["components"]["RoleChooseCardCo"]["canSelect"], false);
  EXPECT_FALSE(testsupport::FindObject(scene, banned["path"].get<std::string>() + "/Ban").is_null());
  // The bunny was clicked, yet the hand holds only the mandatory zombie.
  EXPECT_EQ(Hand(scene), (std::vector<std::string>{"僵尸"}));
  EXPECT_EQ(ChooseCardOf(scene, kEnemies, "僵尸")["components"]["Image"]["color"], kGreen);
  EXPECT_TRUE(CardsUnder(scene, kBar, "RoleCardCo")[0]["components"]["RoleCardCo"]["cantUnSelect"]);
}

}  // namespace

namespace {

/// Units of the player's side standing in the scene.
int PlacedPlayerUnits(const json& scene) {
  // The tag alone is not enough: an object also needs the RoleAbCo component to count as a unit.
  int n = 0;
  for (auto& o : scene["objects"])
    if (o["tag"] == "team1" && o["components"].contains("RoleAbCo")) ++n;
  return n;
}


TEST(CardSession, PlacingOnValidAndInvalidCells) {
  auto r = testsupport::RunSession(testsupport::ScriptPath("cards_place.json"), testsupport::TempDir("place"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto s = r.Dumps("scene");
  ASSERT_EQ(s.size(), 6u);
  // The stock before any placement; later dumps are compared with it or with the one after the
  // first placement.
  const float food = Food(s[0]);
  EXPECT_EQ(PlacedPlayerUnits(s[0]), 0);
  EXPECT_EQ(BarCard(s[0], "低阶史莱姆")["canPlace"], true);

  // A free grass cell: the slime stands there, its price is paid and its card cools down.
  EXPECT_EQ(PlacedPlayerUnits(s[1]), 1);
  // Only a drop is checked, not the amount, so the test does not depend on the slime's shipped
  // price.
  EXPECT_LT(Food(s[1]), food);
  EXPECT_GT(BarCard(s[1], "低阶史莱姆")["cd"].get<float>(), 0);
  EXPECT_EQ(BarCard(s[1], "低阶史莱姆")["canPlace"], false) << "cooling down";

  // Each of these attempts must leave the scene as the first placement left it: one unit, the same
  // food and no hold in progress.
  struct Refused {
    int dump;
    const char* what;
  } refused[] = {{2, "an occupied cell"}, {3, "off the grid"}, {4, "cancelled with the secondary button"}};
  for (auto& c : refused) {
    EXPECT_EQ(PlacedPlayerUnits(s[c.dump]), 1) << c.what;
    EXPECT_EQ(Food(s[c.dump]), Food(s[1])) << c.what;
    EXPECT_EQ(Mgr(s[c.dump], "FightMgr")["isPlacing"], false) << c.what;
    // The bunny's card is read here because the slime's own cooldown was started by the successful
    // placement.
    EXPECT_LE(BarCard(s[c.dump], "兔兔豌豆射手")["cd"].get<float>(), 0) << c.what << ": no cooldown";
  }

  EXPECT_EQ(PlacedPlayerUnits(s[5]), 2) << "the same card still places on a free cell";
  // Compared with the stock after the first placement, so this drop is the price of the second
  // unit alone.
  EXPECT_LT(Food(s[5]), Food(s[1]));
}

}  // namespace

namespace {

TEST(CardSession, AWaterCellRefusesALandFighter) {
  std::string content = testsupport::ShippedContentCopy("pond");
  // Overwrites the whole file in the copied content, so that the session opens level1 in place of
  // the usual level.
  std::ofstream(content + "/Main/LocalData.json") << R"({"type": "LocalDataConf", "levelConf": "Level/Conf/level1"})";
  // The same card is tried on [3, 1] and then on [3, 0] a few frames later. The second try can
  // only succeed if the refused one started no cooldown.
  auto r = testsupport::RunSession(R"([{"load": "FightScene1"}, {"frames": 3}, {"choose": "低阶史莱姆"},
      {"startBattle": true}, {"frames": 2},
      {"place": {"role": "低阶史莱姆", "cell": [3, 1]}}, {"frames": 3}, {"dump": "scene"},
      {"place": {"role": "低阶史莱姆", "cell": [3, 0]}}, {"frames": 3}, {"dump": "scene"}])",
                                   testsupport::TempDir("pondrun"), {"--content", content});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto s = r.Dumps("scene");
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(PlacedPlayerUnits(s[0]), 0) << "water is not a slime's ground";
  EXPECT_EQ(PlacedPlayerUnits(s[1]), 1) << "the grass beside the pond is";
}

}  // namespace

namespace {

// A saved character the content no longer has is left out of the grid; the others are sorted.
TEST(CardSession, ASavedNameWithoutConfigurationIsLeftOut) {
  std::string data = testsupport::TempDir("unknown");
  // An output stream does not create missing folders, so the save's folder must exist before the
  // file is opened.
  fs::create_directories(data + "/Game/Player");
  // The save lists the bunny first and the slime last, with the unknown name between them. The
  // expected grid has them the other way round, so keeping the saved order would fail the test.
  std::ofstream(data + "/Game/Player/Player_0.1.4.qsv") << json{
      {"player",
       {{"playerName", "player"},
        {"roleList", {"兔兔豌豆射手", "已删除的角色", "低阶史莱姆"}},
        {"buildList", json::array()},
        {"simRoleList", json::array()},
        {"coin", 0},
        {"finishedLevelIdList", json::array()},
        {"unlockLevelIdList", {0}}}}}.dump();
  // The prepared folder is passed as the session's data folder, so the save must be written before
  // this call.
  auto r = testsupport::RunSession(R"([{"load": "FightScene1"}, {"frames": 3}, {"dump": "scene"}])", data);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  json scene = r.Dumps("scene").at(0);
  EXPECT_EQ(Names(CardsUnder(scene, kGrid, "RoleChooseCardCo"), "RoleChooseCardCo"),
            (std::vector<std::string>{"低阶史莱姆", "兔兔豌豆射手"}))
      << "the slime costs less food than the bunny, so it comes first";
}

}  // namespace
