/*
 * Shows a worker kind on its detail card: SetData writes the name and hands the cost list to
 * ShowAmountEntries for the price entries.
 */
#include "game/sim/SimRoleDetailCardCo.h"

#include "game/sim/AmountEntries.h"

void SimRoleDetailCardCo::Fields(engine::FieldList<SimRoleDetailCardCo>& f) {
  f("simRoleConf", &SimRoleDetailCardCo::simRoleConf).Optional();
  f("simRoleName", &SimRoleDetailCardCo::simRoleName);
  f("roleCardResCostGoList", &SimRoleDetailCardCo::roleCardResCostGoList).Optional();
  f("BuildAbGo", &SimRoleDetailCardCo::BuildAbGo);
  f("ResNumGo", &SimRoleDetailCardCo::ResNumGo);
}

void SimRoleDetailCardCo::SetData() {
  // Set simRoleConf before the call; without it the card keeps its earlier contents.
  if (!simRoleConf) return;
  if (simRoleName) simRoleName->SetText(simRoleConf->simRoleAb.roleName);
  ShowAmountEntries(roleCardResCostGoList, simRoleConf->simRoleAb.resCostList, BuildAbGo.get(), ResNumGo);
}

LH_REGISTER_COMPONENT(SimRoleDetailCardCo);
