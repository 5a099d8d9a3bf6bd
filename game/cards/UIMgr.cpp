/*
 * Runs the character selection before a battle and deals drop cards as waves start. The first
 * Update builds the hand and both grids; each Update also places the detail card and looks for a
 * newly started wave. roleAbConfList is the hand and the bar shows it, but GenRoleCard and
 * RemoveRoleCard change only the bar, so a caller has to change the list as well.
 * FinishSelectStartGame fades the screen out, and the end of that fade sets the game's start flag.
 */
#include "game/cards/UIMgr.h"

#include <algorithm>
#include <climits>
#include <limits>

#include "engine/CanvasGroup.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "game/battle/EnemyMgr.h"
#include "game/battle/GridMgr.h"
#include "game/cards/CanvasFade.h"
#include "game/cards/RoleCardCo.h"
#include "game/cards/RoleChooseCardCo.h"
#include "game/cards/RoleDetailCardCo.h"
#include "game/cards/RoleDropCardCo.h"
#include "game/frame/GameMgr.h"
#include "game/frame/SingleInstance.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/frame/save/DataSaveMgr.h"
#include "game/frame/scene/CanvasSetting.h"

void UIMgr::Fields(engine::FieldList<UIMgr>& f) {
  f("roleAbConfList", &UIMgr::roleAbConfList).Optional();
  f("roleCard", &UIMgr::roleCard);
  f("roleCardBar", &UIMgr::roleCardBar);
  f("roleDetailCard", &UIMgr::roleDetailCard);
  f("roleDetailCardShow", &UIMgr::roleDetailCardShow).Optional();
  f("SelectCardScreen", &UIMgr::SelectCardScreen);
  f("playerRoleAbConfList", &UIMgr::playerRoleAbConfList).Optional();
  f("chooseCard", &UIMgr::chooseCard);
  f("CardGridGo", &UIMgr::CardGridGo);
  f("EnemyCardGridGo", &UIMgr::EnemyCardGridGo);
  f("roleDropCard", &UIMgr::roleDropCard).Optional();
  f("dropCardsDealtWave", &UIMgr::dropCardsDealtWave).Optional();
  f("dropCardCount", &UIMgr::dropCardCount).Optional();
  f.Dumped("hand", [](const UIMgr& m) {
    std::vector<std::string> names;
    // A null entry is dumped as an empty name, so positions in the dump match those in the hand.
    for (auto& c : m.roleAbConfList) names.push_back(c ? c->roleName : "");
    return names;
  });
}

void UIMgr::Methods(engine::MethodList<UIMgr>& m) { m("FinishSelectStartGame", &UIMgr::FinishSelectStartGame); }

void UIMgr::Awake() { RegisterInstance(Instance, this); }

void UIMgr::Update() {
  // The first frame: the wave spawner has cloned the level by now (it starts first).
  if (!initDone_) {
    initDone_ = true;
    InitSelectRoleCard();
  }
  ShowRoleDetailCard();
  // Called every frame, but it returns at once unless the wave number has passed the last one
  // dealt.
  DealDropCards();
}

/// The running level, or null before the wave spawner has one.
static LevelConf* Level() {
  EnemyMgr* em = EnemyMgr::Instance.get();
  return em ? em->levelConf.get() : nullptr;
}

static bool Contains(const std::vector<std::shared_ptr<RoleAbConf>>& list, const std::shared_ptr<RoleAbConf>& c) {
  // Compares pointers, not names: two configurations with the same name count as different unless
  // they are the same object.
  return std::find(list.begin(), list.end(), c) != list.end();
}

/// The scene's tips dialog with `text` and no action.
static void OpenTips(const std::string& text) {
  if (LH_CHECK(CanvasSetting::Instance, "no CanvasSetting for the tips")) CanvasSetting::Instance->OpenTipsUI(text);
}

/// Pauses the fades of every child of a grid or bar and destroys it.
static void ClearChildren(engine::GameObject* parent) {
  if (!LH_CHECK(parent, "a card grid or bar is not set")) return;
  for (auto& child : parent->children()) {
    // The fade is paused before the destroy, so it does not go on working on a card that is on its
    // way out.
    PauseCanvasFade(*child);
    engine::Destroy(child.get());
  }
}

