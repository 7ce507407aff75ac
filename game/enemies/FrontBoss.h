#pragma once
// The boss's entrance: on ActivateFrontBoss it shows the boss and runs its entrance path,
// turns it round once on the way, and hands the fight back to the director at the end.
#include "core/Script.h"

class FinalBossPaths;
struct ActivateFrontBoss;

class FrontBoss : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(FrontBoss)

    FrontBoss();
    ~FrontBoss() override;

    void Initialize() override;
    void Update() override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    // The entrance path's segment at whose start the boss turns.
    static constexpr size_t TurnSegment = 8;

    float mTurned = 0.0f;

private:
    void OnActivate(const ActivateFrontBoss* event);

    FinalBossPaths* mPaths = nullptr;
};
