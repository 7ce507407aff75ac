#pragma once
// The switches a scripted sequence uses to take the ship, the player and the camera away
// from the player and to give them back: every level script that holds the game goes
// through these, so a hold and its release always touch the same things the same way.
class StationDash;
class StationInterface;

namespace CinematicHold
{
    // The ship's speed to target: at once for a time of 0, else eased over time seconds;
    // forced, so it applies during a dash too.
    void SendSpeed(float time, float target);
    // The letterbox bars and the other cinematic views in (true) or out (false).
    void SendCinematic(bool on);
    // The camera director's next shot, by its code.
    void SendShot(int code);
    // The HUD elements in (true) or out (false).
    void SendHUD(bool on);
    // Every station the ship controller holds switched on or off, in slot order.
    void SetStations(StationInterface* ship, bool enabled);
    // A dash or a dash charge under way is cut short.
    void ResetDashIfRunning(StationDash* dash);
}
