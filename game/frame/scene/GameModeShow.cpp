/*
 * Compares the level's mode with its own once, at start, and sets the listed objects to match;
 * without a game manager they are hidden.
 */
#include "game/frame/scene/GameModeShow.h"

#include "game/frame/GameMgr.h"

void GameModeShow::Start() {
  GameMgr* game = GameMgr::instance.get();
  const bool show = game && game->gameMode == gameMode;
  for (auto& o : shown)
    if (o) o->SetActive(show);
}

void GameModeShow::Fields(engine::FieldList<GameModeShow>& f) {
  f("gameMode", &GameModeShow::gameMode).Optional();
  f("shown", &GameModeShow::shown).Optional();
}

LH_REGISTER_COMPONENT(GameModeShow);
