#pragma once
// Dezira's pet chicken. In the hub it pecks about the training dummy until the dummy falls,
// then trots after Dezira, closing a share of the gap each second but standing still once
// near enough; on cue it runs a fixed route (along, up, along) onto the ship and rides
// there. The end level's flock uses the same script, switched on from outside.
#include "core/Script.h"
#include "core/State.h"
#include "core/StateMachine.h"

class SpriteAnimation;
class SpriteComponent;
class Transform2D;

class ChickenAI : public Script
{
    DORVEL_COMPONENT(ChickenAI)

    ChickenAI();

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Sends the chicken on its route onto the ship (from its next update).
    void BoardShip() { mMachine.mNext = &mBoardShip; }
    bool IsFollowing() const { return mMachine.mCurrent == &mFollow; }
    bool IsBoarding() const { return mMachine.mCurrent == &mBoardShip; }

    float mSpeedX = 0.0f;
    float mDist = 0.0f;
    bool mEndLevel = false;
    bool mAtDummy = true;
    int mRouteStep = 1;
    float mShipOffset = 0.0f;

private:
    void Stand();
    void FacePlayer();
    float PlayerGap() const;
    void AtDummyUpdate();
    void WaitingUpdate();
    void FollowEnter();
    void FollowUpdate();
    void BoardShipEnter();
    void BoardShipUpdate();
    // The named marker's local position, or null (one log line) when it is missing.
    const Transform2D* Marker(const char* name) const;

    State mAtDummyState;
    State mWaiting;
    State mFollow;
    State mBoardShip;
    StateMachine mMachine;

    Transform2D* mTransform = nullptr;
    SpriteComponent* mSprite = nullptr;
    SpriteAnimation* mAnimation = nullptr;
    Transform2D* mPlayer = nullptr;
};
