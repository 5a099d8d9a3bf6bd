/*
 * Draws one job switch and carries a click through to the worker behind it. The panel, job kind,
 * ownWork and enable must be set before Init, which just reads them. ChangeWorkEnable flips
 * enable, writes its opposite into the worker's disable flags and calls Init to redraw.
 */
#include "game/sim/SimRoleWorkButtonCo.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/NumberText.h"
#include "engine/Text.h"
#include "game/sim/SimRoleCo.h"
#include "game/sim/SimRoleWorkCo.h"

void SimRoleWorkButtonCo::Fields(engine::FieldList<SimRoleWorkButtonCo>& f) {
  f("simRoleWorkCo", &SimRoleWorkButtonCo::simRoleWorkCo).Optional();
  f("simWorkType", &SimRoleWorkButtonCo::simWorkType).Optional();
  f("ownWorkGo", &SimRoleWorkButtonCo::ownWorkGo);
  f("enableGo", &SimRoleWorkButtonCo::enableGo);
  f("levelGo", &SimRoleWorkButtonCo::levelGo);
  f("ownWork", &SimRoleWorkButtonCo::ownWork).Optional();
  f("enable", &SimRoleWorkButtonCo::enable).Optional();
}

void SimRoleWorkButtonCo::Methods(engine::MethodList<SimRoleWorkButtonCo>& m) {
  m("ChangeWorkEnable", &SimRoleWorkButtonCo::ChangeWorkEnable);
}

void SimRoleWorkButtonCo::Init() {
  // A kind without this job shows none of the three looks, and ChangeWorkEnable ignores its
  // clicks.
  if (!ownWork) {
    for (auto* g : {ownWorkGo.get(), enableGo.get(), levelGo.get()})
      if (g) g->SetActive(false);
    return;
  }
  if (ownWorkGo) ownWorkGo->SetActive(!enable);
  if (enableGo) enableGo->SetActive(enable);
  if (!levelGo) return;
  levelGo->SetActive(true);
  SimRoleWorkCo* panel = simRoleWorkCo.get();
  if (!panel || !panel->simRole.simRoleConf || levelGo->transform().childCount() == 0) return;
  // The level is read from the shared kind, not from the worker's own copy.
  auto& jobs = panel->simRole.simRoleConf->simRoleAb.workLevelList;
  auto it = std::find_if(jobs.begin(), jobs.end(), [this](const SimWork& w) { return w.simWorkType == simWorkType; });
  if (auto* label = levelGo->transform().GetChild(0)->gameObject().GetComponent<engine::Text>(); label && it != jobs.end())
    label->SetText(engine::NumberText(it->workNum));
}

void SimRoleWorkButtonCo::ChangeWorkEnable() {
  if (!ownWork) return;
  enable = !enable;
  SimRoleWorkCo* panel = simRoleWorkCo.get();
  auto* worker = panel && panel->simRoleGo ? panel->simRoleGo->GetComponent<SimRoleCo>() : nullptr;
  if (worker) {
    auto& mine = worker->simRole.simRoleAb.workLevelList;
    auto it = std::find_if(mine.begin(), mine.end(), [this](const SimWork& w) { return w.simWorkType == simWorkType; });
    if (it != mine.end()) it->disable = !enable;
    // simWork is a separate value, not a view of the list entry. With the last job switched off,
    // FindTargetBuild no longer replaces it, so this flag is what makes RoleMove stand still.
    if (worker->simWork.simWorkType == simWorkType) worker->simWork.disable = !enable;
    if (worker->simWork.disable) worker->workTime = 0;
  }
  Init();
}

void SimRoleWorkButtonCo::OnPointerClick(engine::PointerEventData& e) {
  if (e.button == engine::Input::Primary) ChangeWorkEnable();
}

LH_REGISTER_COMPONENT(SimRoleWorkButtonCo);