void UIMgr::InitSelectRoleCard() {
  // The hand has to be empty here, because GenChooseCard appends the mandatory characters to it
  // and would otherwise add to old entries.
  roleAbConfList.clear();
  if (SelectCardScreen) {
    SelectCardScreen->SetActive(true);
    screenFade_ = FadeCanvasGroup(*SelectCardScreen, 0, 1, 0.5f);
  }
  playerRoleAbConfList.clear();
  DataSaveMgr* save = DataSaveMgr::Instance.get();
  GameResMgr* res = GameResMgr::Instance.get();
  if (LH_CHECK(save && res, "no DataSaveMgr or GameResMgr"))
    for (auto& name : save->playerData.roleList)
      // A saved name the catalogue does not know is left out of the grid.
      if (auto conf = res->GetRoleAbConf(name)) playerRoleAbConfList.push_back(conf);
  // Comes after the loop above, since it sorts and shows the list filled there.
  GenChooseCard();
  GenEnemyChooseCard();
}

engine::GameObject* UIMgr::NewChooseCard(engine::GameObject* grid, const std::shared_ptr<RoleAbConf>& conf,
                                         bool isBan, bool canSelect) {
  if (!conf || !LH_CHECK(chooseCard && grid, "chooseCard or its grid is not set")) return nullptr;
  engine::GameObject* go = gameObject().world()->Instantiate(*chooseCard, grid);
  auto* card = go->GetComponent<RoleChooseCardCo>();
  if (card) {
    card->roleAbConf = conf;
    card->isBan = isBan;
    card->canSelect = canSelect;
    // Init comes after the three fields are set, so that it can work from this card's own values.
    card->Init();
  }
  FadeCanvasGroup(*go, 0, 1, 0.5f);
  return go;
}

void UIMgr::GenChooseCard() {
  LevelConf* level = Level();
  if (level)
    for (auto& conf : level->mustUseRoleList) {
      if (!conf) continue;
      // The hand and the bar are extended together. This happens before the check below, so a
      // level that forbids choosing still gets its mandatory characters.
      roleAbConfList.push_back(conf);
      GenRoleCard(conf, true);
    }
  if (level && level->chooseRoleDisable) {
    OpenTips("这关不能自己选哦");
    return;
  }
  ClearChildren(CardGridGo.get());
  playerRoleAbConfList = SortRoleAbConfs(playerRoleAbConfList);
  // An empty list means no restriction, not that nothing may be chosen.
  bool only = level && !level->onlyCanChooseRoleList.empty();
  if (only) OpenTips("这关只能用这些角色哦");
  for (auto& conf : playerRoleAbConfList) {
    // Characters outside the permitted list get no card at all, while banned ones still get a
    // card, marked by isBan.
    if (only && !Contains(level->onlyCanChooseRoleList, conf)) continue;
    NewChooseCard(CardGridGo.get(), conf, level && Contains(level->banRoleList, conf), true);
  }
}

void UIMgr::GenEnemyChooseCard() {
  ClearChildren(EnemyCardGridGo.get());
  EnemyMgr* em = EnemyMgr::Instance.get();
  GameResMgr* res = GameResMgr::Instance.get();
  if (!LH_CHECK(em && res, "no EnemyMgr or GameResMgr") || !em->levelConf) return;
  // The enemies in the order their names first occur in the level's waves.
  std::vector<std::string> names;
  // Only names present in enemyDic are kept, each once. Waves holding A, B and then B, C give A,
  // B, C; the linear search keeps that order without a second container.
  for (auto& wave : em->levelConf->waveList)
    for (auto& group : wave.waveRoleList)
      if (group.roleAb && std::find(names.begin(), names.end(), group.roleAb->roleName) == names.end() &&
          em->enemyDic.count(group.roleAb->roleName))
        names.push_back(group.roleAb->roleName);
  for (auto& name : names) NewChooseCard(EnemyCardGridGo.get(), res->GetRoleAbConf(name), false, false);
}

/// Sort key 1: food cards first, then wood, then gold; a card paying only in other kinds last.
static int ResKey(const RoleAbConf& c) {
  auto has = [&](SimResType t) {
    return std::any_of(c.resCostList.begin(), c.resCostList.end(), [t](auto& r) { return r && r->simResType == t; });
  };
  // The checks run from gold down, so the highest kind decides for a mixed cost: a card paying
  // food and gold gets 2 and sorts with the gold cards.
  if (has(SimResType::黄金)) return 2;
  if (has(SimResType::木头)) return 1;
  if (has(SimResType::食物)) return 0;
  return INT_MAX;
}

