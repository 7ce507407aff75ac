#pragma once
// A scripted stop of the ship at a building where a character talks: the castle with the
// King and the forge with the Dwarf. In the level that first meets the building the ship
// brakes so that it stops in front of it, the building appears, and the character is made
// talkable; the ship stays stopped until the character's own script changes the level.
// The next level begins at the same building with the ship standing: once the player takes
// the wheel, the ship gathers speed and everything comes back. The castle and the forge
// share this whole run; each names its objects and adds its own small touches.
//
// The event object stays still; its first child is the building (which scrolls) and its
// child "SpeedDown" marks where the braking begins.
#include "core/Script.h"

#include <string>

class CameraLogic;
class GameObject;
class PlayerMovement;
class ShipLifeHUD;
class SpineAnimation;
class StationDash;
class StationInterface;
class StationWheel;
class Transform2D;

class BuildingEvent : public Script
{
    DORVEL_COMPONENT(BuildingEvent)

    enum StateId : int { Waiting = 0, HeldAtStart = 1, BrakingSetUp = 2, Stopping = 3, Finished = 4 };

    // The names a building goes by.
    struct Names
    {
        const char* building;   // child of the event object ("Castle")
        const char* character;  // below the building ("King")
        const char* wall;       // the building's colliders ("CastleCollider")
        const char* startLevel; // the level that begins at the building ("Lvl01.5")
    };
    explicit BuildingEvent(const Names& names) : mNames(names) {}

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void OnEditor() override {}
    void FromJson(const Json::Value&) override {}

    // The braking that stops a ship of speed v after d units (d 0 stops it at once).
    static float Deceleration(float speed, float distance);

    int mState = Waiting;
    float mRevealTimer = 2.0f;
    bool mLeaving = false;
    float mDeceleration = 0.0f;
    float mCapturedX = 0.0f;

protected:
    // The building hidden until the reveal, or shown.
    virtual void ShowBuilding(bool visible) = 0;
    // Units the braking distance adds beyond the building's left edge.
    virtual float ExtraStopDistance() const { return 0.0f; }
    // What the building does besides the shared steps when the ship starts held, when it
    // sets off (the first frame), and to each part of the building once the event ends.
    virtual void OnHeldAtStart() {}
    virtual void OnSetOff() {}
    virtual void OnFinishPart(GameObject* /*part*/) {}

    GameObject* mBuilding = nullptr;
    SpineAnimation* mCharacterLook = nullptr;

private:
    bool FindPartners();
    void SwitchStationsOff();
    void WaitForShip();
    void SetUpBraking();
    void HoldAtStart();
    void Stop();
    void Reveal();
    void SetOff();
    void Finish();
    void DeactivateWalls();

    Names mNames;
    bool mFirstLeavingFrame = true;
    StationInterface* mShip = nullptr;
    PlayerMovement* mPlayer = nullptr;
    GameObject* mShipObject = nullptr;
    Transform2D* mShipTransform = nullptr;
    StationDash* mDash = nullptr;
    StationWheel* mWheel = nullptr;
    Transform2D* mFront = nullptr;
    Transform2D* mSpeedDown = nullptr;
    Transform2D* mBuildingTransform = nullptr;
    GameObject* mCharacter = nullptr;
    GameObject* mCamera = nullptr;
    CameraLogic* mCameraLogic = nullptr;
    ShipLifeHUD* mHud = nullptr;
    Transform2D* mTransform = nullptr;
};
