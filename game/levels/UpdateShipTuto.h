#pragma once
// The sailing lessons of the tutorial, one step after another: wait until Dezira takes the
// wheel, steer past a first rock and repair the engine the last rock breaks, learn the dash,
// then dash through a course of obstacles; the last step hands the ship over to the first
// real stretch of sea. Each step waits on dialogues, positions or contacts, and every object
// it needs may be missing from an edited level: then the step logs once and goes on, so the
// tutorial never stalls on a missing piece.
#include "core/Script.h"
#include "core/State.h"
#include "core/StateMachine.h"

#include <cstdint>

class GameObject;
class StationInterface;
class Transform2D;

class UpdateShipTuto : public Script
{
    DORVEL_COMPONENT(UpdateShipTuto)

    enum Step : int { WaitAtWheel, RockAndEngine, DashLesson, FreeDashRun, HandOver, NoStep };

    UpdateShipTuto();

    void Initialize() override;
    void OnAwake() override;
    void Update() override { mMachine.Update(); }
    void ToJson(Json::Value& componentMap) const override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;

    Step CurrentStep() const;

    // Where the second group of lesson rocks waits while the first lesson runs, out of
    // sight ahead of the ship; the level places that group's rocks relative to it.
    static constexpr float SecondGroupX = 666.0f;
    static constexpr float SecondGroupY = 2.0f;

    float mDashPromptStart = 3.0f;
    float mDashPromptEnd = 3.5f;
    float mStepTimer = 0.0f;
    // The rock of the first lesson and the newest dash course, by object id (0: none), so
    // that one removed by the world is simply gone rather than a dangling pointer.
    uint32_t mFirstStone = 0;
    uint32_t mFreeDashCourse = 0;

private:
    void WaitAtWheelEnter();
    void WaitAtWheelUpdate();
    void RockAndEngineEnter();
    void RockAndEngineUpdate();
    void DashLessonEnter();
    void DashLessonUpdate();
    void FreeDashRunEnter();
    void FreeDashRunUpdate();
    void HandOverEnter();

    // The first rock has gone by: the next obstacles start to come.
    void StonePassed();
    void WatchEngineRepair();
    bool ShipDashing() const;
    StationInterface* Ship() const;

    State mSteps[NoStep];
    StateMachine mMachine;
    Transform2D* mTransform = nullptr;
    bool mEngineBrokenByRock = false;
};
