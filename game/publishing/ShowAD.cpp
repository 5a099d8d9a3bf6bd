/*
 * Thin forwarding layer between scene buttons or panel events and the shared ADSS object. It keeps
 * no ad state of its own, and the methods listed in Methods are the ones a scene can bind by name.
 */
#include "game/publishing/ShowAD.h"

#include "engine/Scene.h"
#include "game/publishing/ADSS.h"

void ShowAD::OnEnable() {
  if (isEnableShow) ADSS::Ins()->ShowAD_Panel();
}

void ShowAD::ShowYS() { ADSS::Ins()->ShowCustomAd(); }
void ShowAD::ShowCustomAd() { ADSS::Ins()->ShowCustomAd(); }

void ShowAD::Show_JL() {
  ADSS* ads = ADSS::Ins();
  // An empty callback replaces one left by an earlier request, so this video cannot pay out
  // another button's reward.
  ads->rewardCallback = [] {};
  ads->ShowAD_JL();
}

void ShowAD::首页() { engine::SceneManager::LoadScene("Home"); }
void ShowAD::CleanPackageData() { ADSS::Ins()->CleanPackageData(); }
void ShowAD::ShowAD_Test() { ADSS::Ins()->ShowAD_Test(); }

void ShowAD::Fields(engine::FieldList<ShowAD>& f) {
  f("isEnableShow", &ShowAD::isEnableShow).Optional();
  f("isAddTodesk", &ShowAD::isAddTodesk).Optional();
  f("playGo", &ShowAD::playGo).Optional();
}

void ShowAD::Methods(engine::MethodList<ShowAD>& m) {
  m("ShowYS", &ShowAD::ShowYS);
  m("ShowCustomAd", &ShowAD::ShowCustomAd);
  m("Show_JL", &ShowAD::Show_JL);
  m("首页", &ShowAD::首页);
  m("CleanPackageData", &ShowAD::CleanPackageData);
  m("ShowAD_Test", &ShowAD::ShowAD_Test);
  m("AddToDesk", &ShowAD::AddToDesk);
}

LH_REGISTER_COMPONENT(ShowAD);
