/*
 * Registers the goo as a component; its fighting is inherited from `PlainFighter`.
 */
#include "game/roster/StickyGoo.h"

LH_REGISTER_COMPONENT(黏糊糊);
