/*
 * Sets up a session on a fixture level and condenses its scene dumps into RoleView records.
 * ContentWithLevel0 swaps the level file in a fresh copy and then restores its unlock list,
 * DumpEvery writes the script, and Roles reads one dump at a time.
 */
#include "support/RosterSession.h"

#include <filesystem>
#include <fstream>

#include "support/LaneContent.h"
#include "support/Session.h"

namespace testsupport {

namespace fs = std::filesystem;

std::string ContentWithLevel0(const std::string& name, const std::string& fixture) {
  std::string content = testsupport::ShippedContentCopy(name);
  fs::copy_file(std::string(LANEHOLD_TEST_DATA) + "/" + fixture, content + "/Level/Conf/level0.json",
                fs::copy_options::overwrite_existing);
  KeepCampaignChain(content);
  return content;
}

void KeepCampaignChain(const std::string& content) {
  // The list is read from the source folder because the copy's own level 0 may already be the
  // fixture. Call this after the fixture is in place, since copying it in later would overwrite
  // the list again.
  nlohmann::json shipped = nlohmann::json::parse(std::ifstream(std::string(LANEHOLD_SOURCE_CONTENT) + "/Level/Conf/level0.json"));
  EditContent(content, "Level/Conf/level0.json",
              [&](nlohmann::json& l) { l["unlockLevelIdList"] = shipped["unlockLevelIdList"]; });
}

std::string DumpEvery(float after, float step, int count) {
  // The doubled braces matter: a list of pairs with string keys becomes a JSON object, which is
  // the form of a step.
  nlohmann::json script = nlohmann::json::array(
      {{{"load", "FightScene1"}}, {{"frames", 3}}, {{"startBattle", true}}, {{"wait", after}}});
  for (int i = 0; i < count; ++i) {
    script.push_back({{"wait", step}});
    script.push_back({{"dump", "scene"}, {"under", "GameMgr"}});
  }
  return script.dump();
}

std::vector<RoleView> Roles(const nlohmann::json& scene, const std::string& roleName) {
  std::vector<RoleView> out;
  const auto& objects = scene["objects"];
  for (size_t i = 0; i < objects.size(); ++i) {
    const auto& o = objects[i];
    const auto& c = o["components"];
    // The fields below are read without a check, so a matching unit must also carry RoleMoveCo and
    // RoleSkillCo.
    if (o["name"] != roleName || !c.contains(roleName) || !c.contains("RoleAbCo")) continue;
    RoleView v;
    v.path = o["path"];
    v.tag = o["tag"];
    v.x = o["world"][0];
    v.y = o["world"][1];
    v.hp = c["RoleAbCo"]["roleAb"]["hp"];
    v.hpMax = c["RoleAbCo"]["roleAb"]["hpMax"];
    v.dead = c["RoleAbCo"]["isDead"];
    v.forceMoving = c["RoleMoveCo"]["forceMoving"];
    v.grid = c["RoleMoveCo"]["grid"];
    v.skin = c["RoleSkillCo"]["curSkin"];
    for (const auto& slot : c["RoleSkillCo"]["skillList"]) v.skillCd.push_back(slot["skillCDCur"]);
    v.own = c[roleName];
    // Units of one name share their paths: the body is the first match after the root, in scene order.
    for (size_t j = i + 1; j < objects.size(); ++j)
      if (objects[j]["path"] == v.path + "/roleRole/rolePlayer") {
        // When the dump holds no body for the unit, anim stays null and state empty.
        v.anim = objects[j]["components"]["Animator"];
        v.state = v.anim["state"];
        break;
      }
    out.push_back(v);
  }
  return out;
}

}  // namespace testsupport
