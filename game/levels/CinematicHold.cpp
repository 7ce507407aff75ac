/*
 * Wraps the events and direct calls of a scripted hold in small functions without state of their
 * own. The first four each fill one event and send it through GameEvents, while the last two act
 * on the ship objects they are given and accept null.
 */
#include "game/levels/CinematicHold.h"

#include "game/GameEvents.h"
#include "game/ship/Station.h"
#include "game/ship/StationDash.h"
#include "game/ship/StationInterface.h"

namespace CinematicHold
{
    void SendSpeed(float time, float target)
    {
        ShipSpeedControlEvent speed;
        speed.time = time;
        speed.target = target;
        speed.force = true;
        GameEvents::Send(speed);
    }

    void SendCinematic(bool on)
    {
        Cinematic cinematic;
        cinematic.on = on;
        GameEvents::Send(cinematic);
    }

    void SendShot(int code)
    {
        CameraUpdate update;
        update.code = code;
        GameEvents::Send(update);
    }

    void SendHUD(bool on)
    {
        ActivateHUD hud;
        hud.on = on;
        GameEvents::Send(hud);
    }

    void SetStations(StationInterface* ship, bool enabled)
    {
        if (!ship)
            return;
        // Slots may be empty, so each pointer is tested.
        for (Station* station : ship->mStations)
            if (station)
                station->SetEnabled(enabled);
    }

    void ResetDashIfRunning(StationDash* dash)
    {
        // Either timer above zero means a dash or charge is under way; otherwise ResetDash is not
        // called at all.
        if (!dash || (dash->mDashTimer <= 0.0f && dash->mChargeTimer <= 0.0f))
            return;
        dash->mDashTimer = StationDash::NoTimer;
        dash->mChargeTimer = StationDash::NoTimer;
        dash->ResetDash();
    }
}
