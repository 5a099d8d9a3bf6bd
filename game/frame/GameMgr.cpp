/*
 * Holds the running scene's game state and turns changes of it into stops and resumes. GamePause
 * and the speed setting both write isGamePaused and then call AllAnimStop, which sets the speed of
 * the animators found by BodyAnimators and records playing effects so that a resume can restart
 * them. The static gates read the same flags through the registered instance and answer false when
 * there is none. The warning panel and the delayed return to the pool run as coroutines of this
 * component; the first counts unscaled time, the second only unpaused frames.
 */
#include "game/frame/GameMgr.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics2D.h"
#include "engine/Project.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/frame/SingleInstance.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/frame/scene/CanvasUI.h"
#include "game/frame/scene/SoundFx.h"

bool GameMgr::GameTimeRuns() {
  GameMgr* g = instance.get();
  return g && g->isGameStarted && !g->isGamePaused && !g->isGameEnd;
}

bool GameMgr::InputRuns() {
  GameMgr* g = instance.get();
  return g && g->isGameStarted && !g->isGameEnd;
}

bool GameMgr::IsPaused() {
  GameMgr* g = instance.get();
  return g && g->isGamePaused;
}

void GameMgr::Awake() {
  RegisterInstance(instance, this);
  ChargeGameMode();
}

// With no local data or no chosen level, gameMode and the scene objects stay as they are. A mode
// outside the two cases is stored in gameMode but switches nothing.
void GameMgr::ChargeGameMode() {
  auto local = GameResMgr::LocalDataConf();
  if (!local || !local->levelConf) return;
  gameMode = local->levelConf->gameMode;
  bool sim;
  switch (gameMode) {
    case GameMode::Sim模拟: sim = true; break;
    case GameMode::Vorn普通: sim = false; break;
    default: return;
  }
  if (SimMgrGo) SimMgrGo->SetActive(sim);
  for (auto& g : MoreGrid)
    if (g) g->SetActive(!sim);
}

void GameMgr::GamePause(bool pause) {
  // At speed 0 the pause belongs to the speed setting, so a resume is refused until the speed
  // changes.
  if (!pause && gameSpeed == 0) return;
  isGamePaused = pause;
  AllAnimStop(pause);
}

void GameMgr::JudgeGamePause() {
  if (isGamePaused) AllAnimStop(true);
}

// Searches only the direct children of the two anchors, so a body nested deeper is not stopped.
std::vector<engine::Animator*> GameMgr::BodyAnimators() const {
  std::vector<engine::Animator*> out;
  for (const auto* anchor : {roleGo.get(), tempGo.get()}) {
    if (!anchor) continue;
    for (auto& child : anchor->children())
      for (auto* body : child->GetComponents<AnimatedBody>())
        if (auto* a = body->BodyAnimator()) out.push_back(a);
  }
  return out;
}

void GameMgr::AllAnimStop(bool isStop) {
  SoundFx::PauseWorld(isStop);
  if (isStop) {
    for (auto* a : BodyAnimators()) a->speed = 0;
    // Effects already recorded stay recorded: stopping twice and resuming once plays them all.
    for (auto* ps : engine::ParticleSystem::FindAllPlaying(engine::World::Current())) {
      isStoppingPS.push_back(ps);
      ps->Pause();
    }
    return;
  }
  // Animators get gameSpeed itself, not the speed they had before the stop: at setting 2 they run
  // at 2.
  for (auto* a : BodyAnimators()) a->speed = gameSpeed;
  // At speed 0 the recorded effects stay in the list for a later resume; clearing it here would
  // lose track of them.
  if (gameSpeed != 0) {
    for (auto& ps : isStoppingPS)
      if (ps) ps->Play();
    isStoppingPS.clear();
  }
}

// The child index equals the speed it stands for: from 2 the setting becomes 0, and of the first
// three children only child 0 is shown.
void GameMgr::ChangeGameSpeed(engine::GameObject* ui) {
  int shown = -1;
  if (gameSpeed == 1) gameSpeed = 2, shown = 2;
  else if (gameSpeed == 2) gameSpeed = 0, shown = 0;
  else if (gameSpeed == 0) gameSpeed = 1, shown = 1;
  if (ui && shown >= 0)
    for (int i = 0; i < ui->transform().childCount() && i < 3; ++i)
      ui->transform().GetChild(i)->gameObject().SetActive(i == shown);
  SetGameSpeed();
}

// Pausing by the speed setting keeps the time scale at 1: every part checks isGamePaused instead.
void GameMgr::SetGameSpeed() {
  if (gameSpeed == 0) {
    isGamePaused = true;
    AllAnimStop(true);
    engine::Time::timeScale = 1;
  } else if (gameSpeed == 1 || gameSpeed == 2) {
    // Clears the flag whoever set it, so a change to speed 1 or 2 also ends a pause made by
    // GamePause.
    isGamePaused = false;
    AllAnimStop(false);
    engine::Time::timeScale = gameSpeed == 2 ? 3.f : 1.f;
  }
}

