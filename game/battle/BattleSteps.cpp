// Scripted steps of level selection: they act through the real pointer on the real screen.
#include <climits>
#include <cstdint>
#include <optional>

#include "engine/Json.h"
#include "engine/Script.h"
#include "engine/World.h"
#include "game/battle/LevelCardCo.h"
#include "game/battle/LevelChooseMgr.h"

namespace {

/// {"selectLevel": N}: clicks the card of the level whose levelId is N, first turning the map's
/// pages with its page controls until the card is shown.
void SelectLevel(engine::ScriptSession& s, const engine::Json& v, const engine::Json&) {
  if (!v.is_number_integer() || v.get<std::int64_t>() < INT_MIN || v.get<std::int64_t>() > INT_MAX)
    throw engine::StepError("selectLevel takes a levelId");
  int id = int(v.get<std::int64_t>());
  if (LevelChooseMgr* map = LevelChooseMgr::Instance.get(); map && map->PageOf(id) >= 0)
    while (map->page != map->PageOf(id)) {
      engine::GameObject* control = (map->page < map->PageOf(id) ? map->pageNext : map->pagePrev).get();
      if (!control || !control->activeInHierarchy()) throw engine::StepError("the map has no control to turn its page");
      int before = map->page;
      s.ClickScreen(s.ScreenPointOf(engine::Json(control->Path())));
      if (map->page == before) throw engine::StepError("the map's page control did not turn the page");
    }
  for (auto* card : s.world.FindObjectsOfType<LevelCardCo>())
    if (card->levelConf && card->levelConf->levelId == id) {
      auto at = engine::ScriptHooks::objectScreenPoint ? engine::ScriptHooks::objectScreenPoint(card->gameObject())
                                                       : std::nullopt;
      if (!at) throw engine::StepError("the card of level " + std::to_string(id) + " is not on screen");
      s.ClickScreen(*at);
      return;
    }
  throw engine::StepError("no level card for level " + std::to_string(id));
}

/// {"startLevel": true}: presses the detail panel's start control and runs frames until the
/// battle scene is loaded and its first frames are done.
void StartLevel(engine::ScriptSession& s, const engine::Json& v, const engine::Json&) {
  if (!v.is_boolean() || !v.get<bool>()) throw engine::StepError("startLevel takes true");
  LevelChooseMgr* screen = LevelChooseMgr::Instance.get();
  if (!screen || !screen->levelDetailGo || !screen->levelDetailGo->activeInHierarchy())
    throw engine::StepError("the level detail panel is not open");
  s.ClickScreen(s.ScreenPointOf(engine::Json(screen->levelDetailGo->Path() + "/" + LevelChooseMgr::kStartControl)));
  // Two frames: the first runs every manager's first frame, the second the frame after it.
  s.RunUntil([&] { return s.world.sceneName() == "FightScene1" && s.world.sceneFrames() >= 2; }, 600,
             "the battle scene did not load");
}

}  // namespace

LH_REGISTER_STEP("selectLevel", SelectLevel);
LH_REGISTER_STEP("startLevel", StartLevel);
