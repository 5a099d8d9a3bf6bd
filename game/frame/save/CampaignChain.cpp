/*
 * Loads the level files once, then answers questions about the unlock graph from memory. Order
 * walks the graph from level 0, Reaches tests whether one level leads to another, and
 * SaveWhenUnlocked combines both to add up what the earlier levels grant. Asset files named in
 * rewards are read on demand by NameIn.
 */
#include "game/frame/save/CampaignChain.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/Storage.h"
#include "game/frame/save/DataSaveMgr.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

// Parsing without exceptions gives a discarded value for a missing or malformed file. That value
// is neither an object nor a string, so the callers' type checks reject it.
Json ReadCampaignJson(const fs::path& p) {
  std::ifstream in(p);
  return Json::parse(in, nullptr, false);
}

void AddOnceTo(Json& list, const Json& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

CampaignChain::CampaignChain(std::string content) : content_(std::move(content)) {
  std::vector<fs::path> files;
  std::error_code ec;
  // The error code makes a missing folder give an empty range instead of an exception, which
  // leaves the chain without levels.
  for (auto& e : fs::directory_iterator(fs::path(content_) / "Level" / "Conf", ec))
    if (e.path().extension() == ".json") files.push_back(e.path());
  // Directory order is unspecified; sorting makes levels() and the choice between duplicate ids
  // repeatable.
  std::sort(files.begin(), files.end());
  for (auto& f : files) {
    Json j = ReadCampaignJson(f);
    if (!j.is_object() || j.value("type", "") != "LevelConf") continue;
    levels_.push_back(j);
    // With a duplicate levelId, emplace keeps the first file in name order, while levels_ holds
    // both. A file without a levelId counts as level 0.
    byId_.emplace(j.value("levelId", 0), j);
  }
}

Json CampaignChain::Level(int levelId) const {
  auto it = byId_.find(levelId);
  return it == byId_.end() ? Json() : it->second;
}

// An id enters seen when it is queued, so it is visited once and cycles end. Ids without a level
// file are dropped when popped, so byId_.at cannot fail on the ids returned.
std::vector<int> CampaignChain::Order() const {
  std::vector<int> order;
  std::set<int> seen{0};
  std::deque<int> todo{0};
  while (!todo.empty()) {
    int id = todo.front();
    todo.pop_front();
    auto it = byId_.find(id);
    if (it == byId_.end()) continue;
    order.push_back(id);
    for (int next : it->second.value("unlockLevelIdList", std::vector<int>{}))
      if (seen.insert(next).second) todo.push_back(next);
  }
  return order;
}

std::vector<int> CampaignChain::OrderOfMode(const std::string& gameMode) const {
  std::vector<int> out;
  for (int id : Order())
    if (byId_.at(id).value("gameMode", "") == gameMode) out.push_back(id);
  return out;
}

// The start is in seen from the outset, so a level reaches itself, and callers must exclude that
// case. Targets without a level file are not reached.
bool CampaignChain::Reaches(int from, int to) const {
  std::set<int> seen{from};
  std::deque<int> todo{from};
  while (!todo.empty()) {
    auto it = byId_.find(todo.front());
    todo.pop_front();
    if (it == byId_.end()) continue;
    for (int next : it->second.value("unlockLevelIdList", std::vector<int>{}))
      if (byId_.contains(next) && seen.insert(next).second) todo.push_back(next);
  }
  return seen.contains(to);
}

std::string CampaignChain::NameIn(const std::string& assetPath, const std::vector<std::string>& field) const {
  Json j = ReadCampaignJson(fs::path(content_) / (assetPath + ".json"));
  // Descends one key per step, so {"simBuild", "buildName"} reads the name inside simBuild. A
  // missing key turns j into null, which stays null for the remaining steps and leads to the path
  // being returned.
  for (auto& f : field) j = j.is_object() && j.contains(f) ? j[f] : Json();
  return j.is_string() ? j.get<std::string>() : assetPath;
}

// If 0 unlocks 1 and 2, and both unlock 3, the save for 3 counts levels 0, 1 and 2, and its unlock
// list becomes 0, 1, 2, 3. For an id without a level file the first-run record comes back
// unchanged.
Json CampaignChain::SaveWhenUnlocked(int levelId) const {
  const PlayerData first = DataSaveMgr::DefaultPlayerData();
  Json player = {{"playerName", first.playerName},
                 {"roleList", first.roleList},
                 {"buildList", first.buildList},
                 {"simRoleList", first.simRoleList},
                 {"coin", first.coin},
                 {"finishedLevelIdList", first.finishedLevelIdList},
                 {"unlockLevelIdList", first.unlockLevelIdList}};
  // The levels before it: those reached from level 0 from which it can be reached in turn.
  for (int id : Order()) {
    // Reaches is true for the level itself, whose own reward must not be counted yet.
    if (id == levelId || !Reaches(id, levelId)) continue;
    const Json& l = byId_.at(id);
    player["coin"] = player["coin"].get<int>() + l.value("levelRewardCoin", 0);
    for (auto& r : l.value("levelRewardRole", Json::array())) AddOnceTo(player["roleList"], NameIn(r, {"roleName"}));
    for (auto& b : l.value("levelRewardSimBuild", Json::array()))
      AddOnceTo(player["buildList"], NameIn(b, {"simBuild", "buildName"}));
    for (auto& w : l.value("levelRewardSimRole", Json::array()))
      AddOnceTo(player["simRoleList"], NameIn(w, {"simRoleAb", "roleName"}));
    AddOnceTo(player["finishedLevelIdList"], id);
    for (auto& u : l.value("unlockLevelIdList", Json::array())) AddOnceTo(player["unlockLevelIdList"], u);
  }
  return {{DataSaveMgr::kPlayerKey, player}};
}

// Uses the save manager's folder and file name, so the game finds the planted record at its usual
// place.
bool CampaignChain::PlantSave(const std::string& dataDir, const Json& save) {
  const fs::path file = fs::path(dataDir) / DataSaveMgr::kSaveFolder / DataSaveMgr::kSaveName;
  return engine::Storage::WriteAtomic(file.string(), save.dump());
}
