/*
 * Checks on each frame of contact whether the player is pulling the lever and may do so, then
 * opens the hangar in one go. The objects involved are looked up by name at that moment, so the
 * script keeps no pointers between calls. Setting the door collider's mGhost is what later checks
 * read to refuse another pull.
 */
#include "game/levels/Lever.h"

#include "core/GameObject.h"
#include "game/levels/LevelLinks.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/Station.h"
#include "game/ship/StationInterface.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/ColliderComponent.h"
#include "platform/InputActions.h"

DORVEL_REGISTER_COMPONENT(Lever, Script)

namespace
{
    // Asks for a derived component, so whichever collider class the object carries is found.
    ColliderComponent* ColliderOf(const char* name)
    {
        GameObject* object = LevelLinks::Find(name, "Lever");
        return object ? object->GetDerivedComponent<ColliderComponent>() : nullptr;
    }

    void ShowSprite(const char* name, bool visible)
    {
        if (SpriteComponent* sprite = LevelLinks::Get<SpriteComponent>(name, "Lever"))
            sprite->mVisible = visible;
    }

    void PlayOnce(SpineAnimation* spine, const char* animation)
    {
        if (spine)
            spine->SetAnimation(animation, false);
    }
}

void Lever::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    // The partner is used only after the name test below has confirmed that it is the player.
    GameObject* other = CollisionPartner::Other(event);
    if (!CollisionPartner::Named(event, "Player") || !ActionInteract(KeyStates::Pressed))
        return;
    // Only the presence of the StationInterface matters here; nothing is called on it.
    StationInterface* ship = other->GetComponent<StationInterface>();
    GameObject* rudderObject = LevelLinks::Find("SRudder", "Lever");
    Station* rudder = rudderObject ? rudderObject->GetDerivedComponent<Station>() : nullptr;
    if (!ship || !rudder || rudder->IsBroken())
        return;
    ColliderComponent* door = ColliderOf("HangarMid");
    // A door without a collider also stops the pull, since there would be nothing to record that
    // it was opened.
    if (!door || door->mGhost)
        return;
    OpenHangar();
}

void Lever::OpenHangar()
{
    LevelLinks::Close("Iteracting", true, "Lever");
    ShowSprite("ArrowHangar", false);
    ShowSprite("ArrowWheel", true);
    PlayOnce(LevelLinks::Get<SpineAnimation>("HangarMid", "Lever"), "OpenMainDoor");
    PlayOnce(LevelLinks::Get<SpineAnimation>("HangarFront", "Lever"), "OpenMainDoor");
    PlayOnce(mOwnerObj->GetComponent<SpineAnimation>(), "OpenDoor");
    if (ColliderComponent* door = ColliderOf("HangarMid"))
        door->mGhost = true;
    // The sparks are taken by position, not by name, so the particle object must stay the lever's
    // first child.
    GameObject* sparks = mOwnerObj->mChildList.empty() ? nullptr : mOwnerObj->mChildList.front();
    if (ParticleSystem* particles = sparks ? sparks->GetComponent<ParticleSystem>() : nullptr)
    {
        // The count is refilled before the system is activated, so the burst starts with its full
        // number of particles.
        particles->mRemaining = particles->totalCount;
        particles->mActive = true;
    }
    if (ColliderComponent* wheel = ColliderOf("tutoWheel"))
        wheel->mActive = true;
}

void Lever::ToJson(Json::Value& componentMap) const { componentMap["Lever"] = Json::Value(); }
