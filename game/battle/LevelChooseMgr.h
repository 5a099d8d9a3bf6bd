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
  /// The campaign map: the cards stand along a winding path, kPerPage to a page, in campaign order.
  engine::Ref<engine::GameObject> pagePrev;  ///< the previous-page control; may be absent
  engine::Ref<engine::GameObject> pageNext;  ///< the next-page control; may be absent
  engine::Ref<engine::Text> pageText;        ///< "1 / 3"; may be absent
  std::shared_ptr<engine::Template> pathDot;  ///< one dot of the path between two cards; may be absent
  int page = 0;  ///< the page shown
  std::vector<std::shared_ptr<LevelConf>> campaign;  ///< the levels with a card, in campaign order

  static constexpr int kPerPage = 6;

  void Awake() override;
  void Start() override;

  void Init() { GenLevelCard(); }
  /// Loads the levels and makes a card for each one not disabled.
  void GenLevelCard();
  /// Opens the detail panel with a fade if it is closed, closes it with a fade if it is open.
  void ToggleDetail();
  /// Fills the detail panel's name, information and picture from `levelConf`.
  void FillDetail();
  /// Shows page `p` (clamped) of the map: its cards, the path between them and the page controls.
  void ShowPage(int p);
  void NextPage() { ShowPage(page + 1); }
  void PrevPage() { ShowPage(page - 1); }
  /// The page that holds the card of `levelId`, or -1.
  int PageOf(int levelId) const;

  /// The levels in the order a player meets them: from level 0 along the unlock lists, breadth
  /// first; levels no chain reaches follow by levelId.
  static std::vector<std::shared_ptr<LevelConf>> CampaignOrder(const std::vector<std::shared_ptr<LevelConf>>& levels);
  /// The number the player sees for a level: its place in the campaign order, from 1 (0: none).
  static int CampaignNumber(const std::vector<std::shared_ptr<LevelConf>>& levels, int levelId);

  /// Starts the chosen level in the battle scene (bound to the detail panel's start control).
  void GoToLevelScene();

  static void Fields(engine::FieldList<LevelChooseMgr>& f);
  static void Methods(engine::MethodList<LevelChooseMgr>& m);
};
