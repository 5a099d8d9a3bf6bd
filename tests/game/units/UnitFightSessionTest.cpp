// A fight to the death as a player meets it: a low slime placed in the first level holds its cell
// against the zombie of its row, kills it, and the zombie throws its parts and fades out.
#include <gtest/gtest.h>

#include "support/Session.h"

using namespace testsupport;

namespace {

struct UnitView {
  std::string name;
  float x = 0;
  float hp = 0;
  bool dead = false;
  bool bodyBreaking = false;
  std::string grid;
};

std::vector<UnitView> Units(const nlohmann::json& scene, const std::string& name) {
  std::vector<UnitView> out;
  for (auto& o : scene["objects"]) {
    auto& c = o["components"];
    if (o["name"] != name || !c.contains("RoleAbCo")) continue;
    out.push_back({name, o["world"][0].get<float>(), c["RoleAbCo"]["roleAb"]["hp"].get<float>(),
                   c["RoleAbCo"]["isDead"].get<bool>(), c["RoleSkillCo"]["bodyBreaking"].get<bool>(),
                   c["RoleMoveCo"]["grid"].get<std::string>()});
  }
  return out;
}

int CountDead(const std::vector<UnitView>& units) {
  int n = 0;
  for (auto& u : units) n += u.dead;
  return n;
}

}  // namespace

TEST(UnitFightSession, SlimeKillsTheZombieWhichFadesOut) {
  auto run = RunSession(ScriptPath("units_fight.json"), TempDir("units_fight"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto scenes = run.Dumps("scene");
  ASSERT_EQ(scenes.size(), 25u);

  // The first second in which a zombie lies dead.
  size_t death = scenes.size();
  for (size_t i = 0; i < scenes.size() && death == scenes.size(); ++i)
    if (CountDead(Units(scenes[i], "僵尸")) > 0) death = i;
  ASSERT_LT(death, scenes.size()) << "no zombie died";
  for (auto& z : Units(scenes[death], "僵尸"))
    if (z.dead) {
      EXPECT_TRUE(z.bodyBreaking);  // its head and arm fly off
      EXPECT_LE(z.hp, 0);
    }
  ASSERT_GT(death, 0u);
  auto before = Units(scenes[death - 1], "僵尸");
  EXPECT_EQ(CountDead(before), 0);

  // The slime held its cell and took bites, and is alive.
  auto slimes = Units(scenes[death], "低阶史莱姆");
  ASSERT_EQ(slimes.size(), 1u);
  EXPECT_FALSE(slimes[0].dead);
  EXPECT_EQ(slimes[0].grid, "2_2");
  EXPECT_LT(slimes[0].hp, 120);

  // Thrown parts fly 0.8 s and the fade takes 1 s: two seconds later the body is gone.
  ASSERT_LT(death + 2, scenes.size());
  EXPECT_EQ(CountDead(Units(scenes[death + 2], "僵尸")), 0);
}
