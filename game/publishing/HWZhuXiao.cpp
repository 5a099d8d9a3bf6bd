/*
 * Registers setZhuXiao under the name CallbackMethod gives the host, so the answer reaches
 * Receive.
 */
#include "game/publishing/HWZhuXiao.h"

void HWZhuXiao::Fields(engine::FieldList<HWZhuXiao>&) {}

void HWZhuXiao::Methods(engine::MethodList<HWZhuXiao>& m) {
  m("setZhuXiao", &HWZhuXiao::setZhuXiao);
}

LH_REGISTER_COMPONENT(HWZhuXiao);
