/*
 * Registers the zombie as a component; its behaviour comes from `PlainFighter`.
 */
#include "game/roster/Zombie.h"

LH_REGISTER_COMPONENT(僵尸);
