#pragma once
/// Scene-level UI services: panels that fade in and out, the scene change with its clean-up and
/// the host's advertisement call, restarting, background scene loads.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace engine {
class CanvasGroup;
}

class CanvasUI : public engine::Component {
  LH_COMPONENT(CanvasUI)
 public:
  /// The canvas of the running scene (set on creation; null once it is gone).
  static inline engine::Ref<CanvasUI> Instance;

  /// Seconds of a panel's fade.
  static constexpr float kFadeSeconds = 0.5f;

  void Awake() override;

  /// Shows `ui` and fades its canvas group from 0 to 1.
  void OpenUI(engine::GameObject* ui);
  /// Fades `ui` out, then hides it.
  void CloseUI(engine::GameObject* ui);
  /// Fades `ui` out, then runs `action` and hides it.
  void CloseUI(engine::GameObject* ui, std::function<void()> action);
  /// Closes `ui` when shown, opens it otherwise.
  void OpenCloseUI(engine::GameObject* ui);
  void QuitGame();
  /// Clears the pool and this component's routines, reloads the current scene, time scale 1.
  void RestartGame();
  /// Changes the scene: pool, tweens and routines cleared, time scale 1, the character bundle
  /// unloaded, the host asked for an advertisement, then `sceneName` loaded.
  void GoScene(std::string sceneName);
  /// Loads `sceneName` in the background and ends once it is in place.
  engine::Routine AsyncLoadScene(std::string sceneName);
  /// Freezes scaled time.
  void GameX0();

  static void Fields(engine::FieldList<CanvasUI>& f);
  static void Methods(engine::MethodList<CanvasUI>& m);

  /// Fades a panel's canvas group to `to` over the fade time.
  static engine::Tween Fade(engine::CanvasGroup* group, float to);
};
