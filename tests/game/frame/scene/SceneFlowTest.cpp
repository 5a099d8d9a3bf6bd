// Scene flow: the settings panel's pause and advertisement, the dialogs, scene changes with their
// host calls, the music preference, the help pages and the camera's panning limits.
#include <gtest/gtest.h>

#include "engine/AssetStore.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Check.h"
#include "engine/CanvasGroup.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/frame/scene/BGMPlayer.h"
#include "game/frame/scene/CameraMgr.h"
#include "game/frame/scene/CanvasSetting.h"
#include "game/frame/scene/CanvasUI.h"
#include "game/frame/scene/TutorialController.h"
#include "support/Session.h"

namespace {

// The reference is taken before ownership moves to HostBridge. It stays usable only until the next
// HostBridge::Set replaces the bridge.
engine::RecordingHostBridge& RecordHost() {
  auto rec = std::make_unique<engine::RecordingHostBridge>();
  auto& r = *rec;
  engine::HostBridge::Set(std::move(rec));
  return r;
}

int Calls(const engine::RecordingHostBridge& h, const std::string& method) {
  int n = 0;
  for (auto& c : h.calls) n += c.method == method;
  return n;
}

class SceneFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Time is shared between tests, so a pause or speed left by an earlier one would otherwise
    // carry over into this one.
    engine::Time::Reset();
    host = &RecordHost();
    canvas = world.CreateObject("Canvas");
    ui = canvas->AddComponent<CanvasUI>();
    setting = canvas->AddComponent<CanvasSetting>();
    game = world.CreateObject("GameMgr")->AddComponent<GameMgr>();
  }
  // Replaces the recording bridge, after which the host pointer is no longer valid.
  void TearDown() override { engine::HostBridge::Set(std::make_unique<engine::NullHostBridge>()); }
  // Advances in frames of 0.02 seconds, so Run(0.6f) is about 30 steps, enough for the panel fades
  // checked below to finish.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) world.Step(0.02f);
  }
  // Panels start hidden and carry the CanvasGroup whose alpha the fades change. Without a parent
  // argument they hang under the canvas.
  engine::GameObject* Panel(const std::string& name, engine::GameObject* parent = nullptr) {
    auto* p = world.CreateObject(name, parent ? parent : canvas);
    p->AddComponent<engine::CanvasGroup>();
    p->SetActive(false);
    return p;
  }
  engine::World world;
  engine::RecordingHostBridge* host = nullptr;
  engine::GameObject* canvas = nullptr;
  CanvasUI* ui = nullptr;
  CanvasSetting* setting = nullptr;
  GameMgr* game = nullptr;
};

TEST_F(SceneFlow, SettingsPanelPausesAndAsksForAnAdEachTime) {
  auto* panel = Panel("SettingPanel");
  setting->OpenSetting(panel);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(game->isGamePaused);
  EXPECT_EQ(Calls(*host, "ShowAD_YS"), 1);
  Run(0.6f);
  EXPECT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha, 1);

  // The same call opens and closes, depending on the panel's current state. The pause ends at
  // once, but the panel stays active until the fade is over. Closing asks for an advertisement as
  // well, so the count reaches 2.
  setting->OpenSetting(panel);
  EXPECT_FALSE(game->isGamePaused);
  EXPECT_EQ(Calls(*host, "ShowAD_YS"), 2);
  Run(0.6f);
  EXPECT_FALSE(panel->activeSelf()) << "hidden once the fade-out completes";

  // Closing returns to the chosen speed and not to a fixed running state, so a speed of 0 leaves
  // the game paused. The final count of 4 is one request for each OpenSetting call.
  game->gameSpeed = 0;
  game->SetGameSpeed();
  setting->OpenSetting(panel);
  Run(0.6f);
  setting->OpenSetting(panel);
  EXPECT_TRUE(game->isGamePaused) << "closing with the speed setting at 0 stays paused";
  EXPECT_EQ(Calls(*host, "ShowAD_YS"), 4);
}

