// The surfing lily as a player meets it: on a pond a slime can be placed only onto the lily, and
// then rides it: each knows the other, and the price is paid once.
#include <gtest/gtest.h>

#include "support/LaneContent.h"
#include "support/Session.h"

namespace surflily_session {

using nlohmann::json;

TEST(SurfLilySession, APartnerStandsOnTheLilyAndNotOnBareWater) {
  auto dir = testsupport::LaneContent("surflily", {{"Role/FightRole/Prefab/SurfLily/conf", {{3, 1}}}}, json::object());
  testsupport::EditContent(dir, "Level/Conf/level0.json", [](json& l) {
    l["initGridConf"] = {{{"gridConf", "Grid/Conf/water"}, {"gridPosList", {{2, 1}, {3, 1}, {4, 1}}}}};
  });
  auto run = testsupport::RunSession(
      R"([{"load": "FightScene1"}, {"frames": 3}, {"choose": "低阶史莱姆"}, {"startBattle": true},
          {"place": {"role": "低阶史莱姆", "cell": [3, 1]}}, {"wait": 6},
          {"place": {"role": "低阶史莱姆", "cell": [2, 1]}}, {"wait": 1}, {"dump": "scene"}])",
      testsupport::TempDir("surflilydata"), {"--content", dir});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto scene = run.Dumps("scene").at(0);
  json lily = testsupport::FindObject(scene, "GameMgr/roleGo/冲浪莉莉");
  json slime = testsupport::FindObject(scene, "GameMgr/roleGo/低阶史莱姆");
  ASSERT_FALSE(lily.is_null());
  ASSERT_FALSE(slime.is_null());
  EXPECT_EQ(lily["components"]["RoleAbCo"]["roleOnPlane"], "GameMgr/roleGo/低阶史莱姆");
  EXPECT_EQ(slime["components"]["RoleAbCo"]["planeUnderRole"], "GameMgr/roleGo/冲浪莉莉");
  EXPECT_EQ(slime["world"], lily["world"]);
  int slimes = 0;
  for (auto& o : scene["objects"]) slimes += o["name"] == "低阶史莱姆" && o["components"].contains("RoleAbCo");
  EXPECT_EQ(slimes, 1) << "a slime was placed on bare water";
  EXPECT_EQ(testsupport::Food(scene), 90);
}

}  // namespace surflily_session
