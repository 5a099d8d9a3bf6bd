#pragma once
/// One card of the level-selection screen.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/frame/records/LevelConf.h"

namespace engine {
class Text;
}

class LevelCardCo : public engine::Component {
  LH_COMPONENT(LevelCardCo)
 public:
  engine::Ref<engine::Text> levelNameText;
  std::shared_ptr<LevelConf> levelConf;
  engine::Ref<engine::GameObject> mask;    ///< the locked cover
  engine::Ref<engine::GameObject> finish;  ///< the finished mark
  /// Holder of one picture per level, each named after its level; may be absent.
  engine::Ref<engine::GameObject> pictures;
  bool canSelect = false;
  engine::Ref<engine::Text> levelNumberText;  ///< "第3关"; may be absent
  engine::Ref<engine::Text> lockText;         ///< the locked cover's note; may be absent
  int number = 0;            ///< the number the player sees, from 1 (0: none)
  int unlockedByNumber = 0;  ///< the number of the level whose victory unlocks it (0: none)

  /// Text, marks and canSelect from the save record.
  void Init();
  /// Click handler: records the level as chosen and opens or closes the detail panel.
  void Selected();

  /// Shows the child of `holder` named `levelName` and hides the others; with no child of that
  /// name the first one is shown, so a new level still gets a picture.
  static void ShowPicture(engine::GameObject* holder, const std::string& levelName);

  static void Fields(engine::FieldList<LevelCardCo>& f);
  static void Methods(engine::MethodList<LevelCardCo>& m);
};
