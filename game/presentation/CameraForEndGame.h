#pragma once
// The end level's camera director. The level runs as one sequence of six steps, each a state
// here: a white fade-in on the harbour, following the ship, a fade to black while the ship
// reaches the hangar, the hangar (confetti, control back to the player), following her out,
// and the glide to the market where the credits roll. The other end-level scripts move the
// sequence on through game events; this one only owns the camera and the fades.
#include "core/Script.h"
#include "core/State.h"
#include "core/StateMachine.h"
#include "game/presentation/CameraState.h"

class Transform2D;
struct CameraChaseShip;
struct FollowPlayerEndGame;
struct GoToHangar;
struct GoToMarket;

class CameraForEndGame : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(CameraForEndGame)

    enum Shot
    {
        IntroShot,
        FollowShipShot,
        FollowPlayerShot,
        HangarShot,
        MarketShot,
        ShotCount
    };
    enum Step
    {
        Intro,
        FollowShip,
        FadeToHangar,
        Hangar,
        FollowPlayer,
        GoToMarket,
        StepCount
    };

    CameraForEndGame();
    ~CameraForEndGame() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    void OnCameraChaseShip(const CameraChaseShip*) { Request(FollowShip); }
    void OnGoToHangar(const GoToHangar*) { Request(FadeToHangar); }
    void OnFollowPlayer(const FollowPlayerEndGame*) { Request(FollowPlayer); }
    void OnGoToMarket(const struct GoToMarket*) { Request(GoToMarket); }

    void Request(Step step) { mMachine.mNext = &mStates[step]; }
    // The step running now (StepCount before the first update).
    Step Current() const;

    static constexpr float IntroFadeSpeed = 0.25f;
    static constexpr float ToHangarFadeSpeed = 0.8f;
    static constexpr float HangarFadeSpeed = 0.5f;

    CameraState mShots[ShotCount];
    CameraGlide mGlide;
    State mStates[StepCount];
    StateMachine mMachine;

private:
    void StartShot(Shot shot);
    // Puts the camera on the shot at once.
    void JumpTo(Shot shot);
    // Glides x toward shot x + the followed object's x and y toward the shot's y; after the
    // glide x keeps following.
    void Follow(Shot shot, const Transform2D* followed);
    void EnterHangar();
    void UpdateHangar();

    Transform2D* mTransform = nullptr;
    Transform2D* mShip = nullptr;
    Transform2D* mPlayer = nullptr;
};
