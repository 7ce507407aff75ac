// The boss director's rules that a whole fight would take minutes to reach: what a call
// brings for every kind of range, damage during the rush and at zero health, the two hull
// hits a rush may cost, the flame's targets, and the boss camera's follow and restart.
#include "boss/FrameTime.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "game/GameEvents.h"
#include "game/enemies/FinalBoss.h"
#include "game/enemies/FinalBossFire.h"
#include "game/presentation/FinalBossCamera.h"
#include "physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
    // Counts the station breaks the ship is sent.
    class BreakWatch : public EventSystem::Listener
    {
    public:
        BreakWatch() { EventSystem::Global().Subscribe(this, EventSystem::EventName<BreakRoomEvent>()); }
        ~BreakWatch() override { EventSystem::Global().Unsubscribe(this, EventSystem::EventName<BreakRoomEvent>()); }
        void HandleEvent(const EventSystem::Event*) override { ++mBreaks; }
        int mBreaks = 0;
    };

    // A boss root and head with the director, ready to run its states (its paths empty).
    struct Director
    {
        Director()
        {
            root = Manager::CreateObject("FinalBoss", nullptr);
            root->GetOrAddComponent<Transform2D>();
            head = root->AddChild("Head");
            head->GetOrAddComponent<Transform2D>();
            boss = head->GetOrAddComponent<FinalBoss>();
            boss->OnAwake();
            boss->mStartTimer = boss->mStartDelay + 1.0f;
        }
        ~Director()
        {
            root->DestroyChildren();
            delete root;
        }
        void Enter(FinalBoss::StateId state)
        {
            boss->GoTo(state);
            boss->Update();
            ASSERT_EQ(boss->Current(), state);
        }
        void Damage(float amount, bool onHead = false)
        {
            GetDamageBoss hit;
            hit.damage = amount;
            hit.head = onHead;
            GameEvents::Send(hit);
        }

        GameObject* root = nullptr;
        GameObject* head = nullptr;
        FinalBoss* boss = nullptr;
    };
}

TEST(FinalBoss, EveryRangeGivesACountInsideIt)
{
    struct Case { int start, end, lowest, highest; };
    // An end below the start (one below would divide by zero) brings the start.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{3, 3, 3, 3}, Case{1, 4, 1, 4}, Case{2, 1, 2, 2}, Case{5, 0, 5, 5}, Case{-2, -3, 0, 0}})
    {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(FinalBoss::DrawCount(c.start, c.end));
        EXPECT_EQ(*seen.begin(), c.lowest) << c.start << ".." << c.end;
        EXPECT_EQ(*seen.rbegin(), c.highest) << c.start << ".." << c.end;
    }
}

TEST(FinalBoss, DamageCountsOutsideTheRushAndKillsOnlyBelowZero)
{
    Director director;
    director.boss->mHealth = 2.0f;
    director.Enter(FinalBoss::RushShip);
    director.Damage(5.0f, true);
    EXPECT_FLOAT_EQ(director.boss->mHealth, 2.0f);

    director.Enter(FinalBoss::BeforeRushShip);
    director.Damage(2.0f);
    EXPECT_FLOAT_EQ(director.boss->mHealth, 0.0f);
    director.boss->Update();
    EXPECT_NE(director.boss->Current(), FinalBoss::Death);
    director.Damage(0.01f);
    director.boss->Update();
    EXPECT_EQ(director.boss->Current(), FinalBoss::Death);
}

TEST(FinalBoss, ARushCostsTheHullTwoBreaksAtMost)
{
    Director director;
    GameObject* hull = Manager::CreateObject("Hull", nullptr);
    hull->mTag.AddTag("Hull");
    BoxCollider* hullBox = hull->GetOrAddComponent<BoxCollider>();
    BoxCollider* headBox = director.head->GetOrAddComponent<BoxCollider>();
    BreakWatch breaks;
    const EventSystem::OnCollisionStartedEvent contact(headBox, hullBox);

    director.Enter(FinalBoss::BeforeRushShip);
    director.boss->OnCollisionStarted(&contact);
    EXPECT_EQ(breaks.mBreaks, 0);
    director.Enter(FinalBoss::RushShip);
    for (int i = 0; i < 3; ++i)
        director.boss->OnCollisionStarted(&contact);
    EXPECT_EQ(breaks.mBreaks, 2);
    delete hull;
}

TEST(FinalBossFire, TargetsAreDistinctWorkingStations)
{
    struct Case { std::vector<int> working; int targets; };
    for (const Case& c : {Case{{}, 0}, Case{{3}, 1}, Case{{0, 5}, 2}, Case{{0, 1, 2, 3, 4, 5}, 2}})
        for (int draw = 0; draw < 20; ++draw)
        {
            const std::array<int, 2> targets = FinalBossFire::DrawTargets(c.working);
            const int drawn = (targets[0] != FinalBossFire::NoTarget) + (targets[1] != FinalBossFire::NoTarget);
            ASSERT_EQ(drawn, c.targets);
            if (drawn == 2)
            {
                EXPECT_NE(targets[0], targets[1]);
            }
            for (int i = 0; i < drawn; ++i)
            {
                EXPECT_NE(std::find(c.working.begin(), c.working.end(), targets[i]), c.working.end());
            }
        }
    // Every station the flame can draw has an object it can burn, the dash's included.
    for (int id = 0; id < 6; ++id)
        EXPECT_STRNE(FinalBossFire::StationObjectName(id), "") << id;
}

TEST(FinalBossCamera, FollowLeansTowardTheHead)
{
    const glm::vec3 target = FinalBossCamera::FollowTarget({10, 5, 0}, {0, 0, 0}, {30, 10, 0}, 15.0f);
    EXPECT_NEAR(target.x, 12.667f, 1e-3f);
    EXPECT_NEAR(target.y, 6.0f, 1e-4f);
    EXPECT_NEAR(target.z, 0.0f, 1e-6f);
}

TEST(FinalBossCamera, TheReturnShotRestartsTwoSecondsAfterArriving)
{
    FrameTime frame(0.05f);
    GameObject* ship = Manager::CreateObject("Ship", nullptr);
    ship->GetOrAddComponent<Transform2D>();
    GameObject* camera = Manager::CreateObject("Camera", nullptr);
    camera->GetOrAddComponent<Transform2D>()->mLocalTransform.mScale = {10, 10, 1};
    FinalBossCamera* director = camera->GetOrAddComponent<FinalBossCamera>();
    director->mShots[FinalBossCamera::BackToFightStart].mInterpolationTime = 1.0f;
    director->mShots[FinalBossCamera::BackToFightStart].mZoom = 10.0f;
    director->OnAwake();
    director->Update();
    ASSERT_EQ(director->Current(), FinalBossCamera::Ship);
    director->Request(FinalBossCamera::BackToFightStart);
    int frames = 0;
    while (director->Current() != FinalBossCamera::FightRestart && frames < 200)
    {
        director->Update();
        ++frames;
    }
    // Entered in the first of these updates; one more update makes the requested switch.
    EXPECT_NEAR(frames * 0.05f, 3.0f, 0.11f);
    delete camera;
    delete ship;
}
