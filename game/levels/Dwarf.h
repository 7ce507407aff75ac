#pragma once
// The Dwarf at his forge in "Lvl01.5": his talk sends the ship on to "Lvl02".
#include "game/levels/TalkingCharacter.h"

class Dwarf : public TalkingCharacter
{
    DORVEL_COMPONENT(Dwarf)

    Dwarf() : TalkingCharacter({"Lvl01.5", "ForgeEvent", "Lvl02"}) {}
    void ToJson(Json::Value& componentMap) const override { componentMap["Dwarf"] = Json::Value(); }
};
