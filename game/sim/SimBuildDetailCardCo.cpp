/*
 * Copies a building configuration's texts and yields into a detail card. The caller sets
 * `simBuildConf` and then calls Setdata again for each change, as nothing here refreshes by
 * itself. Unset labels are skipped one by one.
 */
#include "game/sim/SimBuildDetailCardCo.h"

#include "game/sim/AmountEntries.h"

void SimBuildDetailCardCo::Fields(engine::FieldList<SimBuildDetailCardCo>& f) {
  f("simBuildConf", &SimBuildDetailCardCo::simBuildConf).Optional();
  f("buildName", &SimBuildDetailCardCo::buildName);
  f("buildType", &SimBuildDetailCardCo::buildType);
  f("buildIntro", &SimBuildDetailCardCo::buildIntro);
  f("roleCardResCostGoList", &SimBuildDetailCardCo::roleCardResCostGoList).Optional();
  f("BuildAbGo", &SimBuildDetailCardCo::BuildAbGo);
  f("ResNumGo", &SimBuildDetailCardCo::ResNumGo);
}

void SimBuildDetailCardCo::SetData() {
  // Without a configuration the card keeps what it showed before.
  if (!simBuildConf) return;
  const SimBuild& b = simBuildConf->simBuild;
  if (buildName) buildName->SetText(b.buildName);
  if (buildType) buildType->SetText(engine::EnumName(b.buildType));
  if (buildIntro) buildIntro->SetText(simBuildConf->buildIntro);
  ShowAmountEntries(roleCardResCostGoList, b.simBuildReturnResList, BuildAbGo.get(), ResNumGo);
}

LH_REGISTER_COMPONENT(SimBuildDetailCardCo);
