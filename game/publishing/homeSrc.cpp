/*
 * Turns the saved level number into the name of the scene to load.
 */
#include "game/publishing/homeSrc.h"

#include "engine/Scene.h"
#include "engine/Storage.h"

void homeSrc::开始游戏() {
  // Widened before adding, so the largest int cannot overflow.
  const long long next = static_cast<long long>(engine::Prefs::GetInt("Level", 0)) + 1;
  engine::SceneManager::LoadScene(std::to_string(next));
}

void homeSrc::Fields(engine::FieldList<homeSrc>&) {}

void homeSrc::Methods(engine::MethodList<homeSrc>& m) { m("开始游戏", &homeSrc::开始游戏); }

LH_REGISTER_COMPONENT(homeSrc);
