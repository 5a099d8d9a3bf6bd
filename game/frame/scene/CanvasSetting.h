#pragma once
/// The settings panel with its pause, and the yes/no and tips dialogs. A dialog is the first
/// child of its holder and carries a canvas group; its parts are found in the scene by name:
/// "ChooseText", "ChooseYes", "ChooseNo" and "TipsText", "TipsYes". The Escape key (a phone's
/// back button) opens and closes the panel named "SettingPanel" as its button does.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class CanvasSetting : public engine::Component {
  LH_COMPONENT(CanvasSetting)
 public:
  /// The settings of the running scene (set on creation; null once it is gone).
  static inline engine::Ref<CanvasSetting> Instance;

  std::vector<engine::Ref<engine::GameObject>> buttonList;
  engine::Ref<engine::GameObject> chooseUIGo;  ///< holder of the yes/no dialog
  engine::Ref<engine::GameObject> tipsUIGo;    ///< holder of the tips dialog

  void Awake() override;
  void Update() override;

  /// Opens the settings panel `ui` and pauses, or closes it and resumes unless the speed setting
  /// is 0; either way the host is then asked for an advertisement.
  void OpenSetting(engine::GameObject* ui);
  /// Shows the yes/no dialog with `_content`; "ChooseYes" then runs `_trueAction` and closes it.
  /// With `_isCloseChooseGo`, "ChooseNo" closes it; otherwise it keeps its listeners.
  void OpenChooseUI(const std::string& _content, std::function<void()> _trueAction, bool _isCloseChooseGo);
  /// Shows the tips dialog with `_content`; "TipsYes" then runs `_trueAction` (if any) and closes it.
  void OpenTipsUI(const std::string& _content, std::function<void()> _trueAction = nullptr);
  void SetMusic() {}

  static void Fields(engine::FieldList<CanvasSetting>& f);
  static void Methods(engine::MethodList<CanvasSetting>& m);
};
