/*
 * Supplies the forge's answers to the hooks of BuildingEvent, working through the pictures that
 * hang as children below the building. Parts are looked up by name when a hook runs and a missing
 * one is skipped, so nothing is cached between calls.
 */
#include "game/levels/ForgeEvent.h"

#include "core/GameObject.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"

DORVEL_REGISTER_COMPONENT(ForgeEvent, BuildingEvent)

namespace
{
    // Depths of the forge's halves once the ship leaves, and how far its parts go back at the end.
    constexpr float FrontDepth = 7.0f;
    constexpr float BackDepth = 8.0f;
    constexpr float PushedBack = 50.0f;

    // A missing parent, child or sprite all give null, so callers test one pointer.
    SpriteComponent* SpriteOf(GameObject* parent, const char* name)
    {
        GameObject* object = parent ? parent->FindChild(name) : nullptr;
        return object ? object->GetComponent<SpriteComponent>() : nullptr;
    }
}

ForgeEvent::ForgeEvent() : BuildingEvent({"Forge", "Dwarf", "ForgeCollider", "Lvl02"}) {}

void ForgeEvent::ToJson(Json::Value& componentMap) const
{
    componentMap["ForgeEvent"] = Json::Value();
}

void ForgeEvent::ShowBuilding(bool visible)
{
    // Only direct children are switched; parts without a sprite stay as they are.
    for (GameObject* part : mBuilding->mChildList)
        if (SpriteComponent* sprite = part->GetComponent<SpriteComponent>())
            sprite->mVisible = visible;
}

void ForgeEvent::OnHeldAtStart()
{
    // The flamethrower was given to the ship in the level before.
    if (SpriteComponent* flamethrower = SpriteOf(mOwnerObj, "Forge_flamethrower"))
        flamethrower->mVisible = false;
}

void ForgeEvent::OnSetOff()
{
    if (SpriteComponent* front = SpriteOf(mOwnerObj, "Forge_front"))
        front->SetZ(FrontDepth);
    if (SpriteComponent* back = SpriteOf(mOwnerObj, "Forge_back"))
        back->SetZ(BackDepth);
}

void ForgeEvent::OnFinishPart(GameObject* part)
{
    // The push is added to the present depth, so the parts keep their order: depths 7 and 8 would
    // become 57 and 58.
    if (SpriteComponent* sprite = part->GetComponent<SpriteComponent>())
        sprite->SetZ(sprite->GetZ() + PushedBack);
    else if (SpineAnimation* spine = part->GetComponent<SpineAnimation>())
        spine->SetZ(spine->GetZ() + PushedBack);
}
