#pragma once
// A creature that stages the first appearance of an enemy crew. It hovers at the ship's
// height watching for it; when the ship comes close it is startled (the group it sits in
// slows to a stop), flees to its marks with a burst of alarm, and wakes the enemies placed
// dormant around it, which then spread out above and below the ship. Killing it before it
// flees wakes them at once, at short range.
//
// It sits in a group object that scrolls with the world and holds its marks ("finalTarget")
// and the alarm's particles ("beepbeepParts"); the group's own parent holds the dormant
// enemies under "GruntsAndBombers", "Kamikazes" and "Archers".
#include "core/Script.h"
#include "core/State.h"
#include "core/StateMachine.h"

#include <glm/vec3.hpp>

#include <deque>
#include <vector>

class DespawnLogic;
class ParticleSystem;
class SpineAnimation;
class Transform2D;
class Voice;
class WorldMovement;

class ScaredEnemy : public Script
{
    DORVEL_COMPONENT(ScaredEnemy)

    ScaredEnemy();

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    enum StateId : int { Watching, Startled, Fleeing, Gone, StateCount };
    StateId CurrentState() const;

    // The enemy kinds it wakes, each counted apart for the growls.
    enum Kind : int { GruntsAndBombers = 0, Kamikazes = 1, Archers = 2, KindCount = 3 };

    // One dormant enemy, found again by id each time: it may be killed and deleted while the
    // creature still calls on it.
    struct Sleeper
    {
        uint32_t id = 0;
        // Its height from the ship once spread, random in [2, 15].
        float offset = 0.0f;
    };

    // Whether the ship at that world position is inside the startle box around own.
    bool SeesShip(const glm::vec3& own, const glm::vec3& ship) const;
    // The spreading step of one enemy at height e, the ship at s: the change of its y this frame.
    static float SpreadStep(float enemyY, float shipY, float offset);

    // x: reach to the left, y: reach to the right, z: half height.
    glm::vec3 mDetectBox{25.0f, 5.0f, 10.0f};
    float mTimer = 0.0f;
    float mGrowlPosition = 0.0f;
    float mGrowlEnd = 1.0f;
    bool mWoken = false;
    bool mKilled = false;
    std::vector<Sleeper> mSleepers[KindCount];
    int mCounts[KindCount] = {};

private:
    void Go(StateId state);
    void CollectSleepers();
    // The enemy list of that kind beside the creature's group, or null.
    GameObject* SleeperList(int kind) const;
    // Calls visit(enemy, sleeper) for every sleeper still alive.
    template <class Visit>
    void ForEachLiveSleeper(Visit&& visit);
    void Wake(float range, float rangeY);
    void GrowlTick(float sinceWaking);
    void Spread();
    void WatchUpdate();
    void StartleEnter();
    void StartleUpdate();
    void StartleExit();
    void FleeEnter();
    void FleeUpdate();
    void KillGroup();

    State mStates[StateCount];
    StateMachine mMachine;
    std::deque<Transform2D*> mTargets;
    Transform2D* mTransform = nullptr;
    SpineAnimation* mSpine = nullptr;
    Transform2D* mShip = nullptr;
    WorldMovement* mGroupMovement = nullptr;
    ParticleSystem* mAlarmParticles = nullptr;
    Voice* mAlarmVoice = nullptr;
    Voice* mGrowlVoice = nullptr;
};
