/*
 * Fades panels in and out and carries out scene changes. OpenUI and CloseUI drive the alpha of a
 * panel's canvas group through Fade, killing the running fade first so that two never pull at the
 * same alpha; a panel without a group switches at once. GoScene does its clean-up before it loads,
 * and RestartGame goes through it with the active scene's name.
 */
#include "game/frame/scene/CanvasUI.h"

#include <utility>

#include "engine/AssetBundle.h"
#include "engine/CanvasGroup.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "game/frame/SingleInstance.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/publishing/ADSS.h"

void CanvasUI::Awake() { RegisterInstance(Instance, this); }

engine::Tween CanvasUI::Fade(engine::CanvasGroup* group, float to) {
  // The tween holds a reference, not the raw pointer: if the group is destroyed during the fade,
  // reads give 0 and writes are dropped.
  engine::Ref<engine::CanvasGroup> g = group;
  return engine::Tweens::To([g] { return g ? g->alpha : 0.f; }, [g](float a) { if (g) g->alpha = a; }, to,
                            kFadeSeconds, group);
}

void CanvasUI::OpenUI(engine::GameObject* ui) {
  if (!LH_CHECK(ui, "OpenUI without a panel")) return;
  ui->SetActive(true);
  auto* group = ui->GetComponent<engine::CanvasGroup>();
  if (!group) return;
  engine::Tweens::Kill(group);  // a fade-out still running would hide the panel again
  group->alpha = 0;
  Fade(group, 1);
}

void CanvasUI::CloseUI(engine::GameObject* ui) { CloseUI(ui, nullptr); }

void CanvasUI::CloseUI(engine::GameObject* ui, std::function<void()> action) {
  if (!LH_CHECK(ui, "CloseUI without a panel")) return;
  auto* group = ui->GetComponent<engine::CanvasGroup>();
  engine::Ref<engine::GameObject> panel = ui;
  // The action runs before the panel is hidden, and runs even if the panel is gone by then.
  auto done = [panel, action = std::move(action)] {
    if (action) action();
    if (panel) panel->SetActive(false);
  };
  // Without a group there is nothing to fade, so the action has already run when CloseUI returns.
  if (!group) return done();
  engine::Tweens::Kill(group);
  // The fade starts from the current alpha: a panel closed at 0.4 goes from 0.4 to 0 in the same
  // 0.5 seconds.
  Fade(group, 0).OnComplete(done);
}

void CanvasUI::OpenCloseUI(engine::GameObject* ui) {
  if (!LH_CHECK(ui, "OpenCloseUI without a panel")) return;
  if (ui->activeSelf()) CloseUI(ui);
  else OpenUI(ui);
}

void CanvasUI::QuitGame() { engine::Application::Quit(); }

void CanvasUI::RestartGame() {
  PoolMgr::Instance().Clear();
  StopAllCoroutines();
  GoScene(engine::SceneManager::activeSceneName());
  engine::Time::timeScale = 1;
}

void CanvasUI::GoScene(std::string sceneName) {
  PoolMgr::Instance().Clear();
  // A pending fade-out must not hide a panel of the next scene's objects half way.
  engine::Tweens::KillAll();
  StopAllCoroutines();
  engine::Time::timeScale = 1;
  if (GameResMgr::Instance) GameResMgr::Instance->UnloadBundle();
  // The advertisement the host shows between scenes.
  if (engine::SceneManager::activeSceneName() == "MainMenu") {
    ADSS::Ins()->StartGame();
    engine::Log::Write("切换弹激励");
  } else {
    ADSS::Ins()->ShowCustomAd();
    engine::Log::Write("切换弹原生");
  }
  engine::SceneManager::LoadScene(sceneName);
}

engine::Routine CanvasUI::AsyncLoadScene(std::string sceneName) {
  // A null operation ends the routine at once; otherwise isDone is tested once a frame.
  auto op = engine::SceneManager::LoadSceneAsync(sceneName);
  // A plain frame loop: GCC 12 destroys a co_await temporary holding a std::function twice when
  // the routine dies suspended (as it does here, with its component, at the scene swap).
  while (op && !op->isDone) co_await engine::NextFrame{};
}

// Within this class, only GoScene and RestartGame set the scale back to 1.
void CanvasUI::GameX0() { engine::Time::timeScale = 0; }

void CanvasUI::Fields(engine::FieldList<CanvasUI>&) {}

void CanvasUI::Methods(engine::MethodList<CanvasUI>& m) {
  m("OpenUI", &CanvasUI::OpenUI);
  // The cast picks the one-argument overload; the bare name would be ambiguous.
  m("CloseUI", static_cast<void (CanvasUI::*)(engine::GameObject*)>(&CanvasUI::CloseUI));
  m("OpenCloseUI", &CanvasUI::OpenCloseUI);
  m("QuitGame", &CanvasUI::QuitGame);
  m("RestartGame", &CanvasUI::RestartGame);
  m("GoScene", &CanvasUI::GoScene);
  m("GameX0", &CanvasUI::GameX0);
}

LH_REGISTER_COMPONENT(CanvasUI);
