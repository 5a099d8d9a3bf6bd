#include "game/battle/EnemyMgr.h"

#include <algorithm>

#include "engine/AssetStore.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Collider2D.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/NumberText.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/battle/FightMgr.h"
#include "game/battle/GridMgr.h"
#include "game/battle/LevelChooseMgr.h"
#include "game/frame/GameMgr.h"
#include "game/frame/SingleInstance.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/frame/scene/SoundFx.h"
#include "game/publishing/ADSS.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleWeaponCo.h"
#include "game/units/TeamSide.h"

namespace {
constexpr float kIconFadeSeconds = 0.5f;
constexpr float kIconFadeDelay = 5;  // an icon fades this long after its wave started

/// Where wave `k` sits along the bar, 0 at its start. With the last wave due at time 0 every
/// wave is due at once: the bar counts as full and the icons sit at its far end.
float WaveFraction(float waveTime, float lastTime) { return lastTime > 0 ? waveTime / lastTime : 1; }
}  // namespace

void EnemyMgr::Awake() { RegisterInstance(Instance, this); }

void EnemyMgr::Start() { Init(); }

void EnemyMgr::Init() {
  auto local = GameResMgr::LocalDataConf();
  levelConf = local ? engine::Instantiate(local->levelConf) : nullptr;
  enemyDic.clear();
  if (levelConf) {
    std::vector<std::string> names;
    for (auto& w : levelConf->waveList)
      for (auto& group : w.waveRoleList)
        if (group.roleAb) names.push_back(group.roleAb->roleName);
    if (auto* res = GameResMgr::Instance.get(); LH_CHECK(res, "no GameResMgr"))
      if (auto found = res->RolePrefabList(names)) enemyDic = *found;
  }
  wave.waveId = -1;
  waveID = -1;
  time = 0;
  // Players count the levels from 1 along the campaign; a level outside it shows its levelId.
  if (levelNameUI && levelConf) {
    int n = LevelChooseMgr::CampaignNumber(engine::AssetStore::Get().LoadAll<LevelConf>("Level/Conf"), levelConf->levelId);
    levelNameUI->SetText("关卡" + engine::NumberText(n > 0 ? n : levelConf->levelId) + " - " + levelConf->levelName);
  }
  GenEnemyIcon();
}

void EnemyMgr::Update() {
  if (!GameMgr::GameTimeRuns()) return;
  time += engine::Time::deltaTime;
  JudgeWave();
  GameWaveUI();
}

void EnemyMgr::JudgeWave() {
  if (!levelConf) return;
  int k = -1;
  for (int i = 0; i < int(levelConf->waveList.size()); ++i)
    if (float(levelConf->waveList[i].waveTime) <= time) k = i;
  if (k < 0 || k == waveID) return;
  waveID = k;
  waveEnd = false;
  wave = levelConf->waveList[k];
  SoundFx::Play(&gameObject(), k + 1 == int(levelConf->waveList.size()) ? "lastwave" : "wave");
  StartCoroutine(GenEnemy());
}

engine::Routine EnemyMgr::GenEnemy() {
  for (std::size_t j = 0;; ++j) {
    // The current wave is read afresh at each group: a newer wave takes over the rest.
    if (!levelConf || wave.waveId < 0 || wave.waveId >= int(levelConf->waveList.size())) co_return;
    const auto& groups = levelConf->waveList[wave.waveId].waveRoleList;
    if (j >= groups.size()) {
      waveEnd = true;
      co_return;
    }
    LevelWaveRole group = groups[j];
    for (int n = 0; n < group.roleNum; ++n) {
      auto it = group.roleAb ? enemyDic.find(group.roleAb->roleName) : enemyDic.end();
      GridMgr* grid = GridMgr::instance.get();
      // Without a built row there is nowhere to enter: the enemy is skipped, the wave goes on.
      if (it != enemyDic.end() && it->second && grid && !grid->lastColumnGridList.empty()) {
        const auto& lanes = grid->lastColumnGridList;
        auto& cell = lanes[engine::Random::Range(0, int(lanes.size()))];
        float d = engine::Random::Range(-2.0f, 1.0f);
        GameMgr* game = GameMgr::instance.get();
        engine::GameObject* enemy = gameObject().world()->Instantiate(*it->second, game ? game->roleGo.get() : nullptr);
        enemy->transform().SetPosition({cell->pos.x + d, cell->pos.y, cell->pos.z});
        if (auto* ab = enemy->GetComponent<RoleAbCo>()) ab->roleAbConf = group.roleAb;
        auto* role = enemy->GetComponent<RoleCo>();
        for (auto& piece : group.weaponList)
          if (piece.equipWeaponChance >= engine::Random::Range(0.0f, 100.0f) && role && role->roleWeaponCo)
            role->roleWeaponCo->EquipWeapon(piece.weaponConf, piece.weaponBody);
        enemy->tag = TeamSide::kEnemy;
        enemy->name = group.roleAb->roleName;
      }
      co_await engine::Seconds{engine::Random::Range(0.0f, 1.0f)};
    }
  }
}

