#pragma once
// The repair of a broken station: Dezira stands in the station's area and holds interact
// for mRepairTime seconds. One sits on each station object and watches the ship
// controller's slot mStationId; besides the repair it keeps the station's broken and fire
// particles in step with the broken flag, pauses the engine's bleed while the engine is
// being fixed and gives ship life back when a repair completes. A small machine of three
// states (Working, Broken, Fixing) switched at the start of Update.
#include "core/Script.h"

#include <string>

class ParticleSystem;
class PlayerMovement;
class RigidBody;
class StationInterface;
class Voice;

class FixingLogic : public Script
{
    DORVEL_COMPONENT(FixingLogic)

    enum StateId : int { Working, Broken, Fixing };

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // The station's name for a slot number; "" (and an error line) outside 0 .. 5.
    static std::string GetStationName(int index);
    // Finishes the repair: the station works again and the ship gets its life bonus.
    void CompleteRepair();
    // The same, started from outside a repair (the ship controller's random repair).
    void CompleteRepairFromOutside();

    StateId CurrentState() const { return mCurrent; }

    uint8_t mStationId = 0;
    float mRepairTime = 3.0f;
    float mRepairTimer = 3.0f;

private:
    void Enter(StateId state);
    void Exit(StateId state);
    void FixingUpdate();
    void StopParticles();
    void ColourSprite(float r, float g, float b);
    bool OwnerNamed(const char* name) const;

    StateId mCurrent = Working;
    StateId mNext = Working;
    GameObject* mPlayer = nullptr;
    RigidBody* mPlayerBody = nullptr;
    PlayerMovement* mPlayerMovement = nullptr;
    StationInterface* mShip = nullptr;
    ParticleSystem* mBroken1 = nullptr;
    ParticleSystem* mBroken2 = nullptr;
    ParticleSystem* mFire = nullptr;
    ParticleSystem* mFixingParticles = nullptr;
    Voice* mFixVoice = nullptr;
};
