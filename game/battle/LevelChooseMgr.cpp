/*
 * Lays the campaign out as pages of cards along a dotted path and runs the detail panel of the
 * chosen level. GenLevelCard loads and orders the levels, creates the cards of all pages at once
 * and ends with ShowPage, which shows one page's cards, hides the rest and redraws the dots. A
 * click on a card stores its level in levelConf and calls ToggleDetail, which fills the panel from
 * that field. The numbers players see skip disabled levels, so they can differ from positions in
 * `campaign`.
 */
#include "game/battle/LevelChooseMgr.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "engine/AssetStore.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/NumberText.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/battle/LevelCardCo.h"
#include "game/frame/SingleInstance.h"
#include "game/frame/save/DataSaveMgr.h"
#include "game/publishing/ADSS.h"

namespace {
constexpr float kFadeSeconds = 0.5f;

/// Fades a canvas group from its alpha to `to` over kFadeSeconds of scaled time; with `hideAtEnd`
/// the object is hidden when the fade completes.
engine::Routine Fade(engine::Ref<engine::CanvasGroup> group, float from, float to, bool hideAtEnd) {
  // The group is tested again after each wait, since it may be gone by the next frame. The min
  // absorbs the last frame's overshoot: going from 0.48 s to 0.52 s gives a ratio of 1.04, cut to
  // 1, so the fade ends exactly on `to`.
  float t = 0;
  while (group && t < kFadeSeconds) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime;
    if (group) group->alpha = from + (to - from) * std::min(1.0f, t / kFadeSeconds);
  }
  if (group && hideAtEnd) group->gameObject().SetActive(false);
}
}  // namespace

void LevelChooseMgr::Awake() { RegisterInstance(Instance, this); }

void LevelChooseMgr::Start() { Init(); }

std::vector<std::shared_ptr<LevelConf>> LevelChooseMgr::CampaignOrder(const std::vector<std::shared_ptr<LevelConf>>& levels) {
  // Drops null entries, keeps the first of several levels with the same id, and sorts by id for
  // the final pass below.
  std::map<int, std::shared_ptr<LevelConf>> byId;
  for (auto& l : levels)
    if (l) byId.emplace(l->levelId, l);
  std::vector<std::shared_ptr<LevelConf>> order;
  std::set<int> seen;
  std::deque<int> todo;
  // The walk is breadth-first from level 0. If 0 unlocks 1 and 2, and 1 unlocks 3, the order is 0,
  // 1, 2, 3. Ids are marked as seen when queued, not when visited, so a level with two unlockers
  // appears once and a cycle of unlocks still ends.
  if (byId.contains(0)) todo.push_back(0), seen.insert(0);
  while (!todo.empty()) {
    auto& level = byId[todo.front()];
    todo.pop_front();
    order.push_back(level);
    for (int next : level->unlockLevelIdList)
      if (byId.contains(next) && seen.insert(next).second) todo.push_back(next);
  }
  // Levels the walk from 0 never reached follow in ascending id order, so none is lost.
  for (auto& [id, level] : byId)
    if (!seen.contains(id)) order.push_back(level);
  return order;
}

// Counts along the campaign order from 1. If the order is 0, 5, 2 and level 5 is disabled, level 2
// gets number 2. A disabled or unknown id gives 0, which the callers show as no number.
int LevelChooseMgr::CampaignNumber(const std::vector<std::shared_ptr<LevelConf>>& levels, int levelId) {
  int n = 0;
  for (auto& l : CampaignOrder(levels)) {
    if (l->disable) continue;  // hidden levels are not counted
    ++n;
    if (l->levelId == levelId) return n;
  }
  return 0;
}

namespace {
// A page's six places along the path, from the lower left up and back, in canvas units from the
// middle of the card grid.
constexpr engine::Vec2 kMapSlots[LevelChooseMgr::kPerPage] = {{-540, -290}, {-200, -190}, {140, -290},
                                                              {470, -90},   {230, 240},   {-150, 250}};
constexpr float kCardScale = 0.56f;
constexpr int kDotsPerStep = 3;
}  // namespace

