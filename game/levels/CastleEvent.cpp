/*
 * Supplies the castle's names to BuildingEvent and shows or hides the building through the visible
 * flag of its one sprite.
 */
#include "game/levels/CastleEvent.h"

#include "core/GameObject.h"
#include "graphics/SpriteComponent.h"

DORVEL_REGISTER_COMPONENT(CastleEvent, BuildingEvent)

CastleEvent::CastleEvent() : BuildingEvent({"Castle", "King", "CastleCollider", "Lvl01.5"}) {}

void CastleEvent::ToJson(Json::Value& componentMap) const
{
    // A null value still creates the key, so the component appears in the map.
    componentMap["CastleEvent"] = Json::Value();
}

void CastleEvent::ShowBuilding(bool visible)
{
    if (SpriteComponent* sprite = mBuilding->GetComponent<SpriteComponent>())
        sprite->mVisible = visible;
}