/// Sort key 2: the cheapest cost; a card without costs sorts after every card with one.
static float CheapestCost(const RoleAbConf& c) {
  float best = 0;
  bool any = false;
  // The flag lets the first cost replace the starting 0, which no positive cost would undercut.
  // Costs of 50 and 25 give 25.
  for (auto& r : c.resCostList)
    if (r && (!any || r->resNum < best)) best = r->resNum, any = true;
  return any ? best : std::numeric_limits<float>::max();
}

std::vector<std::shared_ptr<RoleAbConf>> UIMgr::SortRoleAbConfs(const std::vector<std::shared_ptr<RoleAbConf>>& list) {
  std::vector<std::shared_ptr<RoleAbConf>> out;
  // Nulls are dropped before sorting because the comparison dereferences both sides.
  for (auto& c : list)
    if (c) out.push_back(c);
  // The cost matters only between equal kinds: food 50, wood 10, food 25 becomes food 25, food 50,
  // wood 10.
  std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) {
    int ka = ResKey(*a), kb = ResKey(*b);
    if (ka != kb) return ka < kb;
    return CheapestCost(*a) < CheapestCost(*b);
  });
  return out;
}

void UIMgr::GenRoleCard(const std::shared_ptr<RoleAbConf>& conf, bool cantUnSelect) {
  if (!conf || !LH_CHECK(roleCard && roleCardBar, "roleCard or roleCardBar is not set")) return;
  engine::GameObject* go = gameObject().world()->Instantiate(*roleCard, roleCardBar.get());
  if (auto* card = go->GetComponent<RoleCardCo>()) {
    card->roleAbConf = conf;
    card->cantUnSelect = cantUnSelect;
  }
  FadeCanvasGroup(*go, 0, 1, 0.5f);
}

void UIMgr::GenRoleCard() {
  // Cards being destroyed can still be children of the bar while the new ones are added, which is
  // why RemoveRoleCard checks destroyPending.
  ClearChildren(roleCardBar.get());
  LevelConf* level = Level();
  for (auto& conf : roleAbConfList) GenRoleCard(conf, level && Contains(level->mustUseRoleList, conf));
}

void UIMgr::RemoveRoleCard(const std::shared_ptr<RoleAbConf>& conf) {
  if (!LH_CHECK(roleCardBar, "roleCardBar is not set")) return;
  for (auto& child : roleCardBar->children()) {
    auto* card = child->GetComponent<RoleCardCo>();
    // Skips a card already being destroyed; otherwise a character removed and quickly added again
    // could match its old card and leave the new one in place. At most one card is removed per
    // call.
    if (card && card->roleAbConf == conf && !child->destroyPending()) {
      PauseCanvasFade(*child);
      engine::Destroy(child.get());
      return;
    }
  }
}

void UIMgr::SetRoleDetailCard(const std::shared_ptr<RoleAbConf>& conf) {
  // Only requests the card; ShowRoleDetailCard activates and places it on its next run.
  roleDetailCardShow = true;
  if (!LH_CHECK(roleDetailCard, "roleDetailCard is not set")) return;
  if (auto* detail = roleDetailCard->GetComponent<RoleDetailCardCo>()) {
    detail->roleAbConf = conf;
    detail->SetData();
  }
}

void UIMgr::ShowRoleDetailCard() {
  if (!LH_CHECK(roleDetailCard, "roleDetailCard is not set")) return;
  if (!roleDetailCardShow) {
    roleDetailCard->SetActive(false);
    return;
  }
  roleDetailCard->SetActive(true);
  engine::Vec2 p = engine::Input::mousePosition();
  // The card sits one unit right of and one below the pointer: a pointer at (400, 300) puts it at
  // (401, 299).
  roleDetailCard->transform().SetPosition({p.x + 1, p.y - 1, 0});
}

static float CurrentAlpha(engine::GameObject& g) {
  auto* group = g.GetComponent<engine::CanvasGroup>();
  // An object without a canvas group counts as fully opaque.
  return group ? group->alpha : 1.f;
}

