#pragma once
// The first screen of the program: the studio logo holds, fades out, the two partner logos
// fade in, hold and fade out, and then the intro level loads behind a black screen.
#include "core/Script.h"
#include "core/State.h"
#include "core/StateMachine.h"

class SpriteComponent;

class LogoScreenManager : public Script
{
    DORVEL_COMPONENT(LogoScreenManager)

    LogoScreenManager();

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;

    static constexpr float HoldTime = 2.0f;
    static constexpr float FadeTime = 1.0f;
    static constexpr float SecondHoldTime = 2.0f;
    static constexpr int BlackLoadingScreen = 3;

    float mTimer = 0.0f;
    SpriteComponent* mStudio = nullptr;
    SpriteComponent* mPartners[2] = {nullptr, nullptr};
    State mStates[5];
    StateMachine mMachine;

private:
    // Counts the timer down; true once it has run out.
    bool RunOut();
    void SetPartnersAlpha(float alpha);
};