void LevelChooseMgr::GenLevelCard() {
  levelConfList = engine::AssetStore::Get().LoadAll<LevelConf>("Level/Conf");
  if (!LH_CHECK(levelCard && levelCard->root && levelCardGrid, "levelCard or levelCardGrid is not set")) return;
  campaign.clear();
  // With everyLevel set, disabled levels get cards as well, but their number stays 0.
  for (auto& level : CampaignOrder(levelConfList))
    if (!level->disable || everyLevel) campaign.push_back(level);
  // Who unlocks whom, for the locked cards' notes.
  std::map<int, int> unlockedBy;
  // emplace keeps the first entry, so a level with several unlockers names the one that comes
  // earliest in the campaign.
  for (auto& level : campaign)
    for (int next : level->unlockLevelIdList) unlockedBy.emplace(next, level->levelId);
  std::map<int, int> number;
  // Counted over the full list rather than `campaign`, so a level's number is the same whether or
  // not disabled levels are shown.
  for (auto& level : campaign) number[level->levelId] = CampaignNumber(levelConfList, level->levelId);
  int open = 0;  // the map opens on the page of the furthest level the player can choose
  for (std::size_t i = 0; i < campaign.size(); ++i) {
    auto& level = campaign[i];
    engine::GameObject* card = gameObject().world()->Instantiate(*levelCard, levelCardGrid.get());
    card->name = levelCard->root->name + std::to_string(level->levelId);  // one path per card
    card->transform().SetLocalScale({kCardScale, kCardScale, 1});
    if (auto* rt = card->GetComponent<engine::RectTransform>()) {
      rt->SetAnchorMin({0.5f, 0.5f});
      rt->SetAnchorMax({0.5f, 0.5f});
      rt->SetAnchoredPosition(kMapSlots[i % kPerPage]);
    }
    auto* co = card->GetComponent<LevelCardCo>();
    if (co) {
      co->levelConf = level;
      co->number = number[level->levelId];
      auto by = unlockedBy.find(level->levelId);
      // The unlocker was taken from `campaign`, so its number is already in the map. 0 makes the
      // card fall back to its general locked note.
      co->unlockedByNumber = by == unlockedBy.end() ? 0 : number[by->second];
      co->Init();
      // Each selectable card overwrites the last, so the furthest one decides: index 7 with six
      // cards a page opens page 1, the second.
      if (co->canSelect) open = int(i) / kPerPage;
    }
    if (auto* group = card->GetComponent<engine::CanvasGroup>()) {
      // Set at once because Fade first writes alpha a frame later; otherwise the card would keep
      // its authored alpha until then.
      group->alpha = 0;
      StartCoroutine(Fade(group, 0, 1, false));
    }
  }
  ShowPage(open);
}

// Returns a page counted from 0, or -1 for a level that has no card.
int LevelChooseMgr::PageOf(int levelId) const {
  for (std::size_t i = 0; i < campaign.size(); ++i)
    if (campaign[i]->levelId == levelId) return int(i) / kPerPage;
  return -1;
}

void LevelChooseMgr::ShowPage(int p) {
  // Rounds up, so 13 levels at six a page need (13 + 5) / 6 = 3 pages. At least one page is kept,
  // because std::clamp needs an upper bound no lower than 0.
  const int pages = std::max(1, (int(campaign.size()) + kPerPage - 1) / kPerPage);
  page = std::clamp(p, 0, pages - 1);
  if (!levelCardGrid) return;
  engine::GameObject* grid = levelCardGrid.get();
  // The path first, so the cards stand on it.
  for (auto& child : grid->children())
    if (child->name == "PathDot") engine::Destroy(child.get());
  const int first = page * kPerPage, last = std::min(int(campaign.size()), first + kPerPage);
  // Takes an index into `campaign`, not a level id, and answers false when there is no save
  // manager.
  auto finished = [&](int i) {
    const PlayerData* save = DataSaveMgr::Instance ? &DataSaveMgr::Instance->playerData : nullptr;
    if (!save) return false;
    const auto& done = save->finishedLevelIdList;
    return std::find(done.begin(), done.end(), campaign[i]->levelId) != done.end();
  };
  // Joins each card to the next on the same page only, so six cards have five stretches and a page
  // with a single card has none.
  if (pathDot && pathDot->root)
    for (int i = first; i + 1 < last; ++i) {
      engine::Vec2 a = kMapSlots[i - first], b = kMapSlots[i + 1 - first];
      for (int d = 1; d <= kDotsPerStep; ++d) {
        engine::GameObject* dot = gameObject().world()->Instantiate(*pathDot, grid);
        dot->name = "PathDot";
        dot->transform().SetSiblingIndex(0);
        // Dividing by one more than the number of dots keeps them off the cards' own places: three
        // dots sit at 0.25, 0.5 and 0.75 of the way.
        float t = float(d) / float(kDotsPerStep + 1);
        if (auto* rt = dot->GetComponent<engine::RectTransform>()) {
          rt->SetAnchorMin({0.5f, 0.5f});
          rt->SetAnchorMax({0.5f, 0.5f});
          rt->SetAnchoredPosition(a + (b - a) * t);
        }
        // A walked stretch of the path is golden.
        if (auto* img = dot->GetComponent<engine::Image>(); img && finished(i))
          img->color = {1.f, 0.78f, 0.22f, 1.f};
      }
    }
  // Cards are matched by their level record instead of by child index, because the dots are
  // children of the same grid and shift the indexes.
  for (std::size_t i = 0; i < campaign.size(); ++i)
    for (auto& child : grid->children())
      if (auto* co = child->GetComponent<LevelCardCo>(); co && co->levelConf == campaign[i])
        child->SetActive(int(i) >= first && int(i) < last);
  if (pagePrev) pagePrev->SetActive(page > 0);
  if (pageNext) pageNext->SetActive(page + 1 < pages);
  if (pageText) pageText->SetText(engine::NumberText(page + 1) + " / " + engine::NumberText(pages));
}