void UIMgr::FinishSelectStartGame() {
  if (!LH_CHECK(SelectCardScreen, "SelectCardScreen is not set")) return;
  engine::Ref<UIMgr> self(this);
  screenFade_.Kill();  // a fade-out replaces a fade-in still running
  // Starts from the present alpha, so a start pressed while the screen is still at 0.4 fades from
  // 0.4 to 0 without jumping to full first. The callback holds a reference, not a bare this,
  // because the manager may be gone when the fade ends.
  screenFade_ = FadeCanvasGroup(*SelectCardScreen, CurrentAlpha(*SelectCardScreen), 0, 0.2f, [self] {
    if (!self) return;
    self->roleDetailCardShow = false;
    if (self->SelectCardScreen) self->SelectCardScreen->SetActive(false);
    // Set only once the fade is over and the screen is inactive, so the game does not start behind
    // a visible selection screen.
    if (GameMgr* gm = GameMgr::instance.get(); LH_CHECK_OBJ(&self->gameObject(), gm, "no GameMgr")) gm->isGameStarted = true;
  });
}

void UIMgr::GenRoleDropCard(const std::shared_ptr<RoleAbConf>& roleAbConf, engine::Vec3 startPos, engine::Vec3 endPos) {
  if (!roleAbConf || !LH_CHECK(roleDropCard && roleDropCard->root, "roleDropCard is not set")) return;
  // The card comes from a pool and may have been used before, so its configuration, positions and
  // drag state are all set again below.
  engine::GameObject* go = PoolMgr::Instance().GetObj(*roleDropCard);
  if (!go) return;
  GameMgr* gm = GameMgr::instance.get();
  go->transform().SetParent(gm && gm->tempGo ? &gm->tempGo->transform() : nullptr, true);
  go->transform().SetPosition(startPos);
  auto* card = go->GetComponent<RoleDropCardCo>();
  if (!card) return;
  card->roleAbConf = roleAbConf;
  card->startPos = startPos;
  card->endPos = endPos;
  card->isDragging = false;
  card->Init();
  // Ends any coroutine still running on the card, so that an earlier flight cannot move it along
  // with the new one.
  card->StopAllCoroutines();
  card->StartCoroutine(card->ParabolaFly(startPos, endPos));
}

namespace {
constexpr float kDropRowBelowGrid = 2.1f;  // world units below the lowest cells' centres
constexpr float kDropCardSpacing = 1.7f;
constexpr float kDropEntryRight = 3.f;     // world units right of the last column
}  // namespace

void UIMgr::DealDropCards() {
  EnemyMgr* em = EnemyMgr::Instance.get();
  GridMgr* grid = GridMgr::instance.get();
  // Returning here leaves dropCardsDealtWave as it was, so a wave that starts before the grid has
  // cells is dealt on a later frame.
  if (!em || !em->levelConf || em->waveID <= dropCardsDealtWave || !grid || grid->GridList.empty()) return;
  // The old value is kept as the lower bound before the mark moves on. With 1 dealt and wave 3
  // running, the loop below takes waves 2 and 3, and the next frame finds nothing new.
  int from = dropCardsDealtWave;
  dropCardsDealtWave = em->waveID;
  // The bounds start from the first cell, which relies on the check above that the list is not
  // empty.
  float left = grid->GridList.front()->pos.x, right = left, low = grid->GridList.front()->pos.y, high = low;
  for (auto& cell : grid->GridList) {
    left = std::min(left, cell->pos.x), right = std::max(right, cell->pos.x);
    low = std::min(low, cell->pos.y), high = std::max(high, cell->pos.y);
  }
  // With cell centres from x 0 to 8 and y 0 to 4, cards enter at (11, 2).
  const engine::Vec3 entry{right + kDropEntryRight, (low + high) / 2, 0};
  for (auto& drop : em->levelConf->dropCardList) {
    if (drop.waveId <= from || drop.waveId > em->waveID || !drop.roleAbConf) continue;
    // The count rises only for entries that pass the filter, so skipped ones leave no gap, and it
    // carries over between waves so later cards continue the row. With left and low at 0, the
    // third card lands at (3.4, -2.1).
    engine::Vec3 slot{left + kDropCardSpacing * float(dropCardCount++), low - kDropRowBelowGrid, 0};
    GenRoleDropCard(drop.roleAbConf, entry, slot);
  }
}

bool UIMgr::HandHolds(const std::string& roleName) const {
  // Matches by name, unlike Contains, so a different configuration object with the same name also
  // counts.
  return std::any_of(roleAbConfList.begin(), roleAbConfList.end(), [&](auto& c) { return c && c->roleName == roleName; });
}

LH_REGISTER_COMPONENT(UIMgr);
