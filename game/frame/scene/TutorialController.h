#pragma once
/// A paged help panel: "next" and "previous" show one page at a time and stop at the ends.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class TutorialController : public engine::Component {
  LH_COMPONENT(TutorialController)
 public:
  std::vector<engine::Ref<engine::GameObject>> helpPanels;
  int currentPanel = 0;

  void NextPanel();
  void PrevPanel();
  /// Shows the page at `currentPanel` and hides the others.
  void CheckPanel();

  static void Fields(engine::FieldList<TutorialController>& f);
  static void Methods(engine::MethodList<TutorialController>& m);
};