TEST_F(SceneFlow, DialogsKeepOnlyTheLatestAction) {
  auto* tipsHolder = world.CreateObject("TipsUI", canvas);
  auto* dialog = Panel("TipsDialog", tipsHolder);
  world.CreateObject("TipsText", dialog)->AddComponent<engine::Text>();
  auto* yes = world.CreateObject("TipsYes", dialog)->AddComponent<engine::Button>();
  setting->tipsUIGo = tipsHolder;

  std::vector<int> ran;
  setting->OpenTipsUI("一", [&] { ran.push_back(1); });
  // Opened again before any press. If the listeners piled up, one press would record both 1 and 2;
  // only 2 may run, and the text must be the later one too.
  setting->OpenTipsUI("二", [&] { ran.push_back(2); });
  EXPECT_TRUE(dialog->activeSelf());
  EXPECT_EQ(dialog->GetComponent<engine::CanvasGroup>()->alpha, 1) << "shown at once";
  EXPECT_EQ(world.Find("TipsText")->GetComponent<engine::Text>()->text(), "二");
  yes->Press();
  EXPECT_EQ(ran, (std::vector<int>{2}));
  Run(0.6f);
  EXPECT_FALSE(dialog->activeSelf());

  setting->OpenTipsUI("三");  // no action: the button only closes
  yes->Press();
  EXPECT_EQ(ran, (std::vector<int>{2}));

  auto* chooseHolder = world.CreateObject("ChooseUI", canvas);
  auto* choose = Panel("ChooseDialog", chooseHolder);
  world.CreateObject("ChooseText", choose)->AddComponent<engine::Text>();
  auto* ok = world.CreateObject("ChooseYes", choose)->AddComponent<engine::Button>();
  auto* no = world.CreateObject("ChooseNo", choose)->AddComponent<engine::Button>();
  setting->chooseUIGo = chooseHolder;
  int noPresses = 0;
  // This listener is set up outside the dialog code, so noPresses reveals whether OpenChooseUI
  // cleared the button.
  no->onClick.AddListener([&] { ++noPresses; });
  setting->OpenChooseUI("雇佣？", [&] { ran.push_back(3); }, false);
  no->Press();
  EXPECT_EQ(noPresses, 1) << "without _isCloseChooseGo the no button keeps its listeners";
  // Action 3 was never confirmed, since only the no button was pressed. Opening with action 4 must
  // replace it, so ok adds just 4 to the list.
  setting->OpenChooseUI("雇佣？", [&] { ran.push_back(4); }, true);
  ok->Press();
  EXPECT_EQ(ran, (std::vector<int>{2, 4}));
  setting->OpenChooseUI("雇佣？", [&] { ran.push_back(5); }, true);
  // noPresses staying at 1 shows that the earlier listener was removed, and 5 missing from ran
  // shows that refusing does not run the action.
  no->Press();
  EXPECT_EQ(noPresses, 1) << "with _isCloseChooseGo the no button only closes";
  Run(0.6f);
  EXPECT_FALSE(choose->activeSelf());
  EXPECT_EQ(ran, (std::vector<int>{2, 4}));
}

TEST_F(SceneFlow, DialogWithMissingPartsIsNotShownAndReported) {
  auto* holder = world.CreateObject("TipsUI", canvas);
  auto* dialog = Panel("TipsDialog", holder);
  setting->tipsUIGo = holder;
  // Neither TipsText nor TipsYes was created, so the call has to report the gap and leave the
  // dialog hidden rather than show one that cannot be closed.
  setting->OpenTipsUI("x");
  EXPECT_FALSE(dialog->activeSelf());
  auto reports = engine::Check::TakeReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("the tips dialog (tipsUIGo, TipsText, TipsYes) is incomplete"), std::string::npos) << reports[0];
}

TEST_F(SceneFlow, HelpPagesStopAtTheEnds) {
  auto* help = world.CreateObject("HelpPanel");
  auto* tutorial = help->AddComponent<TutorialController>();
  for (const char* n : {"P1", "P2", "P3"}) tutorial->helpPanels.push_back(world.CreateObject(n, help));
  // Gives the index of the single active page, -1 if none is active and 99 if several are, so a
  // page left open beside the new one fails the check.
  auto shown = [&] {
    int s = -1;
    for (int i = 0; i < 3; ++i)
      if (tutorial->helpPanels[i]->activeSelf()) s = s == -1 ? i : 99;
    return s;
  };
  tutorial->PrevPanel();
  EXPECT_EQ(tutorial->currentPanel, 0);
  tutorial->NextPanel();
  EXPECT_EQ(shown(), 1);
  tutorial->NextPanel();
  // The third call from page 0 would lead to index 3, past the last page, so currentPanel must
  // stay at 2.
  tutorial->NextPanel();
  EXPECT_EQ(tutorial->currentPanel, 2);
  EXPECT_EQ(shown(), 2);
}

TEST_F(SceneFlow, PanningStopsPastTheLimitsAndComesBack) {
  auto* cam = world.CreateObject("Main Camera");
  auto* mgr = world.CreateObject("CameraMgr")->AddComponent<CameraMgr>();
  mgr->MainCamera = cam->AddComponent<engine::Camera>();
  mgr->cameraMoveBoundaryX = {-1, 1};
  mgr->cameraMoveBoundaryY = {-1, 1};
  mgr->CameraChange();  // into the battle view
  Run(0.6f);
  EXPECT_TRUE(mgr->battleView());
  EXPECT_EQ(mgr->MainCamera->orthographicSize, CameraMgr::kFightSize);

  engine::Input::FeedAxis("Horizontal", 1);
  // A step that begins within the limit of 1 is taken in full, so the camera may end up to one
  // step, 0.02 * kPanSpeed, beyond it. The extra 1e-4 allows for float rounding.
  Run(1);
  float x = cam->transform().position().x;
  EXPECT_GT(x, 1) << "the limit is tested before the step";
  EXPECT_LE(x, 1 + 0.02f * CameraMgr::kPanSpeed + 1e-4f);
  Run(0.5f);
  EXPECT_EQ(cam->transform().position().x, x) << "pushing on past the limit does nothing";
  // The limit blocks only movement further outwards; otherwise a camera that had overshot would be
  // stuck there.
  engine::Input::FeedAxis("Horizontal", -1);
  Run(0.1f);
  EXPECT_LT(cam->transform().position().x, x) << "pushing back moves it inside";
  // The battle position follows the panning, not just the camera's own transform.
  EXPECT_EQ(mgr->cameraFightPos, cam->transform().position());
  // The fed axis value is shared state, so it is cleared before the view changes and before later
  // tests run.
  engine::Input::Reset();

  mgr->CameraChange();  // settlement view: no panning
  Run(0.6f);
  EXPECT_EQ(mgr->MainCamera->orthographicSize, CameraMgr::kSimSize);
}

