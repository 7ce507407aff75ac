#pragma once
// The game's events: small records that one script fills on its stack and broadcasts, and
// that every subscribed script receives before the broadcast returns. Each moment of play
// is a type of its own, since events are keyed by their type name; two events with the
// same fields are still two types. Fields are listed in their fixed order.
#include "core/EventSystem.h"

#include <cfloat>
#include <cstdint>

// Highlight a station until the next outline event for it arrives.
constexpr float HoldHighlight = FLT_MAX;

// The HUD elements come in (true) or go (false).
struct ActivateHUD : EventSystem::Event { bool on = false; };
// The boss's flame on (true) or off (false).
struct ActivateBossFire : EventSystem::Event { bool on = false; };
// One point of ship damage aimed at the station with that number; 6 or more: a random
// working station.
struct BreakRoomEvent : EventSystem::Event { int32_t station = 0; };
// A camera shake of that strength and length; type 0 ramps up, 1 ramps down, 2 stays constant.
struct CameraShakeEvent : EventSystem::Event
{
    float magnitude = 0.0f;
    float time = 0.0f;
    int32_t type = 0;
};
// The hub camera director's shot (0 to 15) to move to.
struct CameraUpdate : EventSystem::Event { int32_t code = 0; };
// The letterbox bars come in (true) or leave (false).
struct Cinematic : EventSystem::Event { bool on = false; };
// The credits roll restarts and runs (true), or hides and stops (false).
struct CreditsActivation : EventSystem::Event { bool on = false; };
// Damage dealt to the final boss; head is set when the hit landed on its head.
struct GetDamageBoss : EventSystem::Event
{
    float damage = 0.0f;
    bool head = false;
};
// The step (0 to 7) of the second level's cinematic.
struct Lvl2Event : EventSystem::Event { int32_t code = 0; };
// Bring the ship's speed to target: at once when time is below 0.004, else eased over time
// seconds; force marks requests that must apply during a dash.
struct ShipSpeedControlEvent : EventSystem::Event
{
    float time = 0.0f;
    float target = 0.0f;
    bool force = false;
};
// A station's outline (1 to 7): duration below 0 shows the normal look, HoldHighlight the
// highlight until the next event, any other value the highlight for that many seconds.
struct StationOutlineEvent : EventSystem::Event
{
    float duration = 0.0f;
    int32_t station = 0;
};
// The cannon's ammunition count, and whether the counter shows.
struct UpdateAmmoHUD : EventSystem::Event
{
    int32_t count = 0;
    bool show = false;
};

// Events that carry their meaning in their type alone.
struct ActivateBackBoss : EventSystem::Event {};
struct ActivateBossBlink : EventSystem::Event {};
struct ActivateEscapingGrunts : EventSystem::Event {};
struct ActivateFrontBoss : EventSystem::Event {};
struct ActivateMidBoss : EventSystem::Event {};
struct ActivateShipEvent : EventSystem::Event {};
struct CameraChaseShip : EventSystem::Event {};
struct ChangeRenderLayer : EventSystem::Event {};
struct CreditsEnded : EventSystem::Event {};
struct DamagePlayer : EventSystem::Event {};
struct DeactivateShipEvent : EventSystem::Event {};
struct EndRushShip : EventSystem::Event {};
struct EndRushShipAnticip : EventSystem::Event {};
struct FollowPlayerEndGame : EventSystem::Event {};
struct GoToHangar : EventSystem::Event {};
struct GoToMarket : EventSystem::Event {};
struct HideFront : EventSystem::Event {};
struct LevelFinished : EventSystem::Event {};
struct ResetShipSpeedEvent : EventSystem::Event {};
struct ShipForward : EventSystem::Event {};
struct ShowFront : EventSystem::Event {};
struct StartRushShip : EventSystem::Event {};
struct TranslateToHangarEvent : EventSystem::Event {};

namespace GameEvents
{
    // Delivers the event at once to every subscribed listener.
    inline void Send(const EventSystem::Event& event) { EventSystem::Global().Broadcast(&event); }

    // Subscribes a listening script to event E and routes E to its member handler. The
    // script's destructor must call Unlisten<E> for every event it listens to.
    template <class E, class L>
    void Listen(L* listener, void (L::*handler)(const E*))
    {
        listener->mHandlers.RegisterHandler(listener, handler);
        EventSystem::Global().Subscribe(listener, EventSystem::EventName<E>());
    }

    template <class E>
    void Unlisten(EventSystem::Listener* listener)
    {
        EventSystem::Global().Unsubscribe(listener, EventSystem::EventName<E>());
    }
}
