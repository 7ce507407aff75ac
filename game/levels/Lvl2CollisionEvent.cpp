/*
 * Sorts contacts by the name of the object touched and passes the story moments on as Lvl2Event
 * codes. The mPlayer flag decides which set of triggers an instance answers to when a contact
 * starts. On Dezira's instance, meeting the city character sets mMet, which opens the way to the
 * grunt's escape and to leaving by the wheel, and LeaveQuay clears it again. Sending a code moves
 * the camera, while speed, HUD, layers and colliders are changed here beside it.
 */
#include "game/levels/Lvl2CollisionEvent.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "data/LvlSettings.h"
#include "game/GameEvents.h"
#include "game/levels/CinematicHold.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/StationDash.h"
#include "graphics/SpriteComponent.h"
#include "physics/ColliderComponent.h"
#include "platform/InputActions.h"

#include <imgui.h>

#include <functional>

DORVEL_REGISTER_COMPONENT(Lvl2CollisionEvent, Script)

namespace
{
    // The city is wide: while the ship is in it the level draws and collides this far out.
    constexpr float CityDrawLimitRight = 400.0f;
    constexpr float CityDrawLimitLeft = -200.0f;
    // The quay empties over this long, and the ship leaves it for this speed over that time.
    constexpr float QuayStopTime = 18.5f;
    constexpr float LeaveTime = 5.0f;
    constexpr float LeaveSpeed = 12.0f;

    void Send(int code)
    {
        Lvl2Event event;
        event.code = code;
        GameEvents::Send(event);
    }

    // The sprites of those children of "City" move to the render layer.
    void MoveCityParts(std::initializer_list<const char*> names, const char* layer)
    {
        GameObject* city = Manager::FindObject("City");
        if (!city)
        {
            // Without the city none of the parts can be found, so one message covers them all; a
            // single missing part is passed over quietly below.
            Log::Error("Lvl2CollisionEvent", "MoveCityParts", "no \"City\": its parts stay in their layers");
            return;
        }
        for (const char* name : names)
        {
            GameObject* part = city->FindChild(name);
            if (SpriteComponent* sprite = part ? part->GetComponent<SpriteComponent>() : nullptr)
                sprite->SetRenderLayer(layer);
        }
    }

    // Depth first, an object before its children.
    void ForEachBelow(GameObject* object, const std::function<void(GameObject*)>& visit)
    {
        // The starting object itself is not visited, so LeaveQuay leaves a collider on "City"
        // itself alone.
        for (GameObject* child : object->mChildList)
        {
            visit(child);
            ForEachBelow(child, visit);
        }
    }

    void ResetDash()
    {
        // A missing dash is handed on as null, so the decision whether there is anything to reset
        // stays in CinematicHold.
        GameObject* dash = Manager::FindObject("SDash");
        CinematicHold::ResetDashIfRunning(dash ? dash->GetComponent<StationDash>() : nullptr);
    }
}

void Lvl2CollisionEvent::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    GameObject* other = CollisionPartner::Other(event);
    if (!other)
        return;
    // Both kinds of instance receive the same callbacks, so this flag keeps the ship from setting
    // off Dezira's triggers and the other way round.
    if (mPlayer)
        PlayerTouches(other, event->mOther);
    else
        ShipTouches(other);
}

void Lvl2CollisionEvent::PlayerTouches(GameObject* other, ColliderComponent* collider)
{
    if (other->mName == "NPCCity")
    {
        // Switched off, so walking past the character again sends nothing.
        collider->mActive = false;
        Send(MeetNPC);
        // Set on this instance only; the wheel works because the same instance later receives the
        // contact with "SWheel".
        mMet = true;
    }
    else if (other->mName == "GruntEscape" && mMet)
    {
        // The trigger is switched off only once it has been used. Touching it before the meeting
        // leaves it live for a later visit.
        Send(GruntEscape);
        collider->mActive = false;
    }
}

