/*
 * Registers the surfing lily as a component; it adds nothing to `RoleCo`.
 */
#include "game/roster/SurfLily.h"

LH_REGISTER_COMPONENT(冲浪莉莉);
