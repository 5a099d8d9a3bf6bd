#pragma once
/// The card UI manager: the selection screen before the battle (the player's characters and the
/// level's enemies in two grids, the hand in the card bar, the detail card) and the start of the
/// game.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Template.h"
#include "engine/Tween.h"
#include "game/frame/records/RoleAbConf.h"

class UIMgr : public engine::Component {
  LH_COMPONENT(UIMgr)
 public:
  /// The single card UI manager of the scene.
  static inline engine::Ref<UIMgr> Instance;

  /// The hand: chosen configurations in the order they were added (mandatory ones first).
  std::vector<std::shared_ptr<RoleAbConf>> roleAbConfList;
  std::shared_ptr<engine::Template> roleCard;  ///< the character placement card
  engine::Ref<engine::GameObject> roleCardBar;  ///< parent of the placement cards
  engine::Ref<engine::GameObject> roleDetailCard;  ///< carries a RoleDetailCardCo
  bool roleDetailCardShow = false;
  engine::Ref<engine::GameObject> SelectCardScreen;  ///< the screen's root, with a canvas group
  /// The player's characters, in the grid's order once sorted.
  std::vector<std::shared_ptr<RoleAbConf>> playerRoleAbConfList;
  std::shared_ptr<engine::Template> chooseCard;  ///< a RoleChooseCardCo card
  engine::Ref<engine::GameObject> CardGridGo;       ///< grid of the player's cards
  engine::Ref<engine::GameObject> EnemyCardGridGo;  ///< grid of the enemy preview cards
  std::shared_ptr<engine::Template> roleDropCard;   ///< a RoleDropCardCo card; may be absent
  int dropCardsDealtWave = -1;  ///< the running level's drop cards are dealt up to this wave
  int dropCardCount = 0;        ///< drop cards dealt so far: the next one's place in the row

  /// The most a hand holds, mandatory characters included.
  static constexpr std::size_t kMaxHand = 14;

  static void Fields(engine::FieldList<UIMgr>& f);
  static void Methods(engine::MethodList<UIMgr>& m);

  void Awake() override;
  void Update() override;

  /// Opens the screen and fills both grids (the manager's first frame).
  void InitSelectRoleCard();
  /// Mandatory cards, the level's rules, the player's grid.
  void GenChooseCard();
  /// The enemy preview grid.
  void GenEnemyChooseCard();
  /// The player's grid order: food cards, then wood, then gold, then the rest; cheapest first;
  /// equal keys keep their order.
  static std::vector<std::shared_ptr<RoleAbConf>> SortRoleAbConfs(const std::vector<std::shared_ptr<RoleAbConf>>& list);
  /// One placement card, the bar's last.
  void GenRoleCard(const std::shared_ptr<RoleAbConf>& conf, bool cantUnSelect);
  /// Rebuilds the whole bar from the hand.
  void GenRoleCard();
  /// Destroys the bar card of that configuration (the same asset).
  void RemoveRoleCard(const std::shared_ptr<RoleAbConf>& conf);
  /// Fills the detail card and shows it.
  void SetRoleDetailCard(const std::shared_ptr<RoleAbConf>& conf);
  /// Every frame: shows or hides the detail card and keeps it at the pointer.
  void ShowRoleDetailCard();
  /// The start control: fades the screen out and starts the game.
  void FinishSelectStartGame();

  /// A drop card of `roleAbConf` at `startPos` (world), flying along the arc to `endPos`.
  void GenRoleDropCard(const std::shared_ptr<RoleAbConf>& roleAbConf, engine::Vec3 startPos, engine::Vec3 endPos);
  /// When a wave has started, the level's drop cards of that wave (and of any wave skipped) fly in
  /// from the enemies' end of the middle lane to the next place in the row below the grid.
  void DealDropCards();

  /// Whether the hand holds a character of this name.
  bool HandHolds(const std::string& roleName) const;

 private:
  /// A choose card under `grid`, set up and fading in.
  engine::GameObject* NewChooseCard(engine::GameObject* grid, const std::shared_ptr<RoleAbConf>& conf, bool isBan,
                                    bool canSelect);
  bool initDone_ = false;
  engine::Tween screenFade_;
};
