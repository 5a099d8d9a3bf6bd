#include "game/frame/scene/CameraMgr.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/TweenShortcuts.h"
#include "engine/Tweens.h"
#include "game/frame/GameMgr.h"
#include "game/frame/SingleInstance.h"

void CameraMgr::Awake() { RegisterInstance(instance, this); }

// A settlement level starts in the battle view that pans, so the first switch shows the settlement.
void CameraMgr::Start() {
  if (GameMgr* gm = GameMgr::instance.get(); gm && gm->gameMode == GameMode::Sim模拟) camera1 = true;
}

void CameraMgr::Update() {
  // Once the level is won or lost the end board holds the screen: the view stays where it is.
  GameMgr* game = GameMgr::instance.get();
  if (camera1 && !(game && game->isGameEnd)) CameraMove();
  else if (joystick && joystick->gameObject().activeSelf()) joystick->gameObject().SetActive(false);
}

// The limits are tested before the step, so the camera may end one step past a limit and can
// always move back inside.
void CameraMgr::CameraMove() {
  if (joystick) joystick->gameObject().SetActive(true);
  if (!MainCamera) return;
  engine::Transform& cam = MainCamera->transform();
  const float h = engine::Input::GetAxis("Horizontal") + (joystick ? joystick->Horizontal() : 0.f);
  const float v = engine::Input::GetAxis("Vertical") + (joystick ? joystick->Vertical() : 0.f);
  const float dx = engine::Time::deltaTime * h * kPanSpeed;
  engine::Vec3 p = cam.position();
  if ((p.x >= cameraMoveBoundaryX.x && dx < 0) || (dx > 0 && p.x <= cameraMoveBoundaryX.y)) {
    cam.SetPosition({p.x + dx, p.y, p.z});
    cameraFightPos = cam.position();
  }
  const float dy = engine::Time::deltaTime * v * kPanSpeed;
  p = cam.position();
  if ((p.y >= cameraMoveBoundaryY.x && dy < 0) || (dy > 0 && p.y <= cameraMoveBoundaryY.y)) {
    cam.SetPosition({p.x, p.y + dy, p.z});
    cameraFightPos = cam.position();
  }
}

void CameraMgr::CameraChange() {
  if (!MainCamera) return;
  camera1 = !camera1;
  const engine::Vec3 to = camera1 ? cameraFightPos : cameraSimPos;
  engine::Tweens::Move(MainCamera->transform(), to, kSwitchSeconds);
  engine::Tweens::OrthoSize(*MainCamera, camera1 ? kFightSize : kSimSize, kSwitchSeconds);
}

void CameraMgr::ChangeMainCameraPos() {
  if (MainCamera) cameraFightPos = MainCamera->transform().position();
}

void CameraMgr::Fields(engine::FieldList<CameraMgr>& f) {
  f("MainCamera", &CameraMgr::MainCamera).Optional();
  f("cameraFightPos", &CameraMgr::cameraFightPos).Optional();
  f("cameraSimPos", &CameraMgr::cameraSimPos).Optional();
  f("cameraMoveBoundaryX", &CameraMgr::cameraMoveBoundaryX).Optional();
  f("cameraMoveBoundaryY", &CameraMgr::cameraMoveBoundaryY).Optional();
  f("joystick", &CameraMgr::joystick).Optional();
  f.Dumped("camera1", [](const CameraMgr& c) { return c.camera1; });
}

void CameraMgr::Methods(engine::MethodList<CameraMgr>& m) {
  m("CameraChange", &CameraMgr::CameraChange);
  m("ChangeMainCameraPos", &CameraMgr::ChangeMainCameraPos);
}

LH_REGISTER_COMPONENT(CameraMgr);
