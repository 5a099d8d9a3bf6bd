/*
 * Turns the screen to landscape-left in Start and publishes the component through Instance in
 * Awake; the dumped "orientation" field names only that one state and reports any different one as
 * "other".
 */
#include "game/frame/scene/ScreenMgr.h"

#include <string>

#include "engine/Input.h"
#include "game/frame/SingleInstance.h"

void ScreenMgr::Awake() { RegisterInstance(Instance, this); }

void ScreenMgr::Start() { engine::Screen::orientation = engine::ScreenOrientation::LandscapeLeft; }

void ScreenMgr::Fields(engine::FieldList<ScreenMgr>& f) {
  f.Dumped("orientation", [](const ScreenMgr&) {
    return std::string(engine::Screen::orientation == engine::ScreenOrientation::LandscapeLeft ? "LandscapeLeft"
                                                                                              : "other");
  });
}

LH_REGISTER_COMPONENT(ScreenMgr);
