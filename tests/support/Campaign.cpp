#include "support/Campaign.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace testsupport {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

json ReadJson(const fs::path& p) {
  std::ifstream in(p);
  return json::parse(in, nullptr, false);
}

std::map<int, json> ById(const std::string& content) {
  std::map<int, json> out;
  for (auto& l : CampaignLevels(content)) out.emplace(l.value("levelId", 0), l);
  return out;
}

std::set<int> ReachableFrom(const std::map<int, json>& levels, int from) {
  std::set<int> seen{from};
  std::deque<int> todo{from};
  while (!todo.empty()) {
    auto it = levels.find(todo.front());
    todo.pop_front();
    if (it == levels.end()) continue;
    for (int next : it->second.value("unlockLevelIdList", std::vector<int>{}))
      if (levels.contains(next) && seen.insert(next).second) todo.push_back(next);
  }
  return seen;
}

/// The named field of the asset a level refers to by path ("Role/.../conf").
std::string NameIn(const std::string& content, const std::string& assetPath, const std::vector<std::string>& field) {
  json j = ReadJson(fs::path(content) / (assetPath + ".json"));
  for (auto& f : field) j = j.is_object() && j.contains(f) ? j[f] : json();
  return j.is_string() ? j.get<std::string>() : assetPath;
}

void AddOnce(json& list, const json& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

std::vector<json> CampaignLevels(const std::string& content) {
  std::vector<json> out;
  std::vector<fs::path> files;
  for (auto& e : fs::directory_iterator(fs::path(content) / "Level" / "Conf"))
    if (e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (auto& f : files) {
    json j = ReadJson(f);
    if (j.is_object() && j.value("type", "") == "LevelConf") out.push_back(j);
  }
  return out;
}

std::vector<int> CampaignOrder(const std::string& content) {
  auto levels = ById(content);
  std::vector<int> order;
  std::set<int> seen{0};
  std::deque<int> todo{0};
  while (!todo.empty()) {
    int id = todo.front();
    todo.pop_front();
    auto it = levels.find(id);
    if (it == levels.end()) continue;
    order.push_back(id);
    for (int next : it->second.value("unlockLevelIdList", std::vector<int>{}))
      if (seen.insert(next).second) todo.push_back(next);
  }
  return order;
}

std::vector<int> LaneLevelIds(const std::string& content) {
  auto levels = ById(content);
  std::vector<int> out;
  for (int id : CampaignOrder(content))
    if (levels[id].value("gameMode", "") == "Vorn普通") out.push_back(id);
  return out;
}

json SaveWhenUnlocked(int levelId, const std::string& content) {
  auto levels = ById(content);
  json player = {{"playerName", "player"},
                 {"roleList", {"低阶史莱姆", "兔兔豌豆射手"}},
                 {"buildList", {"小树木", "小浆果丛", "小金矿"}},
                 {"simRoleList", {"稻草工人"}},
                 {"coin", 0},
                 {"finishedLevelIdList", json::array()},
                 {"unlockLevelIdList", {0}}};
  // The levels before it: those reached from level 0 from which it can be reached in turn.
  for (int id : CampaignOrder(content)) {
    if (id == levelId || !ReachableFrom(levels, id).contains(levelId)) continue;
    const json& l = levels[id];
    player["coin"] = player["coin"].get<int>() + l.value("levelRewardCoin", 0);
    for (auto& r : l.value("levelRewardRole", json::array())) AddOnce(player["roleList"], NameIn(content, r, {"roleName"}));
    for (auto& b : l.value("levelRewardSimBuild", json::array()))
      AddOnce(player["buildList"], NameIn(content, b, {"simBuild", "buildName"}));
    for (auto& w : l.value("levelRewardSimRole", json::array()))
      AddOnce(player["simRoleList"], NameIn(content, w, {"simRoleAb", "roleName"}));
    AddOnce(player["finishedLevelIdList"], id);
    for (auto& u : l.value("unlockLevelIdList", json::array())) AddOnce(player["unlockLevelIdList"], u);
  }
  return {{"player", player}};
}

void PlantSave(const std::string& dataDir, const json& save) {
  fs::create_directories(fs::path(dataDir) / "Game" / "Player");
  std::ofstream(fs::path(dataDir) / "Game" / "Player" / "Player_0.1.4.qsv") << save.dump();
}

}  // namespace testsupport
