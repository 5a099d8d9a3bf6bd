/*
 * Switches a cell's two placement markers so that a judged cell shows one of them and an unmarked
 * cell neither; a marker that is not set is skipped.
 */
#include "game/sim/SimGridCo.h"

void SimGridCo::Fields(engine::FieldList<SimGridCo>& f) {
  f("simGrid", &SimGridCo::simGrid).Optional();
  f("redBottom", &SimGridCo::redBottom);
  f("greenBottom", &SimGridCo::greenBottom);
}

void SimGridCo::Mark(bool allowed) {
  if (greenBottom) greenBottom->SetActive(allowed);
  if (redBottom) redBottom->SetActive(!allowed);
}

void SimGridCo::Unmark() {
  if (greenBottom) greenBottom->SetActive(false);
  if (redBottom) redBottom->SetActive(false);
}

LH_REGISTER_COMPONENT(SimGridCo);
