/*
 * Deactivates its object at Start unless the running level's levelId is listed; with no spawner,
 * no level or an empty list it hides as well.
 */
#include "game/battle/LevelLookCo.h"

#include <algorithm>

#include "game/battle/EnemyMgr.h"

void LevelLookCo::Start() {
  EnemyMgr* spawner = EnemyMgr::Instance.get();
  bool shown = spawner && spawner->levelConf &&
               std::find(levelIdList.begin(), levelIdList.end(), spawner->levelConf->levelId) != levelIdList.end();
  if (!shown) gameObject().SetActive(false);
}

void LevelLookCo::Fields(engine::FieldList<LevelLookCo>& f) { f("levelIdList", &LevelLookCo::levelIdList).Optional(); }

LH_REGISTER_COMPONENT(LevelLookCo);
