/*
 * Runs a creature that watches for the ship, takes fright, flees along its marks and wakes a crew
 * of sleeping enemies. OnAwake finds the marks, the ship and the sleepers and sets the sleepers'
 * wake ranges to zero. Update handles leaving the screen and being killed before it lets the state
 * machine run. Fleeing does most of the work: it moves the creature, widens the wake ranges, plays
 * the growls and shifts the enemies' heights. The sleepers are kept by id and looked up again at
 * each use, because they can die in between.
 */
#include "game/levels/ScaredEnemy.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "data/Settings.h"
#include "game/GameSound.h"
#include "game/enemies/Archer.h"
#include "game/enemies/EnemyPaths.h"
#include "game/enemies/EnemyRangeDebug.h"
#include "game/enemies/Kamikaze.h"
#include "game/levels/PresentationFlight.h"
#include "game/levels/WorldMovement.h"
#include "game/ship/DespawnLogic.h"
#include "graphics/GraphicSys.h"
#include "graphics/LineRender.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "platform/NewAudioManager.h"
#include "platform/Voice.h"

#include <imgui.h>

#include <cmath>
#include <string>

DORVEL_REGISTER_COMPONENT(ScaredEnemy, Script)

namespace
{
    constexpr float ReachDistance = 0.2f;
    constexpr float FarDistance = 9.0f;
    constexpr float FleeSpeed = 10.0f;
    constexpr float AlarmTime = 0.4f;
    constexpr float WakeDelay = 0.2f;
    constexpr float LeftScreenX = -100.0f;
    // Wake ranges once the creature flees, and when it is killed before.
    constexpr float FleeRange = 100.0f, FleeRangeY = 30.0f;
    constexpr float KilledRange = 20.0f, KilledRangeY = 20.0f;
    // Spread heights from the ship, and how the enemies reach them.
    constexpr float OffsetMin = 2.0f, OffsetSpan = 13.0f;
    constexpr float SpreadReach = 30.0f;
    constexpr float SpreadSpeed = 5.0f;
    // Growl ticks come every 0.05 to 0.20 s.
    constexpr float GrowlStepMin = 0.05f, GrowlStepSpan = 0.15f;
    // Both tables are indexed by Kind and must keep its order. The group names are also the names
    // of the child objects that SleeperList looks for.
    const char* const GrowlSounds[ScaredEnemy::KindCount] = {"sfx_grunt_attack", "sfx_grunt_growl", "sfx_archer_growl"};
    const char* const GroupNames[ScaredEnemy::KindCount] = {"GruntsAndBombers", "Kamikazes", "Archers"};
}

// The order must match StateId, which Go uses as an index. Gone has no update: entering it removes
// the group, and that ends the creature's part.
ScaredEnemy::ScaredEnemy()
    : mStates{
          State(nullptr, [this] { WatchUpdate(); }, nullptr),
          State([this] { StartleEnter(); }, [this] { StartleUpdate(); }, [this] { StartleExit(); }),
          State([this] { FleeEnter(); }, [this] { FleeUpdate(); }, nullptr),
          State([this] { KillGroup(); }, nullptr, nullptr),
      }
{
    mMachine.mNext = &mStates[Watching];
}

void ScaredEnemy::Go(StateId state)
{
    mMachine.mNext = &mStates[state];
}

ScaredEnemy::StateId ScaredEnemy::CurrentState() const
{
    const int index = mMachine.CurrentIndex(mStates, StateCount);
    return index < 0 ? Watching : static_cast<StateId>(index);
}

void ScaredEnemy::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mSpine = mOwnerObj->GetOrAddComponent<SpineAnimation>();
    mSpine->SetAnimation("Idle", true);
}

