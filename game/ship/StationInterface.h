#pragma once
// The ship controller. It sits on the object "Player", so every script that found the
// player also reaches the ship: its six station slots, its speed and the travel of the
// frame (summed into ShipDistance by the main loop), the ship's damage (ShipLife against
// ShipLifeThreshold: each time the life reaches the threshold a station breaks and the
// hull's damage look advances one step), the looks of the six ship parts, the pool of
// cannon bullets, and the flags that tell the camera and the stations what the player and
// the ship are doing.
#include "core/Script.h"
#include "game/ship/Station.h"

#include <string>

class GameObject;
class ParticleSystem;
class SpineAnimation;
class SpriteComponent;
class Transform2D;
struct ActivateShipEvent;
struct BreakRoomEvent;
struct DeactivateShipEvent;
struct LevelFinished;

// The six Spine parts of the hull and the next step of their damage look.
struct ShipParts
{
    SpineAnimation* back = nullptr;
    SpineAnimation* front = nullptr;
    SpineAnimation* mid = nullptr;
    SpineAnimation* jaws = nullptr;
    SpineAnimation* helixes = nullptr;
    SpineAnimation* rearSails = nullptr;
    std::string idle = "idle", up = "up", down = "down", dashAnticipation = "dash_anticip", dash = "dash",
                shootFlamethrower = "shootFlamethrower";
    int mDamageStep = 0;
};

class StationInterface : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(StationInterface)

    enum ShipAnimState : int { AnimIdle = 0, AnimDashAnticipation = 1, AnimDash = 2, AnimUp = 3, AnimDown = 4 };
    static constexpr int BulletPoolSize = 16;
    static constexpr int DamageLookSteps = 8;

    StationInterface();
    ~StationInterface() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    // Damage aimed at one station; a number outside the six slots aims at a random one.
    void DamageShip(float amount, int station);
    // Damage that breaks a random working station when it reaches the threshold.
    void DamageShip(float amount);
    void RepairRandomStation();
    bool AnyStationWorking() const;
    // The player leaves the wheel and the cannon.
    void LeaveStations();
    // Plays mShipAnimState's animation on the front and jaws parts.
    void SetShipAnimation();
    void BreakRandomStation();
    void BreakStation(int slot);
    void AdvanceDamageLook();

    // The rule of one damage step: the life after the damage and whether it reached the
    // threshold (then the life snaps to it and the threshold drops, never below 0).
    struct DamageStep
    {
        float life = 0.0f;
        int32_t threshold = 0;
        bool crossed = false;
    };
    static DamageStep ApplyDamage(float life, int32_t threshold, float amount);

    // The skins each damage-look step puts on which parts (part names as in ShipParts).
    struct LookStep
    {
        const char* parts[2];
        const char* skin;
    };
    static const LookStep* DamageLook(int step);

    // What finishing a repair adds beyond Station::Repair; the repair logic fills it in
    // (until then the ship only gets its life bonus back).
    static void (*CompleteRepair)(StationInterface& ship, Station& station);

    float mShipNormalSpeed = 5.0f;
    float mBleedMagnifier = 0.0f;
    float mShipSpeed = 0.0f;
    float mShipStep = 0.0f;
    bool mWheelManned = false;
    bool mCannonManned = false;
    bool mFlaming = false;
    bool mDashing = false;
    bool mDashCharging = false;
    bool mShipLevel = true;
    bool mHitThisFrame = false;
    float mRepairLifeBonus = 0.5f;
    bool mLifeChanged = false;
    bool mBleedSuppressed = false;
    bool mInvulnerable = false;
    bool mNoBreak = false;
    ShipParts mShipParts;
    int mShipAnimState = AnimIdle;
    int mStationSlots = Station::SlotCount;
    Station* mStations[Station::SlotCount] = {};
    GameObject* mStationObjects[Station::SlotCount] = {};
    int mStationsFound = 0;
    GameObject* mBullets[BulletPoolSize] = {};
    int mBulletCount = BulletPoolSize;
    Transform2D* mSmokeAnchor = nullptr;
    Transform2D* mFireAnchor = nullptr;
    ParticleSystem* mShipBrokenParticles[6] = {};
    SpriteComponent* mOutline = nullptr;
    float mOutlineTime = 0.25f;
    float mOutlineTimer = 0.0f;

private:
    void OnBreakRoom(const BreakRoomEvent* event);
    void OnActivateShip(const ActivateShipEvent* event);
    void OnDeactivateShip(const DeactivateShipEvent* event);
    void OnLevelFinished(const LevelFinished* event);
    void FillBulletPool();
    void Damage(float amount, int station, bool random);
    SpineAnimation* PartByName(const char* name) const;

    Transform2D* mTransform = nullptr;
    bool mBulletArchetypeMissingLogged = false;
};
