/*
 * Prepares the two folders a settlement session needs, content and save, and the opening steps of
 * its script. The save's role list holds the role that SettlementStart chooses, so the two must
 * stay in step.
 */
#include "support/Settlement.h"

#include <filesystem>
#include <fstream>

#include "support/Session.h"

namespace testsupport {

std::string SettlementContent(const std::string& name, const std::string& level,
                              const std::vector<std::pair<std::string, nlohmann::json>>& patches) {
  std::string dir = ShippedContentCopy(name);
  std::ofstream(dir + "/Main/LocalData.json") << nlohmann::json{{"type", "LocalDataConf"}, {"levelConf", level}}.dump();
  for (auto& [file, patch] : patches) {
    std::string path = dir + "/" + file + ".json";
    nlohmann::json j = nlohmann::json::parse(std::ifstream(path));
    // A merge patch sets the keys it names, deletes those given as null and replaces arrays whole.
    // Patches apply in order, so a later one for the same file builds on the earlier.
    j.merge_patch(patch);
    std::ofstream(path) << j.dump();
  }
  return dir;
}

std::string SettlementData(const std::string& name, const std::vector<std::string>& buildList,
                           const std::vector<std::string>& simRoleList) {
  std::string data = TempDir(name);
  std::filesystem::create_directories(data + "/Game/Player");
  // The empty list below is spelled json::array() because empty braces would not make a JSON
  // array.
  std::ofstream(data + "/Game/Player/Player_0.1.4.qsv") << nlohmann::json{
      {"player",
       {{"playerName", "player"},
        {"roleList", {"低阶史莱姆"}},
        {"buildList", buildList},
        {"simRoleList", simRoleList},
        {"coin", 0},
        {"finishedLevelIdList", nlohmann::json::array()},
        {"unlockLevelIdList", {0}}}}}.dump();
  return data;
}

// The steps come without enclosing brackets, so the caller must add them, along with any further
// steps, to get a whole script.
std::string SettlementStart() {
  return R"({"load": "FightScene1"}, {"frames": 3}, {"choose": "低阶史莱姆"}, {"startBattle": true}, {"frames": 2},
            {"click": "Canvas/ViewButton"}, {"wait": 0.6})";
}

std::vector<nlohmann::json> ObjectsWith(const nlohmann::json& sceneDump, const std::string& component) {
  std::vector<nlohmann::json> out;
  for (auto& o : sceneDump["objects"])
    if (o["components"].contains(component)) out.push_back(o);
  return out;
}

}  // namespace testsupport
