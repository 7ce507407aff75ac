#pragma once
// The boss's return after it called its crew: on ActivateBackBoss it shows the boss, runs
// the return path from behind the ship and hands the fight back to the director at the end.
#include "core/Script.h"

class FinalBossPaths;
struct ActivateBackBoss;

class BackBoss : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(BackBoss)

    BackBoss();
    ~BackBoss() override;

    void Initialize() override;
    void Update() override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

private:
    void OnActivate(const ActivateBackBoss* event);

    FinalBossPaths* mPaths = nullptr;
};
