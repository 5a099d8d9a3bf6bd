#include "game/sim/ResUICo.h"

void ResUICo::Fields(engine::FieldList<ResUICo>& f) { f("simRes", &ResUICo::simRes).Optional(); }

void ResUICo::Init() {}
void ResUICo::FlyTo() {}
void ResUICo::AddRes() {}

LH_REGISTER_COMPONENT(ResUICo);