void ScaredEnemy::OnAwake()
{
    GameObject* group = mOwnerObj->mParent;
    // Filled only when empty, so a second OnAwake does not queue the mark twice. Without any mark,
    // FleeUpdate goes straight to Gone.
    if (mTargets.empty())
    {
        GameObject* target = group ? group->FindChild("finalTarget") : nullptr;
        if (Transform2D* transform = target ? target->GetComponent<Transform2D>() : nullptr)
            mTargets.push_back(transform);
        else
            Log::Error("ScaredEnemy", "OnAwake", "no \"finalTarget\" beside \"" + mOwnerObj->mName + "\": it vanishes when it flees");
    }
    CollectSleepers();
    GameObject* parts = group ? group->FindChild("beepbeepParts") : nullptr;
    mAlarmParticles = parts ? parts->GetComponent<ParticleSystem>() : nullptr;
    GameObject* ship = Manager::FindObject("Ship");
    mShip = ship ? ship->GetComponent<Transform2D>() : nullptr;
    mGroupMovement = group ? group->GetComponent<WorldMovement>() : nullptr;
    if (!mShip)
        Log::Error("ScaredEnemy", "OnAwake", "no \"Ship\": \"" + mOwnerObj->mName + "\" never sees it coming");
}

namespace
{
    // Sets the wake ranges on the enemy's own script of that kind; false when it has none.
    template <class Enemy>
    bool SetWakeRange(GameObject& object, float range, float rangeY, bool rect)
    {
        Enemy* enemy = object.GetComponent<Enemy>();
        if (!enemy)
            return false;
        enemy->mActiveRange = range;
        enemy->mActiveRangeY = rangeY;
        enemy->mRectActiveRange = rect;
        // The debug display gets the same values, plus the enemy's own right-hand range, which is
        // not changed here.
        if (EnemyRangeDebug* debug = object.GetComponent<EnemyRangeDebug>())
            debug->SetRange(range, enemy->mActiveRangeRight, rangeY, rect);
        return true;
    }

    bool SetWakeRanges(GameObject& object, float range, float rangeY, bool rect)
    {
        // The calls stop at the first script that is found, so an object is handled as one kind.
        // False means that it has none of the three and cannot be a sleeper.
        return SetWakeRange<EnemyPaths>(object, range, rangeY, rect) || SetWakeRange<Kamikaze>(object, range, rangeY, rect) ||
               SetWakeRange<Archer>(object, range, rangeY, rect);
    }
}

// The lists hang beside the creature's group, not in it, so the search goes up two parents. That
// is also why the enemies outlive KillGroup, which marks just the group.
GameObject* ScaredEnemy::SleeperList(int kind) const
{
    GameObject* group = mOwnerObj->mParent;
    GameObject* crew = group ? group->mParent : nullptr;
    return crew ? crew->FindChild(GroupNames[kind]) : nullptr;
}

template <class Visit>
void ScaredEnemy::ForEachLiveSleeper(Visit&& visit)
{
    for (int kind = 0; kind < KindCount; ++kind)
    {
        GameObject* list = SleeperList(kind);
        if (!list)
            continue;
        // An id that no longer finds a child belongs to an enemy that is gone, and it is skipped.
        // The entry stays in mSleepers.
        for (const Sleeper& sleeper : mSleepers[kind])
            if (GameObject* enemy = list->FindChildById(sleeper.id))
                visit(*enemy, sleeper);
    }
}

void ScaredEnemy::CollectSleepers()
{
    for (int kind = 0; kind < KindCount; ++kind)
    {
        mSleepers[kind].clear();
        GameObject* list = SleeperList(kind);
        if (!list)
            continue;
        // Dormant: nothing is close enough to wake them until the creature does.
        for (GameObject* enemy : list->mChildList)
        {
            // An enemy without a transform is left out because Spread uses the transform of every
            // sleeper without checking it. The test comes first, so the wake range of such an
            // enemy is not touched.
            if (!enemy->GetComponent<Transform2D>() || !SetWakeRanges(*enemy, 0.0f, 0.0f, false))
                continue;
            // The random share is stretched to the range of offsets: 0.5 gives 0.5 * 13 + 2 = 8.5.
            mSleepers[kind].push_back({enemy->mId, Random::Unit() * OffsetSpan + OffsetMin});
        }
        // GrowlTick counts these down, so they stand for growls still owed and not for living
        // enemies.
        mCounts[kind] = static_cast<int>(mSleepers[kind].size());
    }
}

// Safe to repeat with the same values, as it just sets the ranges again. FleeUpdate does so on
// each update once the delay is over.
void ScaredEnemy::Wake(float range, float rangeY)
{
    ForEachLiveSleeper([&](GameObject& enemy, const Sleeper&) { SetWakeRanges(enemy, range, rangeY, true); });
}

