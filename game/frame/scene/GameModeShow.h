#pragma once
/// Shows authored objects only in levels of one kind (the view switch only in settlement levels,
/// where there is a settlement to look at) and hides them in every other level.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "game/frame/records/Enums.h"

class GameModeShow : public engine::Component {
  LH_COMPONENT(GameModeShow)
 public:
  GameMode gameMode = GameMode::Sim模拟;  ///< the kind of level the objects belong to
  std::vector<engine::Ref<engine::GameObject>> shown;

  /// After every Awake, so the game manager has read the level's kind.
  void Start() override;

  static void Fields(engine::FieldList<GameModeShow>& f);
};