TEST(SceneChange, HostCallDependsOnTheSceneLeftAndRestartReloads) {
  engine::AssetStore store;
  ASSERT_TRUE(store.Open(std::string(LANEHOLD_TEST_DATA) + "/frame"));
  auto& host = RecordHost();
  engine::World world;
  // LoadScene only requests the scene, and the step that follows puts it in place. A failed ASSERT
  // in here leaves the lambda, not the whole test.
  auto load = [&](const std::string& name) {
    ASSERT_TRUE(engine::SceneManager::LoadScene(name));
    world.Step(0.02f);
  };
  load("MainMenu");
  engine::Log::TakeLines();
  // A value other than 1 makes it visible that GoScene resets the time scale.
  engine::Time::timeScale = 3;
  CanvasUI::Instance->GoScene("Other");
  world.Step(0.02f);
  EXPECT_EQ(world.sceneName(), "Other");
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_EQ(Calls(host, "StartGame"), 1);
  EXPECT_EQ(engine::Log::TakeLines(), (std::vector<std::string>{"切换弹激励"}));

  // Kept only to compare addresses. Reloading replaces the old canvas, so this pointer must not be
  // followed afterwards.
  auto* before = CanvasUI::Instance.get();
  CanvasUI::Instance->RestartGame();
  world.Step(0.02f);
  EXPECT_EQ(world.sceneName(), "Other");
  EXPECT_NE(CanvasUI::Instance.get(), before) << "the scene was loaded again";
  EXPECT_EQ(Calls(host, "ShowAD_YS"), 1);
  EXPECT_EQ(engine::Log::TakeLines(), (std::vector<std::string>{"切换弹原生"}));

  // A background load asks the host for nothing and ends once the scene is in place.
  auto* canvas = CanvasUI::Instance.get();
  canvas->StartCoroutine(canvas->AsyncLoadScene("MainMenu"));
  // The limit of 20 frames makes a load that never finishes fail the next check instead of hanging
  // the test.
  for (int i = 0; i < 20 && world.sceneName() != "MainMenu"; ++i) world.Step(0.02f);
  EXPECT_EQ(world.sceneName(), "MainMenu");
  // The total is still the one StartGame and the one ShowAD_YS from above.
  EXPECT_EQ(host.calls.size(), 2u);
  engine::HostBridge::Set(std::make_unique<engine::NullHostBridge>());
}

TEST(Music, PreferenceRoundTrip) {
  engine::Storage::SetRoot(testsupport::TempDir("music"));
  auto clip = std::make_shared<engine::AudioClip>();
  auto start = [&](engine::World& w) {
    auto* g = w.CreateObject("BGMPlayer");
    // The object is inactive while the component is added, so Awake waits until bgmClip is set.
    g->SetActive(false);
    auto* p = g->AddComponent<BGMPlayer>();
    p->bgmClip = clip;
    g->SetActive(true);  // Awake with the clip authored
    return p;
  };
  {
    engine::World w;
    auto* p = start(w);
    EXPECT_TRUE(p->IsBGMEnabled()) << "on when never stored";
    EXPECT_TRUE(p->audioSource->isPlaying());
    p->PlayBGM();
    EXPECT_FALSE(engine::Prefs::HasKey(BGMPlayer::BGMKey)) << "playing already: nothing stored";
    p->StopBGM();
    EXPECT_EQ(engine::Prefs::GetInt(BGMPlayer::BGMKey), 0);
  }
  // Reloading between worlds makes the next start depend on the stored preference: first the 0
  // written by StopBGM, later the 1 written by ToggleBGM.
  engine::Prefs::Reload();
  {
    engine::World w;
    auto* p = start(w);
    EXPECT_FALSE(p->IsBGMEnabled());
    EXPECT_FALSE(p->audioSource->isPlaying());
    p->ToggleBGM();
    EXPECT_TRUE(p->audioSource->isPlaying()) << "switched on after a silent start, it plays its clip";
    EXPECT_EQ(engine::Prefs::GetInt(BGMPlayer::BGMKey), 1);
  }
  engine::Prefs::Reload();
  engine::World w;
  EXPECT_TRUE(start(w)->IsBGMEnabled());
}

}  // namespace
