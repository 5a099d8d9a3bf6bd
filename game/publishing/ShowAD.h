#pragma once
/// Put on panels and buttons: asks the host for an advertisement when the panel opens (with
/// `isEnableShow`) and offers the ad requests to the scene's buttons.
#include "engine/Component.h"
#include "engine/GameObject.h"

class ShowAD : public engine::Component {
  LH_COMPONENT(ShowAD)
 public:
  bool isEnableShow = false;  ///< enabling the panel asks for the panel advertisement
  bool isAddTodesk = false;   ///< authored; nothing reads it
  engine::Ref<engine::GameObject> playGo;  ///< authored; nothing reads it

  void OnEnable() override;

  void ShowYS();
  void ShowCustomAd();
  /// A rewarded video whose reward does nothing.
  void Show_JL();
  /// The home screen, with no advertisement.
  void 首页();
  void CleanPackageData();
  void ShowAD_Test();
  void AddToDesk() {}

  static void Fields(engine::FieldList<ShowAD>& f);
  static void Methods(engine::MethodList<ShowAD>& m);
};
