#pragma once
/// The settlement's canvas, the scene object "Canvas_Sim_UI": the settlement panel (opened from
/// the main building) with its worker and building pages, and the animal panel (opened from a
/// pasture). Its panels fade like every CanvasUI panel. The battle canvas stays the scene's
/// CanvasUI::Instance; the settlement's parts find this one by its name.
#include "engine/World.h"
#include "game/frame/scene/CanvasUI.h"

class CanvasSimUI : public CanvasUI {
  LH_COMPONENT(CanvasSimUI, CanvasUI)
 public:
  static constexpr const char* kObjectName = "Canvas_Sim_UI";

  engine::Ref<engine::GameObject> SimMgrUIGo;        ///< the settlement panel
  engine::Ref<engine::GameObject> SimAnimalMgrUIGo;  ///< the animal panel
  engine::Ref<engine::GameObject> BuyRoleUIGo;       ///< page: buying workers
  engine::Ref<engine::GameObject> BuyBuildUIGo;      ///< page: buying buildings

  void Awake() override {}
  /// Shown only while the camera shows the settlement.
  void Update() override;

  /// The CanvasSimUI on the active object named "Canvas_Sim_UI", or null.
  static CanvasSimUI* Find(const engine::World& world);

  /// Starts placing the building kind last handed to the building manager.
  void Building();
  /// 0 shows the worker page, 1 the building page; other values change nothing.
  void ChangeBuildWorkUI(int i);

  static void Fields(engine::FieldList<CanvasSimUI>& f);
  static void Methods(engine::MethodList<CanvasSimUI>& m);
};
