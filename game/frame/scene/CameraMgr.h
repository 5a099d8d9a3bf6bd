#pragma once
/// The battle scene's camera: a battle view panned with the joystick (and the arrow keys) inside
/// authored limits, and a settlement view; switching moves the camera and its size over 0.5 s.
/// The joystick shows only while the view can pan: in the battle view before the level ends.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Joystick.h"
#include "engine/Math.h"

class CameraMgr : public engine::Component {
  LH_COMPONENT(CameraMgr)
 public:
  /// The camera manager of the running scene (set on creation; null once it is gone).
  static inline engine::Ref<CameraMgr> instance;

  static constexpr float kSwitchSeconds = 0.5f;
  static constexpr float kFightSize = 8;
  static constexpr float kSimSize = 17;
  static constexpr float kPanSpeed = 10;

  engine::Ref<engine::Camera> MainCamera;
  engine::Vec3 cameraFightPos;  ///< battle view position; follows the camera while panned
  engine::Vec3 cameraSimPos;    ///< settlement view position
  engine::Vec2 cameraMoveBoundaryX;  ///< (minimum, maximum)
  engine::Vec2 cameraMoveBoundaryY;
  engine::Ref<engine::Joystick> joystick;

  void Awake() override;
  void Start() override;
  void Update() override;

  /// Joystick panning of the battle view.
  void CameraMove();
  /// Switches between the battle and the settlement view.
  void CameraChange();
  /// Remembers the camera's current position as the battle view's.
  void ChangeMainCameraPos();

  bool battleView() const { return camera1; }

  static void Fields(engine::FieldList<CameraMgr>& f);
  static void Methods(engine::MethodList<CameraMgr>& m);

 private:
  bool camera1 = false;  ///< the battle view is active
};
