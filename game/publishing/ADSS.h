#pragma once
/// The ad bridge: every request the game makes of the host's advertisements goes through the one
/// `ADSS`, and the host's rewarded-video report comes back to the object named "ADSS".
#include <functional>
#include <string>

#include "engine/Component.h"

class ADSS : public engine::Component {
  LH_COMPONENT(ADSS)
 public:
  /// The one in the loaded scenes, else a new object "ADSS" that survives scene loads. The
  /// object's name is the host's address for its callbacks.
  static ADSS* Ins();

  /// Runs on each rewarded-video report; never cleared, so the last one set runs again.
  std::function<void()> rewardCallback;

  void Awake() override;

  void ShowCustomAd();       ///< "ShowAD_YS"
  void ShowAD_JL();          ///< "ShowAD_JL"
  void ShowRewardVideoAd();  ///< as ShowAD_JL
  void ShowAD_Panel();       ///< "ShowAD_Panel"
  void ShowAD_Test();        ///< "ShowAD_Test"
  void StartGame();          ///< "StartGame"
  void GameExit();           ///< "GameExit"
  void CleanPackageData();   ///< "CleanPackageData"
  void DebugName(std::string) {}
  void EditorCallBack(std::function<void()>) {}

  /// From the host: a rewarded video was watched to the end.
  void RVCallBack();

  static void Fields(engine::FieldList<ADSS>& f);
  static void Methods(engine::MethodList<ADSS>& m);

 private:
  static inline engine::Ref<ADSS> registered_;
};
