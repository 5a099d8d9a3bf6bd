// Pasture animals: added from the animal panel, pairing and announcing it, dying of age.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "support/Session.h"
#include "support/Settlement.h"

namespace settlementanimal {

using nlohmann::json;

// Counted from the sheep's arrival, the piglet comes at about 1 s and the first scene is dumped at
// about 7.5 s, when both are past their marryTime of 5. The second log follows at about 12 s and
// the last scene at about 21 s, beyond the sheep's maxAge of 20 but far from the piglet's 60.
TEST(SettlementAnimal, TwoAnimalsPairOnceAndOneDiesAtItsMaximumAge) {
  std::string content = testsupport::SettlementContent(
      "animals", "Level/Conf/settlement21",
      {{"Level/Conf/settlement21", {{"simInitBuildConf", "Build/Init/pastureOnly"}}},
       {"Animal/Conf/Sheep", {{"simAnimal", {{"maxAge", 20}, {"marryTime", 5}}}}},
       {"Animal/Conf/Piglet", {{"simAnimal", {{"maxAge", 60}, {"marryTime", 5}}}}}});
  // The patched level refers to this file by its path, so it has to exist before the session
  // starts.
  std::ofstream(content + "/Build/Init/pastureOnly.json")
      << R"({"type": "SimInitBuildConf", "simBuildConfList": ["Build/Conf/MainHall", "Build/Conf/Pasture"]})";
  // The settlement panel is folded away so that the pasture is never under it.
  std::string steps = "[" + testsupport::SettlementStart() + R"(,
      {"click": "SimMgr/Canvas_Sim_UI/SimPanel/Fold"}, {"wait": 0.6}, {"dump": "log"},
      {"animal": {"pasture": 0, "name": "绵羊"}}, {"wait": 1}, {"animal": {"pasture": 0, "name": "小猪"}},
      {"wait": 6.5}, {"dump": "scene"}, {"wait": 4.5}, {"dump": "log"}, {"wait": 9}, {"dump": "scene"}])";
  auto r = testsupport::RunSession(steps, testsupport::SettlementData("animals", {"主城"}, {"稻草工人"}), {"--content", content});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto s = r.Dumps("scene");
  auto logs = r.Dumps("log");
  ASSERT_EQ(s.size(), 2u);
  ASSERT_EQ(logs.size(), 2u);

  auto animals = testsupport::ObjectsWith(s[0], "AnimalCo");
  ASSERT_EQ(animals.size(), 2u);
  json sheep = animals[0]["components"]["AnimalCo"], pig = animals[1]["components"]["AnimalCo"];
  // The paths are compared crosswise, so the check holds whichever of the two is listed first.
  EXPECT_EQ(sheep["marryAim"], animals[1]["path"]) << "the two are each other's mates";
  EXPECT_EQ(pig["marryAim"], animals[0]["path"]);
  for (auto& a : {sheep, pig}) {
    std::string status = a["animalStatus"];
    // The dump falls at a fixed moment, at which the pair may still be walking or have met
    // already, so either status is right.
    EXPECT_TRUE(status == "前往交配" || status == "交配") << status;
  }
  auto lines = logs[1]["lines"];
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "出生"), 1) << lines.dump();

  // Twenty seconds in, the sheep has died: only the piglet is left in the pasture.
  auto left = testsupport::ObjectsWith(s[1], "AnimalCo");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]["name"], "小猪");
  // The manager groups animals by pasture: the outer list has one entry per pasture and the inner
  // one its animals. The dead sheep must be gone from here as well as from the scene.
  json pasture = testsupport::Mgr(s[1], "AnimalMgr")["animalList"];
  ASSERT_EQ(pasture.size(), 1u);
  ASSERT_EQ(pasture[0]["animalList"].size(), 1u);
  EXPECT_EQ(pasture[0]["animalList"][0]["animalName"], "小猪");
}

}  // namespace settlementanimal
