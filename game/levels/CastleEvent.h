#pragma once
// The King's castle: the ship's stop in "Lvl01" and its start in "Lvl01.5". The castle is
// one picture, hidden until the ship has nearly stopped.
#include "game/levels/BuildingEvent.h"

class CastleEvent : public BuildingEvent
{
    DORVEL_COMPONENT(CastleEvent)

    CastleEvent();
    void ToJson(Json::Value& componentMap) const override;

protected:
    void ShowBuilding(bool visible) override;
};