void Lvl2CollisionEvent::ShipTouches(GameObject* other)
{
    // Names outside this list are ignored, so the ship may touch ordinary scenery without any
    // effect.
    const std::string& name = other->mName;
    if (name == "FollowShip")
        Send(FollowShip);
    else if (name == "LeaveTheCity")
        Send(LeaveCity);
    else if (name == "ArchExitActivate")
        Send(ArchExit);
    else if (name == "CityEnter")
        EnterCity();
    else if (name == "ShipInCity")
    {
        Send(ShipInCity);
        // A target speed of zero over 18.5 seconds brings the ship to rest at the quay.
        CinematicHold::SendSpeed(QuayStopTime, 0.0f);
    }
}

void Lvl2CollisionEvent::EnterCity()
{
    // The camera is told first, then the ship's side follows: wider limits, dash reset, HUD
    // hidden, level reported as finished. "Anchor" and "Stick" change layer here and return to
    // "Default" in LeaveQuay.
    Send(CityEntrance);
    LvlSettings* limits = LvlSettings::Instance();
    limits->mWorkingXDrawLimRight = CityDrawLimitRight;
    limits->mWorkingXDrawLimLeft = CityDrawLimitLeft;
    ResetDash();
    CinematicHold::SendHUD(false);
    GameEvents::Send(LevelFinished{});
    MoveCityParts({"Anchor", "Stick"}, "Front Term");
}

void Lvl2CollisionEvent::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    // The contact repeats while she stands at the wheel, so the key press picks the moment.
    if (!mMet || !ActionInteract(KeyStates::Pressed) || !CollisionPartner::Named(event, "SWheel"))
        return;
    LeaveQuay();
}

void Lvl2CollisionEvent::LeaveQuay()
{
    Send(FollowShip);
    CinematicHold::SendSpeed(LeaveTime, LeaveSpeed);
    GameEvents::Send(ActivateShipEvent{});
    // Clearing the flag makes a further key press at the wheel do nothing until the character is
    // met again.
    mMet = false;
    GameObject* follow = Manager::FindObject("FollowDezira");
    // With this trigger off, her moving away from it should no longer call the camera back to her
    // while the ship sails.
    if (ColliderComponent* trigger = follow ? follow->GetDerivedComponent<ColliderComponent>() : nullptr)
        trigger->mActive = false;
    MoveCityParts({"Anchor", "Stick", "FrontColumn1", "FrontColumn2"}, "Default");
    if (GameObject* city = Manager::FindObject("City"))
        ForEachBelow(city, [](GameObject* part) {
            if (ColliderComponent* collider = part->GetDerivedComponent<ColliderComponent>())
                collider->mActive = false;
        });
}

void Lvl2CollisionEvent::OnCollisionEnded(const EventSystem::CollisionEvent* event)
{
    if (!mPlayer || !CollisionPartner::Named(event, "FollowDezira"))
        return;
    const Transform2D* trigger = CollisionPartner::Other(event)->GetComponent<Transform2D>();
    const Transform2D* player = mOwnerObj->GetComponent<Transform2D>();
    if (!trigger || !player)
        return;
    // Back towards the ship (left of the trigger) or on into the city.
    const bool wentBack = trigger->mLocalTransform.mPosition.x > player->mLocalTransform.mPosition.x;
    // With the trigger at x 10, a player at x 8 sends ShipInCity and one at x 12 sends
    // FollowDezira; equal positions count as going on.
    Send(wentBack ? ShipInCity : FollowDezira);
}

void Lvl2CollisionEvent::OnEditor()
{
    ImGui::Checkbox("Player", &mPlayer);
}

void Lvl2CollisionEvent::ToJson(Json::Value& componentMap) const
{
    // Only the role is saved. mMet is progress within the level and is not written out.
    JsonWrite(mPlayer, componentMap["Lvl2CollisionEvent"]["mPlayer"]);
}

void Lvl2CollisionEvent::FromJson(const Json::Value& value)
{
    JsonRead(mPlayer, JsonMember(value, "mPlayer"));
}
