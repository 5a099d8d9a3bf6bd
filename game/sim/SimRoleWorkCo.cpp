/*
 * Sets up a worker panel's job buttons from two sources: the shared kind decides which jobs the
 * worker has, its own copy decides which are on. Init matches buttons to work kinds by position,
 * fills each one and lets it draw itself.
 */
#include "game/sim/SimRoleWorkCo.h"

#include <algorithm>

#include "game/sim/SimRoleCo.h"
#include "game/sim/SimRoleWorkButtonCo.h"

void SimRoleWorkCo::Fields(engine::FieldList<SimRoleWorkCo>& f) {
  f("simRoleGo", &SimRoleWorkCo::simRoleGo).Optional();
  f("simRole", &SimRoleWorkCo::simRole).Optional();
  f("roleName", &SimRoleWorkCo::roleName);
  f("SimRoleWorkButtonList", &SimRoleWorkCo::SimRoleWorkButtonList);
}

void SimRoleWorkCo::Start() { Init(); }

void SimRoleWorkCo::Init() {
  if (!simRole.simRoleConf) return;
  const SimRoleAb& kind = simRole.simRoleConf->simRoleAb;
  if (roleName) roleName->SetText(kind.roleName);
  auto* worker = simRoleGo ? simRoleGo->GetComponent<SimRoleCo>() : nullptr;
  auto kinds = engine::EnumValues<SimWorkType>();
  // Stops at the shorter of the two lists. An empty slot is skipped but still uses up its work
  // kind, so later buttons keep theirs.
  for (std::size_t i = 0; i < SimRoleWorkButtonList.size() && i < kinds.size(); ++i) {
    auto* b = SimRoleWorkButtonList[i] ? SimRoleWorkButtonList[i]->GetComponent<SimRoleWorkButtonCo>() : nullptr;
    if (!b) continue;
    SimWorkType k = kinds[i].value;
    auto has = [k](const SimWork& w) { return w.simWorkType == k; };
    auto own = std::find_if(kind.workLevelList.begin(), kind.workLevelList.end(), has);
    b->ownWork = own != kind.workLevelList.end();
    // The button starts from the worker's own switch, so a job authored as off shows as off.
    b->enable = b->ownWork;
    if (worker) {
      auto& mine = worker->simRole.simRoleAb.workLevelList;
      auto it = std::find_if(mine.begin(), mine.end(), has);
      if (it != mine.end()) b->enable = b->ownWork && !it->disable;
    }
    b->simRoleWorkCo = this;
    b->simWorkType = k;
    // Last, because the button draws from the fields set just above.
    b->Init();
  }
}

LH_REGISTER_COMPONENT(SimRoleWorkCo);
