#pragma once
/// One worker group (`SimRoleGroup`): a role, its head count, its UI row and its workers.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Types.h"
#include "game/frame/records/Enums.h"

struct SimRoleGroup {
  LH_RECORD(SimRoleGroup)
  SimRoleType roleType = SimRoleType::空闲;
  int groupNum = 0;
  /// The group's row: children "加", "减" (buttons), "工人种类名", "人数" (labels); the idle
  /// group's row carries its count label itself.
  engine::Ref<engine::GameObject> ui;
  std::vector<engine::Ref<engine::GameObject>> workerList;  ///< oldest first

  static void Fields(engine::FieldList<SimRoleGroup>& f);
};
