/*
 * Registers the King; his behaviour comes from the TalkingCharacter base class.
 */
#include "game/levels/King.h"

DORVEL_REGISTER_COMPONENT(King, TalkingCharacter)