void LevelChooseMgr::ToggleDetail() {
  engine::GameObject* panel = levelDetailGo.get();
  if (!LH_CHECK(panel, "levelDetailGo is not set")) return;
  auto* group = panel->GetComponent<engine::CanvasGroup>();
  // Closing starts from the current alpha, so a panel still fading in does not jump to full first.
  // It stays active until the fade ends; without a canvas group it is hidden at once.
  if (panel->activeSelf()) {
    if (group)
      StartCoroutine(Fade(group, group->alpha, 0, true));
    else
      panel->SetActive(false);
    return;
  }
  // Filled before it is shown, so the text of an earlier level does not appear. With no level
  // chosen, the panel keeps the text it has.
  FillDetail();
  panel->SetActive(true);
  if (group) {
    group->alpha = 0;
    StartCoroutine(Fade(group, 0, 1, false));
  }
}

void LevelChooseMgr::FillDetail() {
  if (!levelConf) return;
  if (levelDetailName) levelDetailName->SetText(levelConf->levelName);
  if (levelDetailInfo) {
    // The enemies by name in the order they first come, and what a victory brings.
    std::vector<std::string> enemies;
    // A linear search in a vector keeps the order of first appearance, which a sorted set would
    // lose; an enemy returning in later waves is listed once.
    for (auto& w : levelConf->waveList)
      for (auto& g : w.waveRoleList)
        if (g.roleAb && std::find(enemies.begin(), enemies.end(), g.roleAb->roleName) == enemies.end())
          enemies.push_back(g.roleAb->roleName);
    std::string rewards = engine::NumberText(levelConf->levelRewardCoin) + " 金币";
    for (auto& r : levelConf->levelRewardRole)
      if (r) rewards += "、" + r->roleName;
    for (auto& b : levelConf->levelRewardSimBuild)
      if (b) rewards += "、" + b->simBuild.buildName;
    for (auto& w : levelConf->levelRewardSimRole)
      if (w) rewards += "、" + w->simRoleAb.roleName;
    // The separator depends on whether the list is still empty, unlike in the rewards, which begin
    // with the coins and so can put one before each addition.
    std::string foes;
    for (auto& e : enemies) foes += (foes.empty() ? "" : "、") + e;
    int n = CampaignNumber(levelConfList, levelConf->levelId);
    levelDetailInfo->SetText((n > 0 ? "第" + engine::NumberText(n) + "关 · " : std::string()) +
                             engine::NumberText(levelConf->waveList.size()) + " 波敌人\n敌人：" + foes + "\n奖励：" + rewards);
  }
  LevelCardCo::ShowPicture(levelDetailPictures.get(), levelConf->levelPicture.empty() ? levelConf->levelName : levelConf->levelPicture);
}

void LevelChooseMgr::GoToLevelScene() {
  ADSS::Ins()->ShowCustomAd();
  // The scene name is the same for every level, so the choice is not passed here;
  // LevelCardCo::Selected has already written it to the local data.
  engine::SceneManager::LoadSceneAsync("FightScene1");
}

void LevelChooseMgr::Fields(engine::FieldList<LevelChooseMgr>& f) {
  // The three entries without Optional are the ones GenLevelCard and ToggleDetail check for. The
  // optional scene references are tested for null before use, so a screen may leave them out.
  f("levelConf", &LevelChooseMgr::levelConf).Optional();
  f("levelDetailGo", &LevelChooseMgr::levelDetailGo);
  f("levelConfList", &LevelChooseMgr::levelConfList).Optional();
  f("levelCardGrid", &LevelChooseMgr::levelCardGrid);
  f("levelCard", &LevelChooseMgr::levelCard);
  f("levelDetailName", &LevelChooseMgr::levelDetailName).Optional();
  f("levelDetailInfo", &LevelChooseMgr::levelDetailInfo).Optional();
  f("levelDetailPictures", &LevelChooseMgr::levelDetailPictures).Optional();
  f("pagePrev", &LevelChooseMgr::pagePrev).Optional();
  f("pageNext", &LevelChooseMgr::pageNext).Optional();
  f("pageText", &LevelChooseMgr::pageText).Optional();
  f("pathDot", &LevelChooseMgr::pathDot).Optional();
  f("page", &LevelChooseMgr::page).Optional();
}

void LevelChooseMgr::Methods(engine::MethodList<LevelChooseMgr>& m) {
  m("GenLevelCard", &LevelChooseMgr::GenLevelCard);
  m("GoToLevelScene", &LevelChooseMgr::GoToLevelScene);
  m("ToggleDetail", &LevelChooseMgr::ToggleDetail);  // the detail panel's close control
  m("NextPage", &LevelChooseMgr::NextPage);
  m("PrevPage", &LevelChooseMgr::PrevPage);
}

// After the save manager, whose first frame reads the record the cards show.
LH_REGISTER_COMPONENT(LevelChooseMgr, 10);
