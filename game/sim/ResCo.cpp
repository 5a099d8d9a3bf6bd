#include "game/sim/ResCo.h"

void ResCo::Fields(engine::FieldList<ResCo>& f) {
  f("startPos", &ResCo::startPos).Optional();
  f("endPos", &ResCo::endPos).Optional();
  f("simRes", &ResCo::simRes).Optional();
  f("imageGo", &ResCo::imageGo);
}

void ResCo::Methods(engine::MethodList<ResCo>& m) { m("GenUIGo", &ResCo::GenUIGo); }

void ResCo::Init() {}
void ResCo::GenUIGo() {}
engine::Routine ResCo::ParabolaFly() { co_return; }
void ResCo::OnFinished() {}

LH_REGISTER_COMPONENT(ResCo);
