/*
 * Prepares a battle and reads its course from scene dumps. RosterContent makes the folder a
 * session plays, RosterScript the steps it runs, and the readers pick units, their parts and shots
 * out of the dumped objects.
 */
#include "support/Roster.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "support/Session.h"

namespace testsupport {

namespace fs = std::filesystem;
using nlohmann::json;

void EditJson(const std::string& file, const std::function<void(json&)>& change) {
  json j = json::parse(std::ifstream(file));
  change(j);
  std::ofstream(file) << j.dump();
}

std::string RosterContent(const json& roles, const json& wave, int waveTime,
                          const std::function<void(const std::string&)>& edit) {
  std::string dir = testsupport::ShippedContentCopy("rostercontent");
  EditJson(dir + "/Level/Conf/level0.json", [&](json& l) {
    l["initRoleConf"] = json::array();
    for (auto& [conf, cells] : roles.items()) l["initRoleConf"].push_back({{"roleAbConf", conf}, {"gridPosList", cells}});
    json first = json::array();
    for (auto& [conf, n] : wave.items()) first.push_back({{"roleAb", conf}, {"roleNum", n}});
    for (auto& w : l["waveList"]) w["waveTime"] = w["waveTime"].get<int>() + 600;
    l["waveList"][0]["waveTime"] = waveTime;
    // Unlike in LaneContent, an empty `wave` still replaces the list, so the first wave then has
    // no entries.
    l["waveList"][0]["waveRoleList"] = first;
  });
  // Runs after level 0 is written, so `edit` can change that file as well.
  if (edit) edit(dir);
  return dir;
}

std::string RosterScript(int dumps, double every, double firstWait) {
  std::string s = R"([{"load": "FightScene1"}, {"frames": 3}, {"choose": "兔兔豌豆射手"}, {"startBattle": true},
      {"wait": )" + std::to_string(firstWait) + "}";
  // Each step brings its own leading comma, so zero dumps still close into valid JSON. With every
  // = 1 and firstWait = 0.5 the dumps come after 1.5 s, 2.5 s and so on of waiting.
  for (int i = 0; i < dumps; ++i) s += R"(, {"wait": )" + std::to_string(every) + R"(}, {"dump": "scene", "under": "GameMgr"})";
  return s + "]";
}

std::pair<int, int> UnitCell(const json& unit) {
  // World (-5, 1) gives (4 / 2, 2 / 2), cell (2, 1). Rounding to the nearest puts a unit at x =
  // -5.8 (1.6) in column 2 too.
  return {int(std::lround((unit["world"][0].get<float>() + 9) / 2)), int(std::lround((3 - unit["world"][1].get<float>()) / 2))};
}

std::vector<json> UnitsNamed(const json& scene, const std::string& name) {
  std::vector<json> out;
  for (auto& o : scene["objects"])
    if (o["name"] == name && o["components"].contains("RoleAbCo")) out.push_back(o);
  return out;
}

json PartOf(const json& scene, const json& unit, const std::string& path) {
  // Units of one name share a path: the part is the first match after the unit itself.
  std::string want = unit["path"].get<std::string>() + "/" + path;
  // `unit` must be an unaltered object of this same dump, as it is found by comparing whole
  // objects.
  bool after = false;
  for (auto& o : scene["objects"]) {
    if (after && o["path"] == want) return o;
    after |= o == unit;
  }
  return nullptr;
}

std::vector<json> ShotsInFlight(const json& scene) {
  std::vector<json> out;
  for (auto& o : scene["objects"])
    if (o["components"].contains("BulletCo") && o["world"][0].get<float>() > -50) out.push_back(o);
  return out;
}

}  // namespace testsupport
