#pragma once
/// The level-selection screen: one card per enabled level, the detail panel and the start.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "game/frame/records/LevelConf.h"

namespace engine {
class Text;
}

class LevelChooseMgr : public engine::Component {
  LH_COMPONENT(LevelChooseMgr)
 public:
  static inline engine::Ref<LevelChooseMgr> Instance;
  /// For testing and content work (`--every-level`): every level gets a card, hidden ones
  /// (`disable`) included, and every card can be chosen whatever the save says.
  static inline bool everyLevel = false;
  /// Name of the start control inside the detail panel.
  static constexpr const char* kStartControl = "StartButton";

  std::shared_ptr<LevelConf> levelConf;  ///< the chosen level
  engine::Ref<engine::GameObject> levelDetailGo;
  std::vector<std::shared_ptr<LevelConf>> levelConfList;  ///< every level, by asset name
  engine::Ref<engine::GameObject> levelCardGrid;
  std::shared_ptr<engine::Template> levelCard;
  /// Parts of the detail panel filled from the chosen level when it opens; each may be absent.
  engine::Ref<engine::Text> levelDetailName;
  engine::Ref<engine::Text> levelDetailInfo;  ///< the waves and the coin reward
  engine::Ref<engine::GameObject> levelDetailPictures;  ///< as a card's pictures

  void Awake() override;
  void Start() override;

  void Init() { GenLevelCard(); }
  /// Loads the levels and makes a card for each one not disabled.
  void GenLevelCard();
  /// Opens the detail panel with a fade if it is closed, closes it with a fade if it is open.
  void ToggleDetail();
  /// Fills the detail panel's name, information and picture from `levelConf`.
  void FillDetail();
  /// Starts the chosen level in the battle scene (bound to the detail panel's start control).
  void GoToLevelScene();

  static void Fields(engine::FieldList<LevelChooseMgr>& f);
  static void Methods(engine::MethodList<LevelChooseMgr>& m);
};
