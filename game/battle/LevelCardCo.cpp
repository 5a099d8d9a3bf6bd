/*
 * Fills one level card from its level record and the player's save, and hands a click on to the
 * selection screen. The creator of a card sets levelConf and the two numbers before calling Init,
 * which works out canSelect. Selected relies on that flag and does nothing while it is false.
 */
#include "game/battle/LevelCardCo.h"

#include <algorithm>

#include "engine/NumberText.h"
#include "engine/Text.h"
#include "game/battle/LevelChooseMgr.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/save/DataSaveMgr.h"

namespace {
bool Holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

void LevelCardCo::Init() {
  if (!levelConf) return;
  if (levelNameText) levelNameText->SetText(levelConf->levelName);
  // Without a save manager nothing counts as finished or unlocked, so the card is locked unless
  // everyLevel is set.
  const PlayerData* save = DataSaveMgr::Instance ? &DataSaveMgr::Instance->playerData : nullptr;
  bool finished = save && Holds(save->finishedLevelIdList, levelConf->levelId);
  bool unlocked = save && Holds(save->unlockLevelIdList, levelConf->levelId);
  // A finished level stays playable even when it is not in the unlocked list.
  canSelect = finished || unlocked || LevelChooseMgr::everyLevel;
  if (finish) finish->SetActive(finished);
  if (mask) mask->SetActive(!canSelect);
  if (levelNumberText) levelNumberText->SetText(number > 0 ? "第" + engine::NumberText(number) + "关" : "");
  if (lockText)
    lockText->SetText(unlockedByNumber > 0 ? "通过第" + engine::NumberText(unlockedByNumber) + "关解锁" : "未解锁");
  // A level without a picture name of its own is looked up by its level name.
  ShowPicture(pictures.get(), levelConf->levelPicture.empty() ? levelConf->levelName : levelConf->levelPicture);
}

void LevelCardCo::ShowPicture(engine::GameObject* holder, const std::string& levelName) {
  if (!holder || holder->children().empty()) return;
  const auto& pics = holder->children();
  // The search has to finish before anything is switched, because the fallback to the first child
  // applies only when no name matches. Children that share the wanted name are all shown.
  bool named = std::any_of(pics.begin(), pics.end(), [&](const auto& p) { return p->name == levelName; });
  for (std::size_t i = 0; i < pics.size(); ++i) pics[i]->SetActive(named ? pics[i]->name == levelName : i == 0);
}

void LevelCardCo::Selected() {
  if (!canSelect || !levelConf) return;
  auto* screen = LevelChooseMgr::Instance.get();
  if (!LH_CHECK(screen, "no LevelChooseMgr")) return;
  // Set before ToggleDetail, which fills the panel from the screen's levelConf and would otherwise
  // describe the level chosen before.
  screen->levelConf = levelConf;
  if (auto local = GameResMgr::LocalDataConf()) local->levelConf = levelConf;
  screen->ToggleDetail();
}

void LevelCardCo::Fields(engine::FieldList<LevelCardCo>& f) {
  f("levelNameText", &LevelCardCo::levelNameText);
  f("levelConf", &LevelCardCo::levelConf).Optional();
  f("mask", &LevelCardCo::mask);
  f("finish", &LevelCardCo::finish);
  f("pictures", &LevelCardCo::pictures).Optional();
  f("canSelect", &LevelCardCo::canSelect).Optional();
  f("levelNumberText", &LevelCardCo::levelNumberText).Optional();
  f("lockText", &LevelCardCo::lockText).Optional();
  f("number", &LevelCardCo::number).Optional();
  f("unlockedByNumber", &LevelCardCo::unlockedByNumber).Optional();
}

void LevelCardCo::Methods(engine::MethodList<LevelCardCo>& m) {
  m("Init", &LevelCardCo::Init);
  m("Selected", &LevelCardCo::Selected);
}

LH_REGISTER_COMPONENT(LevelCardCo);
