/*
 * Registers a fighter that takes its whole behaviour from PlainFighter's defaults.
 */
#include "game/roster/RiceKid.h"

LH_REGISTER_COMPONENT(粽小子);
