#pragma once
// The King at his castle in "Lvl01": his talk sends the ship on to "Lvl01.5".
#include "game/levels/TalkingCharacter.h"

class King : public TalkingCharacter
{
    DORVEL_COMPONENT(King)

    King() : TalkingCharacter({"Lvl01", "CastleEvent", "Lvl01.5"}) {}
    void ToJson(Json::Value& componentMap) const override { componentMap["King"] = Json::Value(); }
};