// Ticks fall at random intervals from the moment of waking until mGrowlEnd. Each takes one from
// every kind that has some left and plays one growl picked among those kinds. With counts 2, 0 and
// 1, the first tick picks between grunt and archer, the second can play just the grunt, and a
// third finds nothing left.
void ScaredEnemy::GrowlTick(float sinceWaking)
{
    if (sinceWaking < mGrowlPosition || sinceWaking > mGrowlEnd)
        return;
    mGrowlPosition += Random::Unit() * GrowlStepSpan + GrowlStepMin;
    std::vector<const char*> growls;
    for (int kind = 0; kind < KindCount; ++kind)
        if (mCounts[kind] != 0)
        {
            --mCounts[kind];
            growls.push_back(GrowlSounds[kind]);
            // From here on a kill no longer takes the early way out in Update.
            mWoken = true;
        }
    // One of the kinds still waking answers the alarm.
    if (!growls.empty())
        GameSound::PlayOnce(mGrowlVoice, growls[Random::Next() % growls.size()], 0.6f);
}

float ScaredEnemy::SpreadStep(float enemyY, float shipY, float offset)
{
    // The goal lies on the side of the ship where the enemy already is. For an enemy at 12, the
    // ship at 10 and an offset of 5, side is -1 and the goal is 10 + 5 = 15. The difference of 3
    // is within SpreadSpeed, so the step is 3 * DeltaTime. A goal more than SpreadReach away gives
    // no step.
    const float side = enemyY > shipY ? -1.0f : 1.0f;
    const float goal = shipY - offset * side;
    const float diff = goal - enemyY;
    if (std::fabs(diff) > SpreadReach)
        return 0.0f;
    return (std::fabs(diff) > SpreadSpeed ? side * SpreadSpeed : diff) * DeltaTime;
}

void ScaredEnemy::Spread()
{
    if (!mShip)
        return;
    const float shipY = mShip->mWorldTransform.mPosition.y;
    ForEachLiveSleeper([&](GameObject& enemy, const Sleeper& sleeper) {
        Transform2D* transform = enemy.GetComponent<Transform2D>();
        // The step is worked out from world heights but added to the local one. The two agree as
        // long as the enemy's parents neither scale nor rotate it.
        transform->mLocalTransform.mPosition.y += SpreadStep(transform->mWorldTransform.mPosition.y, shipY, sleeper.offset);
    });
}

// The bounds themselves do not count as inside. With the default box and the creature at (100, 0),
// the ship is seen for x between 75 and 105 and y between -10 and 10.
bool ScaredEnemy::SeesShip(const glm::vec3& own, const glm::vec3& ship) const
{
    return ship.x > own.x - mDetectBox.x && ship.x < own.x + mDetectBox.y && std::fabs(ship.y - own.y) < mDetectBox.z;
}

void ScaredEnemy::Update()
{
    if (mTransform->mWorldTransform.mPosition.x < LeftScreenX)
        KillGroup();
    const DespawnLogic* despawn = mOwnerObj->GetComponent<DespawnLogic>();
    // mKilled makes this run once per creature, although mDead stays readable on later updates.
    if (despawn && despawn->mDead && !mKilled)
    {
        mKilled = true;
        if (mAlarmVoice && IsPlaying(mAlarmVoice))
        {
            mAlarmVoice->SetVolume(0.0f);
            mAlarmVoice->mChannel.SetMute(true);
        }
        // Killed before the first growl, the creature wakes the crew at short range and switches
        // itself off without running the machine. Killed later, it falls through to the machine,
        // so that the growls and the spreading can finish.
        if (!mWoken)
        {
            Wake(KilledRange, KilledRangeY);
            mActive = false;
            return;
        }
    }
    mMachine.Update();
}

