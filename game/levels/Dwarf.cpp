/*
 * Registers Dwarf as a TalkingCharacter, the base that takes its level names.
 */
#include "game/levels/Dwarf.h"

DORVEL_REGISTER_COMPONENT(Dwarf, TalkingCharacter)
