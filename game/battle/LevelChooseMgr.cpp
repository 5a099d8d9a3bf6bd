#include "game/battle/LevelChooseMgr.h"

#include <algorithm>

#include "engine/AssetStore.h"
#include "engine/CanvasGroup.h"
#include "engine/NumberText.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/battle/LevelCardCo.h"
#include "game/frame/SingleInstance.h"
#include "game/publishing/ADSS.h"

namespace {
constexpr float kFadeSeconds = 0.5f;

/// Fades a canvas group from its alpha to `to` over kFadeSeconds of scaled time; with `hideAtEnd`
/// the object is hidden when the fade completes.
engine::Routine Fade(engine::Ref<engine::CanvasGroup> group, float from, float to, bool hideAtEnd) {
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

void LevelChooseMgr::GenLevelCard() {
  // The index lists files by name, so the cards come in order of their asset names.
  levelConfList = engine::AssetStore::Get().LoadAll<LevelConf>("Level/Conf");
  if (!LH_CHECK(levelCard && levelCard->root && levelCardGrid, "levelCard or levelCardGrid is not set")) return;
  for (auto& level : levelConfList) {
    if (!level || (level->disable && !everyLevel)) continue;
    engine::GameObject* card = gameObject().world()->Instantiate(*levelCard, levelCardGrid.get());
    card->name = levelCard->root->name + std::to_string(level->levelId);  // one path per card
    auto* co = card->GetComponent<LevelCardCo>();
    if (co) {
      co->levelConf = level;
      co->Init();
    }
    if (auto* group = card->GetComponent<engine::CanvasGroup>()) {
      group->alpha = 0;
      StartCoroutine(Fade(group, 0, 1, false));
    }
  }
}

void LevelChooseMgr::ToggleDetail() {
  engine::GameObject* panel = levelDetailGo.get();
  if (!LH_CHECK(panel, "levelDetailGo is not set")) return;
  auto* group = panel->GetComponent<engine::CanvasGroup>();
  if (panel->activeSelf()) {
    if (group)
      StartCoroutine(Fade(group, group->alpha, 0, true));
    else
      panel->SetActive(false);
    return;
  }
  FillDetail();
  panel->SetActive(true);
  if (group) {
    group->alpha = 0;
    StartCoroutine(Fade(group, 0, 1, false));
  }
}

void LevelChooseMgr::FillDetail() {
  if (!levelConf) return;
  if (levelDetailName) levelDetailName->text = levelConf->levelName;
  if (levelDetailInfo)
    levelDetailInfo->text = engine::NumberText(levelConf->waveList.size()) + " 波敌人\n通关奖励 " +
                            engine::NumberText(levelConf->levelRewardCoin) + " 金币";
  LevelCardCo::ShowPicture(levelDetailPictures.get(), levelConf->levelName);
}

void LevelChooseMgr::GoToLevelScene() {
  ADSS::Ins()->ShowCustomAd();
  engine::SceneManager::LoadSceneAsync("FightScene1");
}

void LevelChooseMgr::Fields(engine::FieldList<LevelChooseMgr>& f) {
  f("levelConf", &LevelChooseMgr::levelConf).Optional();
  f("levelDetailGo", &LevelChooseMgr::levelDetailGo);
  f("levelConfList", &LevelChooseMgr::levelConfList).Optional();
  f("levelCardGrid", &LevelChooseMgr::levelCardGrid);
  f("levelCard", &LevelChooseMgr::levelCard);
  f("levelDetailName", &LevelChooseMgr::levelDetailName).Optional();
  f("levelDetailInfo", &LevelChooseMgr::levelDetailInfo).Optional();
  f("levelDetailPictures", &LevelChooseMgr::levelDetailPictures).Optional();
}

void LevelChooseMgr::Methods(engine::MethodList<LevelChooseMgr>& m) {
  m("GenLevelCard", &LevelChooseMgr::GenLevelCard);
  m("GoToLevelScene", &LevelChooseMgr::GoToLevelScene);
  m("ToggleDetail", &LevelChooseMgr::ToggleDetail);  // the detail panel's close control
}

// After the save manager, whose first frame reads the record the cards show.
LH_REGISTER_COMPONENT(LevelChooseMgr, 10);
