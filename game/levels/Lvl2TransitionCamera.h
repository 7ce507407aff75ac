#pragma once
// The camera director of level 2. It waits until the level's triggers send their first
// Lvl2Event and from then on owns the camera (the gameplay camera is switched off for good):
// each event code picks a step here, and the steps glide between eight named shots, follow
// the ship or Dezira, and run the city's cinematics (the character's talk, the explosion, the
// grunt's escape), holding the player's input while they play. Shot y is an offset from the
// ship's height, so the shots stay right however the ship bobs.
#include "core/Script.h"
#include "core/State.h"
#include "core/StateMachine.h"
#include "game/presentation/CameraState.h"

class Camera;
class CameraLogic;
class SpriteComponent;
class Transform2D;
class Voice;
struct Lvl2Event;

class Lvl2TransitionCamera : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(Lvl2TransitionCamera)

    enum Shot
    {
        ShipShot,
        BigArcherShot,
        OverallCityShot,
        ShipInCityShot,
        DeziraShot,
        NPCShot,
        GruntEscapeShot,
        BeforeLeavingShot,
        ShotCount
    };
    enum Step
    {
        BigArcher,
        FollowShip,
        OverallCity,
        ShipInCity,
        FollowDezira,
        MeetNPC,
        Explosion,
        GruntEscape,
        BeforeLeaving,
        Leaving,
        StepCount
    };

    Lvl2TransitionCamera();
    ~Lvl2TransitionCamera() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    void OnLvl2Event(const Lvl2Event* event);
    // The step running now (StepCount while idle).
    Step Current() const;

    static constexpr float ExplosionDelay = 3.5f;
    static constexpr float EscapeWatchTime = 6.0f;
    static constexpr float QuickReturnTime = 1.0f;
    static constexpr float AboveFloor = 10.0f;

    CameraState mShots[ShotCount];
    int mCurrentShot = ShipShot;
    glm::vec3 mNewPosOfNPC{0.0f};
    CameraGlide mGlide;
    State mStates[StepCount];
    StateMachine mMachine;
    Voice* mExplosionVoice = nullptr;
    float mTimer = 0.0f;

private:
    void Go(Step step) { mMachine.mNext = &mStates[step]; }
    void StartShot(Shot shot);
    // Glides mCameraPos and the width to the current shot (its y over the ship's).
    void StepGlide();
    void FollowShipUpdate();
    void FollowDeziraUpdate();
    void EnterOverallCity();
    void EnterMeetNPC();
    void UpdateMeetNPC();
    void EnterExplosion();
    void UpdateExplosion();
    void ExitExplosion();
    void UpdateGruntEscape();
    void EnterBeforeLeaving();
    void ExitBeforeLeaving();
    void EnterLeaving();
    // A dialogue opened at the glide's end; true once its box has closed again.
    bool TalkAtGlideEnd(const char* dialogue);
    bool BoxShown() const;
    void Hold(bool held);
    float ShipY() const;
    glm::vec3 PlayerAt() const;

    CameraLogic* mCameraLogic = nullptr;
    Camera* mCamera = nullptr;
    Transform2D* mTransform = nullptr;
    Transform2D* mShip = nullptr;
    Transform2D* mPlayer = nullptr;
    SpriteComponent* mBox = nullptr;
    // The step's dialogue has been opened (and one frame has passed since).
    bool mTalking = false;
    bool mTalkSeen = false;
};
