#pragma once
/// The units of one side of the lane battle.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Types.h"

struct Team {
  LH_RECORD(Team)
  std::string teamName;  ///< "team1" (the player) or "team2" (the enemies); also the units' tag
  std::vector<engine::Ref<engine::GameObject>> teamRoleList;

  static void Fields(engine::FieldList<Team>& f) {
    f("teamName", &Team::teamName);
    f("teamRoleList", &Team::teamRoleList);
  }
};