void EnemyMgr::GenEnemyIcon() {
  enemyIconList.clear();
  if (!levelConf || levelConf->waveList.empty()) return;
  if (!LH_CHECK(GameWaveGo && enemyIcon, "GameWaveGo or enemyIcon is not set")) return;
  // The bar's place on screen is known once the UI has been laid out.
  engine::Canvas::UpdateAll(*gameObject().world());
  // The icons are authored in the canvas's units: the canvas scales them with the bar, and an
  // offset along the bar is its canvas units times the canvas's scale.
  auto* canvas = GameWaveGo->GetComponentInParent<engine::Canvas>();
  if (!LH_CHECK(canvas, "GameWaveGo is not on a canvas")) return;
  const float s = canvas->scaleFactor();
  float last = float(levelConf->waveList.back().waveTime);
  auto* rect = GameWaveGo->GetComponent<engine::RectTransform>();
  float width = rect ? rect->rect().width : 0;
  engine::Vec3 bar = GameWaveGo->transform().position();
  for (auto& w : levelConf->waveList) {
    engine::GameObject* icon = PoolMgr::Instance().GetObj(*enemyIcon);
    icon->transform().SetParent(&GameWaveGo->transform(), true);
    icon->transform().SetLocalScale({1, 1, 1});
    icon->transform().SetPosition({bar.x - s * WaveFraction(float(w.waveTime), last) * width, bar.y, bar.z});
    if (auto* group = icon->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
    enemyIconList.emplace_back(icon);
  }
}

void EnemyMgr::GameWaveUI() {
  if (!levelConf || levelConf->waveList.empty()) return;
  float last = float(levelConf->waveList.back().waveTime);
  if (GameWaveFillGo)
    if (auto* fill = GameWaveFillGo->GetComponent<engine::Image>())
      fill->fillAmount = last > 0 ? std::min(time, last) / last : 1;
  for (std::size_t k = 0; k < enemyIconList.size() && k < levelConf->waveList.size(); ++k) {
    engine::GameObject* icon = enemyIconList[k].get();
    if (!icon || !icon->activeInHierarchy()) continue;
    auto* group = icon->GetComponent<engine::CanvasGroup>();
    if (!group || group->alpha != 1 || time <= float(levelConf->waveList[k].waveTime) + kIconFadeDelay) continue;
    group->alpha = 0.999f;  // marks the fade as started
    StartCoroutine([](engine::Ref<engine::CanvasGroup> g) -> engine::Routine {
      float t = 0;
      while (g && t < kIconFadeSeconds) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime;
        if (g) g->alpha = std::max(0.0f, 1 - t / kIconFadeSeconds);
      }
    }(group));
  }
}

void EnemyMgr::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->gameObject().CompareTag(TeamSide::kEnemy)) return;
  GameMgr* game = GameMgr::instance.get();
  if (!LH_CHECK(game, "no GameMgr") || game->isGameEnd) return;
  game->isGameEnd = true;
  if (LH_CHECK(FightMgr::Instance && FightMgr::Instance->lossUI, "no FightMgr or its lossUI")) {
    FightMgr::Instance->lossUI->SetActive(true);
    SoundFx::Play(FightMgr::Instance->lossUI.get(), "defeat");
  }
  ADSS::Ins()->ShowCustomAd();
}

void EnemyMgr::Fields(engine::FieldList<EnemyMgr>& f) {
  f("levelConf", &EnemyMgr::levelConf).Optional();
  f("enemyDic", &EnemyMgr::enemyDic).Optional();
  f("wave", &EnemyMgr::wave).Optional();
  f("waveID", &EnemyMgr::waveID).Optional();
  f("time", &EnemyMgr::time).Optional();
  f("levelNameUI", &EnemyMgr::levelNameUI).Optional();
  f("waveEnd", &EnemyMgr::waveEnd).Optional();
  f("enemyIcon", &EnemyMgr::enemyIcon).Optional();
  f("enemyIconList", &EnemyMgr::enemyIconList).Optional();
  f("GameWaveGo", &EnemyMgr::GameWaveGo).Optional();
  f("GameWaveFillGo", &EnemyMgr::GameWaveFillGo).Optional();
}

// First of the battle managers: its first frame clones the running level that the others read.
LH_REGISTER_COMPONENT(EnemyMgr, -100);
