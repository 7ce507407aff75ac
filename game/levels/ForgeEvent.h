#pragma once
// The Dwarf's forge: the ship's stop in "Lvl01.5" and its start in "Lvl02". The forge is
// built of several pictures (back, front, the flamethrower on its bench) between which
// Dezira walks; once the ship sets off they are pushed behind the ship.
#include "game/levels/BuildingEvent.h"

class ForgeEvent : public BuildingEvent
{
    DORVEL_COMPONENT(ForgeEvent)

    ForgeEvent();
    void ToJson(Json::Value& componentMap) const override;

protected:
    void ShowBuilding(bool visible) override;
    float ExtraStopDistance() const override { return 1.0f; }
    void OnHeldAtStart() override;
    void OnSetOff() override;
    void OnFinishPart(GameObject* part) override;
};