void ScaredEnemy::WatchUpdate()
{
    if (!mShip)
        return;
    const glm::vec3 ship = mShip->mWorldTransform.mPosition;
    glm::vec3 own = mTransform->mWorldTransform.mPosition;
    // Closes 45% of the height gap per second: a gap of 10 at a DeltaTime of 0.1 moves it by 0.45.
    // The sight test below uses the new height.
    own.y += (ship.y - own.y) * PresentationFlight::Rate * DeltaTime;
    mTransform->SetWorldPos(own);
    if (SeesShip(own, ship))
        Go(Startled);
    LineRender* lines = GraphicSys::mLineRender;
    if (Settings::Instance()->Debug && lines)
    {
        const Color blue(0.0f, 0.0f, 1.0f, 1.0f);
        const glm::vec2 lowLeft(own.x - mDetectBox.x, own.y - mDetectBox.z), highRight(own.x + mDetectBox.y, own.y + mDetectBox.z);
        lines->AddLine(lowLeft, {highRight.x, lowLeft.y}, blue);
        lines->AddLine({highRight.x, lowLeft.y}, highRight, blue);
        lines->AddLine(highRight, {lowLeft.x, highRight.y}, blue);
        lines->AddLine({lowLeft.x, highRight.y}, lowLeft, blue);
    }
}

void ScaredEnemy::StartleEnter()
{
    mTimer = AlarmTime;
    mSpine->SetAnimation("Growl", true);
    GameSound::PlayOnce(mAlarmVoice, "sfx_bomber_attack", 0.6f);
}

void ScaredEnemy::StartleUpdate()
{
    // The group slows to a stop while the creature takes fright.
    if (mGroupMovement)
        mGroupMovement->mSpeed = mTimer / AlarmTime;
    // Taken off after the speed is set, so the first update gives 0.4 / 0.4 = 1 and one with 0.1 s
    // left gives 0.25.
    mTimer -= DeltaTime;
    if (mTimer < 0.0f)
        Go(Fleeing);
}

void ScaredEnemy::StartleExit()
{
    mSpine->SetAnimation("Idle", true);
}

void ScaredEnemy::FleeEnter()
{
    mSpine->mFlip = true;
    if (mAlarmParticles)
    {
        Transform2D* parts = mAlarmParticles->mOwnerObj->GetComponent<Transform2D>();
        if (parts)
        {
            // Copying the local position works because the particles sit in the same group as the
            // creature. The world transform is updated at once so that the burst does not start
            // from the old place.
            parts->mLocalTransform.mPosition = mTransform->mLocalTransform.mPosition;
            parts->UpdateWorldTransform();
        }
        mAlarmParticles->Burst();
    }
    // From here the timer counts down to the waking and then on below zero, where FleeUpdate reads
    // it as the time since waking.
    mTimer = WakeDelay;
}

void ScaredEnemy::FleeUpdate()
{
    // A killed creature no longer flies or reaches Gone, but the waking, the growls and the
    // spreading below go on.
    if (!mKilled)
    {
        if (mTargets.empty())
            Go(Gone);
        else if (PresentationFlight::Distance(*mTransform, *mTargets.front()) < ReachDistance)
        {
            mTargets.pop_front();
            if (mTargets.empty())
                Go(Gone);
        }
        else
            PresentationFlight::Step(*mTransform, *mTargets.front(), FarDistance, FleeSpeed);
    }
    // The waking belongs to this state, so the flight has to last longer than WakeDelay for it to
    // happen. At a timer of -0.3, GrowlTick receives 0.3.
    if (mTimer < 0.0f)
    {
        Wake(FleeRange, FleeRangeY);
        GrowlTick(-mTimer);
    }
    Spread();
    mTimer -= DeltaTime;
}

// Marks the group for removal together with the creature, its marks and the alarm particles.
// Update and the Gone state can both call it, and a second call changes nothing.
void ScaredEnemy::KillGroup()
{
    if (GameObject* group = mOwnerObj->mParent)
        group->mAlive = false;
}

void ScaredEnemy::OnEditor()
{
    ImGui::Text("should have a the following brothers");
    ImGui::Text("target1, finalTarget");
    ImGui::Text("     leftX, rightX, topY=downY");
    // Edits the three floats of the vector in place, in the order given by the line of text above
    // it.
    ImGui::InputFloat3("mDetectBox", &mDetectBox.x, "%.3f");
}

void ScaredEnemy::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mDetectBox, componentMap["ScaredEnemy"]["mDetectBox"]);
}

void ScaredEnemy::FromJson(const Json::Value& value)
{
    JsonRead(mDetectBox, JsonMember(value, "mDetectBox"));
}
