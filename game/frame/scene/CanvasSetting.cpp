/*
 * Opens and closes the settings panel together with the game's pause, and fills the two dialogs on
 * demand. Both dialogs take the same path: their parts are looked up by name on every call,
 * checked together, and handed to ShowDialog, which shows the dialog and rewires its yes button.
 * Closing goes through CanvasUI, so a CanvasUI must be registered by then; opening a dialog does
 * not need one.
 */
#include "game/frame/scene/CanvasSetting.h"

#include <utility>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "game/frame/GameMgr.h"
#include "game/frame/SingleInstance.h"
#include "game/frame/scene/CanvasUI.h"
#include "game/publishing/ADSS.h"

namespace {

// Dialog parts may sit under a hidden holder, so the search includes inactive objects.
engine::GameObject* FindInScene(const std::string& name) {
  engine::GameObject* found = nullptr;
  engine::World::Current().ForEachObject(
      [&](engine::GameObject& g) {
        // The first match is kept, so further objects of the same name are ignored.
        if (!found && g.name == name) found = &g;
      },
      true);
  return found;
}

template <class T>
T* PartNamed(const std::string& name) {
  // Null means either that no object has the name or that it lacks the component, so callers test
  // one pointer for both.
  engine::GameObject* g = FindInScene(name);
  return g ? g->GetComponent<T>() : nullptr;
}

engine::GameObject* FirstChild(const engine::Ref<engine::GameObject>& holder) {
  // The child count is tested first because GetChild(0) needs at least one child.
  if (!holder || holder->transform().childCount() == 0) return nullptr;
  return &holder->transform().GetChild(0)->gameObject();
}

// Shown at once at full alpha: a dialog answers something the player just did.
void ShowAtOnce(engine::GameObject* dialog) {
  if (auto* group = dialog->GetComponent<engine::CanvasGroup>()) {
    engine::Tweens::Kill(group);  // a closing fade still running would hide it again
    group->alpha = 1;
  }
  dialog->SetActive(true);
}

void CloseDialog(const engine::Ref<engine::GameObject>& dialog) {
  // The dialog is tested before the check, so one that is already gone is skipped without asking
  // for a CanvasUI.
  if (dialog && LH_CHECK(CanvasUI::Instance, "no CanvasUI")) CanvasUI::Instance->CloseUI(dialog.get());
}

/// Shows a dialog with its text; its yes control runs only the latest action, then closes it.
engine::Ref<engine::GameObject> ShowDialog(engine::GameObject* dialog, engine::Text& text, const std::string& content,
                                           engine::Button& yes, std::function<void()> action) {
  ShowAtOnce(dialog);
  text.SetText(content);
  engine::Ref<engine::GameObject> d = dialog;
  // Listeners add up: without this, a second dialog's yes would run the first dialog's action as
  // well.
  yes.onClick.RemoveAllListeners();
  yes.onClick.AddListener([d, action = std::move(action)] {
    // The action comes first and may destroy the dialog, for instance by changing the scene; the
    // reference is then null and CloseDialog does nothing.
    if (action) action();
    CloseDialog(d);
  });
  return d;
}

}  // namespace

void CanvasSetting::Awake() { RegisterInstance(Instance, this); }

void CanvasSetting::Update() {
  if (!engine::Input::GetKeyDown("Escape")) return;
  // The end board covers the settings button; the key does not reach under it either.
  if (GameMgr* game = GameMgr::instance.get(); game && game->isGameEnd) return;
  // The search also finds the hidden panel, which is what lets the key open it; OpenSetting
  // decides the direction from the panel's active state.
  if (engine::GameObject* panel = FindInScene("SettingPanel")) OpenSetting(panel);
}

void CanvasSetting::OpenSetting(engine::GameObject* ui) {
  if (!LH_CHECK(ui, "OpenSetting without a panel")) return;
  GameMgr* game = GameMgr::instance.get();
  if (ui->activeSelf()) {
    // Closing while the speed setting is 0 leaves the game paused.
    if (game && game->gameSpeed != 0) {
      game->isGamePaused = false;
      game->AllAnimStop(false);
    }
    if (LH_CHECK(CanvasUI::Instance, "no CanvasUI")) CanvasUI::Instance->CloseUI(ui);
  } else {
    if (game) {
      game->isGamePaused = true;
      game->AllAnimStop(true);
    }
    if (LH_CHECK(CanvasUI::Instance, "no CanvasUI")) CanvasUI::Instance->OpenUI(ui);
  }
  ADSS::Ins()->ShowCustomAd();
}

void CanvasSetting::OpenChooseUI(const std::string& _content, std::function<void()> _trueAction,
                                 bool _isCloseChooseGo) {
  engine::GameObject* dialog = FirstChild(chooseUIGo);
  auto* text = PartNamed<engine::Text>("ChooseText");
  auto* yes = PartNamed<engine::Button>("ChooseYes");
  auto* no = PartNamed<engine::Button>("ChooseNo");
  // Every part is checked before anything changes, so an incomplete dialog is neither shown nor
  // rewired, and the action is dropped.
  if (!LH_CHECK(dialog && text && yes && no, "the choice dialog (chooseUIGo, ChooseText, ChooseYes, ChooseNo) is incomplete"))
    return;
  engine::Ref<engine::GameObject> d = ShowDialog(dialog, *text, _content, *yes, std::move(_trueAction));
  if (_isCloseChooseGo) {
    // Clearing first keeps a single closing listener; otherwise the third opening would leave
    // three of them on the button.
    no->onClick.RemoveAllListeners();
    no->onClick.AddListener([d] { CloseDialog(d); });
  }
}

void CanvasSetting::OpenTipsUI(const std::string& _content, std::function<void()> _trueAction) {
  engine::GameObject* dialog = FirstChild(tipsUIGo);
  auto* text = PartNamed<engine::Text>("TipsText");
  auto* yes = PartNamed<engine::Button>("TipsYes");
  if (!LH_CHECK(dialog && text && yes, "the tips dialog (tipsUIGo, TipsText, TipsYes) is incomplete")) return;
  // The returned reference is not needed here, as this dialog has no second button to wire.
  ShowDialog(dialog, *text, _content, *yes, std::move(_trueAction));
}

void CanvasSetting::Fields(engine::FieldList<CanvasSetting>& f) {
  f("buttonList", &CanvasSetting::buttonList).Optional();
  f("chooseUIGo", &CanvasSetting::chooseUIGo).Optional();
  f("tipsUIGo", &CanvasSetting::tipsUIGo).Optional();
}

void CanvasSetting::Methods(engine::MethodList<CanvasSetting>& m) {
  m("OpenSetting", &CanvasSetting::OpenSetting);
  m("SetMusic", &CanvasSetting::SetMusic);
}

LH_REGISTER_COMPONENT(CanvasSetting);
