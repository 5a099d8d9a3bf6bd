/*
 * Each frame takes the first hint in list order that is due and not yet shown, and holds it in
 * `current`; while that is 0 or more the search rests, until Dismiss sets it back to -1.
 */
#include "game/battle/LevelHintCo.h"

#include "engine/Text.h"
#include "game/battle/EnemyMgr.h"
#include "game/frame/GameMgr.h"

void LevelHintCo::Update() {
  EnemyMgr* em = EnemyMgr::Instance.get();
  GameMgr* gm = GameMgr::instance.get();
  if (!em || !em->levelConf || !gm || !gm->isGameStarted || gm->isGameEnd || current >= 0) return;
  const auto& hints = em->levelConf->hintList;
  shown_.resize(hints.size(), false);
  for (std::size_t i = 0; i < hints.size(); ++i) {
    // A hint for wave 3 is skipped while waveID is 2 and stays due from 3 on, so one held back by
    // another still gets its turn.
    if (shown_[i] || hints[i].waveId > em->waveID) continue;
    shown_[i] = true;
    ++shownCount;
    current = int(i);
    if (hintText) hintText->SetText(hints[i].text);
    if (hintPanel) hintPanel->SetActive(true);
    return;
  }
}

void LevelHintCo::Dismiss() {
  current = -1;
  if (hintPanel) hintPanel->SetActive(false);
}

void LevelHintCo::Fields(engine::FieldList<LevelHintCo>& f) {
  f("hintPanel", &LevelHintCo::hintPanel);
  f("hintText", &LevelHintCo::hintText);
  f("shownCount", &LevelHintCo::shownCount).Optional();
  f("current", &LevelHintCo::current).Optional();
}

void LevelHintCo::Methods(engine::MethodList<LevelHintCo>& m) { m("Dismiss", &LevelHintCo::Dismiss); }

LH_REGISTER_COMPONENT(LevelHintCo);
