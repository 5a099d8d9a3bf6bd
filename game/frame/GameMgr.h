#pragma once
/// The game-wide state of the running scene: the kind of level, whether the game has started, is
/// paused or has ended, and the speed setting; the anchors that spawned objects hang under; pausing
/// and resuming every animation and particle effect; and small services (the pointer's hit on the
/// ground, a test for the pointer over the UI, a percent roll, the warning panel, a delayed return
/// to the pool).
///
/// Two rules gate all per-frame work, and every part of the game asks them here:
///   - game time (wave clock, unit stats, movement, skills, projectiles, cooldowns, workers,
///     animals) runs only while the game is started, not paused and not ended: GameTimeRuns();
///   - player input and bookkeeping (placement judging, team lists, the victory test, drags and
///     clicks) run while it is started and not ended, also during a pause: InputRuns().
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "game/frame/records/Enums.h"

namespace engine {
class Animator;
class Camera;
class ParticleSystem;
class Text;
}  // namespace engine

/// A component whose animation state machine is stopped and resumed with the game: units under
/// `roleGo` and projectiles under `tempGo` implement it.
class AnimatedBody {
 public:
  virtual ~AnimatedBody() = default;
  /// The body's animation state machine, or null.
  virtual engine::Animator* BodyAnimator() const = 0;
};

class GameMgr : public engine::Component {
  LH_COMPONENT(GameMgr)
 public:
  /// The game manager of the running scene (set on creation; null once it is gone).
  static inline engine::Ref<GameMgr> instance;

  engine::Ref<engine::Camera> MainCamera;  ///< the pointer is projected through it
  std::shared_ptr<engine::Sprite> coinImg;  ///< picture of the coin reward card
  GameMode gameMode = GameMode::Vorn普通;
  bool isGameStarted = false;
  bool isGamePaused = false;
  bool isGameEnd = false;
  engine::Ref<engine::GameObject> tempGo;    ///< parent of projectiles, dropped equipment, pickups, drop cards
  engine::Ref<engine::GameObject> roleGo;    ///< parent of every unit
  engine::Ref<engine::GameObject> tempUIGo;  ///< parent of flying UI tokens
  std::vector<engine::Ref<engine::ParticleSystem>> isStoppingPS;  ///< effects paused by the last stop
  engine::Ref<engine::GameObject> WarningGo;
  engine::Ref<engine::Text> WarningText;
  engine::Ref<engine::GameObject> SimMgrGo;  ///< root of the settlement part of the scene
  std::vector<engine::Ref<engine::GameObject>> MoreGrid;  ///< the lane grid's extra parts
  float gameSpeed = 1;  ///< 0, 1 or 2

  /// Game time runs: started, not paused, not ended (false without a game manager).
  static bool GameTimeRuns();
  /// Player input and bookkeeping run: started and not ended, paused or not.
  static bool InputRuns();
  /// The game is paused (false without a game manager): timed delays stop advancing.
  static bool IsPaused();

  void Awake() override;

  /// Reads the chosen level's mode and shows the settlement or the lane grid's extra parts.
  void ChargeGameMode();
  /// Pauses, or resumes unless the speed setting is 0.
  void GamePause(bool pause);
  /// Stops every animation again while paused (a unit placed during a pause freezes too).
  void JudgeGamePause();
  /// Stops (true) or resumes (false) the animations of units and projectiles and the effects.
  void AllAnimStop(bool isStop);
  /// The speed button: cycles 1 → 2 → 0 → 1 and shows the button's child for the new setting.
  void ChangeGameSpeed(engine::GameObject* ui);
  /// Applies the speed setting: 0 pauses, 1 runs, 2 runs at time scale 3.
  void SetGameSpeed();
  /// Where the ray from the camera through the pointer meets the "Ground" layer; (0, 0, 0) when
  /// it meets nothing.
  engine::Vec3 GetHitPos1() const;
  /// A UI element is under the pointer.
  bool IsPointerOverUIObject() const;
  /// True with `random` percent chance: `random` >= a uniform draw from 0 to 100.
  bool RandomBool(float random) const;
  /// Opens the warning panel if closed, closes it if open, and shows `warn` on it.
  void Warnning(std::string warn);
  /// Shows `warn` on the warning panel for kWarningSeconds, opening and then closing it through
  /// Warnning; a warning while one is shown replaces its text and starts the time again.
  void ShowWarning(const std::string& warn);
  static constexpr float kWarningSeconds = 1.5f;
  /// Returns `obj` to the pool after `delay` seconds of unpaused time.
  void DestroyAfterDelay(engine::GameObject* obj, float delay);

  static void Fields(engine::FieldList<GameMgr>& f);
  static void Methods(engine::MethodList<GameMgr>& m);

 private:
  engine::Routine CloseWarningIE();
  bool warningShown_ = false;
  float warningLeft_ = 0;
  engine::Routine DestroyAfterDelayIE(engine::Ref<engine::GameObject> obj, float delay);
  std::vector<engine::Animator*> BodyAnimators() const;
};
