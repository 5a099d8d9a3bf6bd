/*
 * Turns a copy of the shipped content into a stage for one scenario: level 0 is parsed from disk,
 * changed in memory as JSON and written back, so the source content stays untouched.
 */
#include "support/LaneContent.h"

#include <filesystem>
#include <fstream>

#include "support/Session.h"

namespace testsupport {

void EditContent(const std::string& dir, const std::string& file, const std::function<void(nlohmann::json&)>& edit) {
  const std::string path = dir + "/" + file;
  nlohmann::json j = nlohmann::json::parse(std::ifstream(path));
  edit(j);
  std::ofstream(path) << j.dump();
}

std::string LaneContent(const std::string& name, const nlohmann::json& roles, const nlohmann::json& wave) {
  namespace fs = std::filesystem;
  std::string dir = testsupport::ShippedContentCopy(name);
  EditContent(dir, "Level/Conf/level0.json", [&](nlohmann::json& l) {
    l["initRoleConf"] = nlohmann::json::array();
    for (auto& [conf, cells] : roles.items()) l["initRoleConf"].push_back({{"roleAbConf", conf}, {"gridPosList", cells}});
    // Every wave is shifted before wave 0 is reset below: one at 30 s moves to 630 s, and in the
    // other order the given wave would start at 600 instead of 0.
    for (auto& w : l["waveList"]) w["waveTime"] = w["waveTime"].get<int>() + 600;
    if (wave.empty()) return;
    l["waveList"][0]["waveTime"] = 0;
    l["waveList"][0]["waveRoleList"] = nlohmann::json::array();
    for (auto& [conf, n] : wave.items()) l["waveList"][0]["waveRoleList"].push_back({{"roleAb", conf}, {"roleNum", n}});
  });
  return dir;
}

}  // namespace testsupport
