/*
 * Registers the scene's ToolMgr and counts delays for callers' routines, in frames or in seconds,
 * while the game is not paused.
 */
#include "game/frame/ToolMgr.h"

#include "engine/Time.h"
#include "game/frame/GameMgr.h"
#include "game/frame/SingleInstance.h"

void ToolMgr::Awake() { RegisterInstance(Instance, this); }

engine::Routine ToolMgr::RunActionIEFrames(int delayFrames, std::function<void()> action) {
  for (int count = 0; count < delayFrames;) {
    // Paused frames still wait here but add nothing to the count.
    if (!GameMgr::IsPaused()) ++count;
    co_await engine::NextFrame{};
  }
  if (action) action();
}

engine::Routine ToolMgr::RunActionIESecond(float delaySeconds, std::function<void()> action) {
  float elapsed = 0;
  while (elapsed < delaySeconds) {
    if (!GameMgr::IsPaused()) elapsed += engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  if (action) action();
}

LH_REGISTER_COMPONENT(ToolMgr);
