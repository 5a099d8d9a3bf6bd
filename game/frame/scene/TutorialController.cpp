/*
 * Moves currentPanel one step within the page list and lets CheckPanel switch the pages to match.
 * The index changes before the redraw, and at either end nothing happens.
 */
#include "game/frame/scene/TutorialController.h"

void TutorialController::NextPanel() {
  // The cast matters for an empty list: an unsigned size() - 1 would wrap to a huge value, while
  // int gives -1, so 0 >= -1 returns.
  if (currentPanel >= int(helpPanels.size()) - 1) return;
  ++currentPanel;
  CheckPanel();
}

void TutorialController::PrevPanel() {
  if (currentPanel <= 0) return;
  --currentPanel;
  CheckPanel();
}

void TutorialController::CheckPanel() {
  // An empty slot is skipped here but still counts as a page when stepping.
  for (int i = 0; i < int(helpPanels.size()); ++i)
    if (helpPanels[i]) helpPanels[i]->SetActive(i == currentPanel);
}

void TutorialController::Fields(engine::FieldList<TutorialController>& f) {
  f("helpPanels", &TutorialController::helpPanels).Optional();
  f("currentPanel", &TutorialController::currentPanel).Optional();
}

void TutorialController::Methods(engine::MethodList<TutorialController>& m) {
  m("NextPanel", &TutorialController::NextPanel);
  m("PrevPanel", &TutorialController::PrevPanel);
  m("CheckPanel", &TutorialController::CheckPanel);
}

LH_REGISTER_COMPONENT(TutorialController);
