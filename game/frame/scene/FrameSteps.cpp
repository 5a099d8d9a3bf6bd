// Scripted-session steps of the game frame. Each acts through the real UI: it clicks the control
// on screen, as a player would.
//   {"speed": true}     presses the speed button ("SpeedButton")
//   {"settings": true}  presses the control that opens the settings panel ("SettingButton"), or
//                       the panel's close control ("CloseButton" inside "SettingPanel") when open
//   {"music": false}    clicks the music toggle when it is not already in that state; the
//                       settings panel must be open
//   {"sfx": false}      the same with the sound-effect toggle
#include <string>

#include "engine/Script.h"
#include "engine/Toggle.h"
#include "engine/World.h"
#include "game/frame/scene/MusciUI.h"

namespace {

engine::GameObject* Named(engine::ScriptSession& s, const std::string& name) {
  engine::GameObject* g = s.world.Find(name);
  if (!g) throw engine::StepError("no active object named \"" + name + "\"");
  return g;
}

void Click(engine::ScriptSession& s, engine::GameObject* g) { s.ClickScreen(s.ScreenPointOf(g->Path())); }

void RequireTrue(const engine::Json& v, const char* step) {
  if (!v.is_boolean() || !v.get<bool>()) throw engine::StepError(std::string(step) + " takes true");
}

LH_REGISTER_STEP("speed", [](engine::ScriptSession& s, const engine::Json& v, const engine::Json&) {
  RequireTrue(v, "speed");
  Click(s, Named(s, "SpeedButton"));
});

LH_REGISTER_STEP("settings", [](engine::ScriptSession& s, const engine::Json& v, const engine::Json&) {
  RequireTrue(v, "settings");
  if (engine::GameObject* panel = s.world.Find("SettingPanel")) {
    engine::Transform* close = panel->transform().Find("CloseButton");
    if (!close) throw engine::StepError("the settings panel has no \"CloseButton\"");
    Click(s, &close->gameObject());
  } else {
    Click(s, Named(s, "SettingButton"));
  }
});

// Clicks the toggle when it is not already in state `v`.
void SetToggle(engine::ScriptSession& s, const engine::Json& v, const char* step, engine::Toggle* toggle) {
  if (!v.is_boolean()) throw engine::StepError(std::string(step) + " takes true or false");
  if (!toggle) throw engine::StepError(std::string("no ") + step + " toggle in the scene");
  if (!toggle->gameObject().activeInHierarchy())
    throw engine::StepError(std::string("the ") + step + " toggle is not shown: open the settings first");
  if (toggle->isOn() != v.get<bool>()) Click(s, &toggle->gameObject());
}

LH_REGISTER_STEP("music", [](engine::ScriptSession& s, const engine::Json& v, const engine::Json&) {
  auto* ui = s.world.FindObjectOfType<MusciUI>(true);
  SetToggle(s, v, "music", ui ? ui->bgmToggle.get() : nullptr);
});

LH_REGISTER_STEP("sfx", [](engine::ScriptSession& s, const engine::Json& v, const engine::Json&) {
  auto* ui = s.world.FindObjectOfType<MusciUI>(true);
  SetToggle(s, v, "sfx", ui ? ui->sfxToggle.get() : nullptr);
});

}  // namespace