engine::Vec3 GameMgr::GetHitPos1() const {
  engine::Camera* cam = MainCamera.get();
  if (!cam) return {};
  engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition());
  auto hit = engine::Physics2D::GetRayIntersection(ray, engine::Physics2D::kInfinity,
                                                   engine::LayerMask::GetMask({"Ground"}));
  if (!hit) return {};
  // The 2D hit has no depth, so z comes from the ray at the hit's distance.
  return {hit.point.x, hit.point.y, ray.GetPoint(hit.distance).z};
}

bool GameMgr::IsPointerOverUIObject() const {
  auto* es = engine::EventSystem::current();
  return es && !es->RaycastAll(engine::Input::mousePosition()).empty();
}

// With 30, draws up to 30 succeed; 100 succeeds on every draw.
bool GameMgr::RandomBool(float random) const { return random >= engine::Random::Range(0.f, 100.f); }

void GameMgr::Warnning(std::string warn) {
  if (WarningGo && LH_CHECK(CanvasUI::Instance, "no CanvasUI")) CanvasUI::Instance->OpenCloseUI(WarningGo.get());
  if (WarningText) WarningText->SetText(warn);
}

void GameMgr::ShowWarning(const std::string& warn) {
  if (!WarningGo) return;
  // Warnning toggles the panel, so it is called only while the panel is closed; an open one would
  // be closed by it.
  if (!WarningGo->activeSelf()) Warnning(warn);  // opens it
  else if (WarningText) WarningText->SetText(warn);
  // The running routine reads this field each frame: a second warning 1 second after the first
  // sets 0.5 back to 1.5, and the panel closes 2.5 seconds after the first.
  warningLeft_ = kWarningSeconds;
  if (warningShown_) return;  // its closing routine is under way
  warningShown_ = true;
  StartCoroutine(CloseWarningIE());
}

// Unscaled: a warning given during a pause closes as well.
engine::Routine GameMgr::CloseWarningIE() {
  while (warningLeft_ > 0) {
    co_await engine::NextFrame{};
    warningLeft_ -= engine::Time::unscaledDeltaTime;
  }
  warningShown_ = false;
  // Closed by a click in the meantime: nothing to close.
  if (WarningGo && WarningGo->activeSelf()) Warnning(WarningText ? WarningText->text() : std::string());
}

void GameMgr::DestroyAfterDelay(engine::GameObject* obj, float delay) { StartCoroutine(DestroyAfterDelayIE(obj, delay)); }

// Holding a Ref lets the routine notice an object destroyed during the wait, which is then not
// parked.
engine::Routine GameMgr::DestroyAfterDelayIE(engine::Ref<engine::GameObject> obj, float delay) {
  for (float elapsed = 0; elapsed < delay;) {
    if (!isGamePaused) elapsed += engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  if (obj) PoolMgr::Instance().Pushobj(obj.get());
}

void GameMgr::Fields(engine::FieldList<GameMgr>& f) {
  f("MainCamera", &GameMgr::MainCamera).Optional();
  f("coinImg", &GameMgr::coinImg).Optional();
  f("gameMode", &GameMgr::gameMode).Optional();
  f("isGameStarted", &GameMgr::isGameStarted).Optional();
  f("isGamePaused", &GameMgr::isGamePaused).Optional();
  f("isGameEnd", &GameMgr::isGameEnd).Optional();
  f("tempGo", &GameMgr::tempGo).Optional();
  f("roleGo", &GameMgr::roleGo).Optional();
  f("tempUIGo", &GameMgr::tempUIGo).Optional();
  f("isStoppingPS", &GameMgr::isStoppingPS).Optional();
  f("WarningGo", &GameMgr::WarningGo).Optional();
  f("WarningText", &GameMgr::WarningText).Optional();
  f("SimMgrGo", &GameMgr::SimMgrGo).Optional();
  f("MoreGrid", &GameMgr::MoreGrid).Optional();
  f("gameSpeed", &GameMgr::gameSpeed).Optional();
  f.Dumped("timeScale", [](const GameMgr&) { return engine::Time::timeScale; });
}

void GameMgr::Methods(engine::MethodList<GameMgr>& m) {
  m("GamePause", &GameMgr::GamePause);
  m("JudgeGamePause", &GameMgr::JudgeGamePause);
  m("ChangeGameSpeed", &GameMgr::ChangeGameSpeed);
  m("SetGameSpeed", &GameMgr::SetGameSpeed);
  m("Warnning", &GameMgr::Warnning);
}

LH_REGISTER_COMPONENT(GameMgr);
