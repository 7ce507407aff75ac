#pragma once
// The common face of the ship's stations (cannon, engine, reload, rudder, wheel, dash,
// flamethrower). The ship controller, the repair logic, the enemies and the cutscenes work
// every station through these operations: is it broken, may the player use it now, break
// it, repair it, send the player away, where an enemy walks to attack it and how much it
// attracts them. Each concrete station derives directly from Station, so an object's
// station is found with GetDerivedComponent<Station>.
#include "core/Script.h"

#include <glm/vec2.hpp>

class Transform2D;

class Station : public Script
{
    DORVEL_COMPONENT(Station)

    // The station numbers of the ship controller's six slots.
    enum Id : int { CannonUp = 0, Engine = 1, Reload = 2, Rudder = 3, Dash = 4, Flammer = 5, SlotCount = 6 };
    // The numbers carried by StationOutlineEvent.
    enum OutlineId : int
    {
        OutlineCannon = 1, OutlineEngine = 2, OutlineWheel = 3, OutlineRudder = 4, OutlineDash = 5,
        OutlineFlammer = 6, OutlineReload = 7
    };

    // Caches the owner's transform and takes its local scale as the rest scale.
    void Initialize() override;

    virtual bool IsBroken() const = 0;
    // The player may start using the station now.
    virtual bool CanBeUsed() const = 0;
    virtual void SetEnabled(bool enabled) { mEnabled = enabled; }
    virtual bool IsOccupied() const { return mOccupied; }
    // Marks the station broken and tells its outline, plus the station's own consequences.
    virtual void Break() = 0;
    // Marks the station working and tells its outline, plus the station's own consequences.
    virtual void Repair() = 0;
    // A bomb lies on the station (set by the bomber, cleared by the bomb's explosion).
    virtual void SetOccupied(bool occupied) { mOccupied = occupied; }
    // The player stops using the station; nothing for stations nobody mans.
    virtual void Leave() {}
    // The object an enemy walks to when it attacks this station.
    virtual GameObject* GetTarget() = 0;
    virtual int GetStationId() const = 0;
    // The station's share in the enemies' weighted choice of a target.
    virtual int GetWeight() const = 0;
    virtual Transform2D* GetTransform() const { return mTransform; }

    // Eases a squashed station back to its rest scale; every station's Update begins with it.
    void RecoverSquash();
    // Squashes the station (x 1.1, y 0.9); RecoverSquash then eases it back.
    void Squash();
    // Sends the outline event for that outline number (see StationOutlineEvent).
    static void SendOutline(int outline, float duration);

    Transform2D* mTransform = nullptr;
    bool mOccupied = false;
    bool mEnabled = true;
    glm::vec2 mBaseScale{1.0f, 1.0f};
};
