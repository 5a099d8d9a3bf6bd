#pragma once
/// The UI's pointer input: each frame (before Start and Update) it reads engine::Input, finds the
/// topmost UI element under the pointer and delivers the pointer events (PointerEventData.h).
///   - enter / exit when the element under the pointer changes (to every object of the hovered
///     chain entered or left, up to their common ancestor);
///   - down on press; up on release (to the object that took the down); click on release when no
///     drag began and the pointer is still over the same click handler;
///   - begin drag once the pointer has moved `dragThreshold` pixels from the press, then drag on
///     every frame it moves, end drag on release. A drag therefore goes down, begin drag, drag...,
///     up, end drag, with no click; a click goes down, up, click.
/// Each of the three buttons is a pointer of its own with the same events (`button` tells which).
/// With `touchInput`, the pointer only hovers while a button is held: releasing exits.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PointerEventData.h"
#include "engine/World.h"

namespace engine {

class Canvas;
class Graphic;

/// One element hit by the UI ray cast.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  ///< the root canvas
  Vec2 screenPosition;
};

class EventSystem : public System {
 public:
  /// Pixels the pointer must move from the press before a drag begins.
  float dragThreshold = 10;
  /// Touch screen: no hovering without a finger down.
  bool touchInput = false;

  /// The event system of the current world, or null.
  static EventSystem* current();

  void Run(FramePhase phase, World& world) override;
  void OnSceneUnload(World& world) override;

  /// Every UI element under a screen point that can be hit, topmost first.
  std::vector<RaycastResult> RaycastAll(Vec2 screen) const;
  /// Whether a UI element is under the pointer now.
  bool IsPointerOverGameObject() const;
  /// The object the pointer is over (the last enter), or null.
  GameObject* hovered() const { return hovered_.get(); }
  /// The state of one button's pointer (Input::Primary, Secondary, Middle).
  const PointerEventData& pointer(int button) const { return buttons_[Index(button)]; }

 private:
  static int Index(int button) { return button < 0 || button > 2 ? 0 : button; }
  std::vector<RaycastResult> Raycast(const World& w, Vec2 screen) const;
  void ProcessEnterExit(GameObject* over);
  void ProcessPress(PointerEventData& e, GameObject* over);
  void ProcessDrag(PointerEventData& e);
  void ProcessRelease(PointerEventData& e, GameObject* over);

  PointerEventData buttons_[3];
  bool pressed_[3] = {false, false, false};
  Ref<GameObject> hovered_;
  /// The hovered object and its ancestors, each of which has had an enter and no exit yet.
  std::vector<Ref<GameObject>> hoveredChain_;
  Vec2 lastPosition_;
  bool hasLastPosition_ = false;
};

}  // namespace engine
