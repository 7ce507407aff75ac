// The boss fight in the shipped level, run by the whole program: the entrance hands the
// fight to the director, a hit on the head during the charge stops the flame, the enemy call
// brings its wave inside the spawn box, bullets and flame cost health, and the death fades
// out into the end game's level.
#include "core/EngineGlobals.h"
#include "core/EventSystem.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/ResourceManager.h"
#include "game/GameEvents.h"
#include "game/SeaLevelStart.h"
#include "game/enemies/FinalBoss.h"
#include "game/enemies/FinalBossPaths.h"
#include "game/enemies/FrontBoss.h"
#include "game/ship/BulletLogic.h"
#include "game/ship/FlameColScript.h"
#include "level/LevelHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

namespace
{
    // Counts the flame's switch-ons.
    class FireWatch : public EventSystem::Listener
    {
    public:
        FireWatch() { EventSystem::Global().Subscribe(this, EventSystem::EventName<ActivateBossFire>()); }
        ~FireWatch() override { EventSystem::Global().Unsubscribe(this, EventSystem::EventName<ActivateBossFire>()); }
        void HandleEvent(const EventSystem::Event* event) override
        {
            if (static_cast<const ActivateBossFire*>(event)->on)
                ++mSwitchOns;
        }
        int mSwitchOns = 0;
    };

    class BossFight : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The frame time the loop allows at most: the fight runs in fewer frames.
            harness.mFrameSeconds = 0.05;
            StartShippedLevel(harness, "FinalBoss", false);
            GameObject* root = Manager::FindObject("FinalBoss");
            GameObject* head = root ? root->FindChild("Head") : nullptr;
            ASSERT_NE(head, nullptr);
            boss = head->GetComponent<FinalBoss>();
            paths = head->GetComponent<FinalBossPaths>();
            ASSERT_NE(boss, nullptr);
        }
        void TearDown() override { harness.Stop(); }

        // Runs until the test holds, or for at most that many seconds of the fight.
        bool RunUntil(const std::function<bool()>& done, float seconds)
        {
            for (int frame = 0; frame < static_cast<int>(seconds / harness.mFrameSeconds); ++frame)
            {
                if (done())
                    return true;
                harness.RunFrames(1);
            }
            return done();
        }
        bool RunUntil(FinalBoss::StateId state, float seconds)
        {
            return RunUntil([&] { return boss->Current() == state; }, seconds);
        }

        // Puts one object of the archetype on the head, where its collider meets the head's.
        void ThrowAtHead(const char* archetype)
        {
            Archetype* thrown = FindArchetype(archetype);
            ASSERT_NE(thrown, nullptr) << archetype;
            const glm::vec3 at = boss->mOwnerObj->GetComponent<Transform2D>()->mWorldTransform.mPosition;
            GameObject* object = thrown->Instantiate(at.x, at.y);
            ASSERT_NE(object, nullptr);
            // Cannon balls and flames burn only once launched, as their stations do.
            if (BulletLogic* bullet = object->GetComponent<BulletLogic>())
                bullet->Launch(1.0f);
            if (FlameColScript* flame = object->GetComponent<FlameColScript>())
                flame->Launch(at, glm::vec3(0.0f), 1.0f, 0.0f);
        }

        // With DORVEL_SCREENSHOTS set, keeps a picture of the moment in that folder.
        void Picture(const char* name)
        {
            if (const char* folder = std::getenv("DORVEL_SCREENSHOTS"))
                harness.SaveScreenshot(std::string(folder) + "/" + name + ".png");
        }

        LevelHarness harness{LevelHarness::RepositoryData};
        FinalBoss* boss = nullptr;
        FinalBossPaths* paths = nullptr;
    };
}

TEST_F(BossFight, AHeadHitInTheChargeStopsTheFlameAndTheCallBringsItsWave)
{
    FireWatch fire;
    ASSERT_TRUE(RunUntil(FinalBoss::FightStart, 60.0f));
    // The entrance is over: the director has the boss, the entrance script rests.
    EXPECT_TRUE(boss->mActive);
    EXPECT_FALSE(boss->mOwnerObj->GetComponent<FrontBoss>()->mActive);
    EXPECT_EQ(paths->mPathIndex, FinalBossPaths::FightStart);

    harness.RunFrames(40);
    Picture("boss-fight-start");
    ASSERT_TRUE(RunUntil([&] { return boss->Current() == FinalBoss::ChargingFireAttack && boss->mEffectStarted; }, 40.0f));
    harness.RunFrames(20);
    Picture("boss-charge");
    const float health = boss->mHealth;
    GetDamageBoss hit;
    hit.damage = 1.0f;
    hit.head = true;
    GameEvents::Send(hit);
    harness.RunFrames(2);
    EXPECT_EQ(boss->Current(), FinalBoss::DashReaction);
    // The shot and the blast the boss takes from its own charge.
    EXPECT_FLOAT_EQ(boss->mHealth, health - 11.0f);

    std::vector<GameObject*> objects;
    Manager::CollectObjects(objects);
    const std::set<GameObject*> before(objects.begin(), objects.end());
    ASSERT_TRUE(RunUntil(FinalBoss::EnemyCalling, 40.0f));
    Picture("boss-call");
    EXPECT_EQ(fire.mSwitchOns, 0);
    const float shipY = Manager::FindObject("Ship")->GetComponent<Transform2D>()->mLocalTransform.mPosition.y;
    struct Kind
    {
        const char* archetype;
        int from, to;
        int called = 0;
    };
    Kind kinds[] = {{"Grunt", boss->mGruntRangeS, boss->mGruntRangeE},
                    {"Archer", boss->mArcherRangeS, boss->mArcherRangeE},
                    {"Kamikaze", boss->mKamikazeRangeS, boss->mKamikazeRangeE},
                    {"Bomber", boss->mBomberRangeS, boss->mBomberRangeE}};
    objects.clear();
    Manager::CollectObjects(objects);
    for (GameObject* object : objects)
    {
        if (before.count(object))
            continue;
        for (Kind& kind : kinds)
        {
            if (object->mArchetype != kind.archetype)
                continue;
            ++kind.called;
            const glm::vec3 at = object->GetComponent<Transform2D>()->mLocalTransform.mPosition;
            // One frame of flight at most since they appeared.
            EXPECT_GE(at.x, boss->mSpawnOffsetXS - 0.5f) << kind.archetype;
            EXPECT_LE(at.x, boss->mSpawnOffsetXE + 0.5f) << kind.archetype;
            EXPECT_GE(at.y, shipY + boss->mSpawnOffsetYS - 0.5f) << kind.archetype;
            EXPECT_LE(at.y, shipY + boss->mSpawnOffsetYE + 0.5f) << kind.archetype;
            EXPECT_TRUE(object->mTag.HasTag("DontSerialize"));
        }
    }
    // Every kind of the crew answers the call, as many as its range allows.
    for (const Kind& kind : kinds)
    {
        EXPECT_GE(kind.from, 1) << kind.archetype;
        EXPECT_GE(kind.called, kind.from) << kind.archetype;
        EXPECT_LE(kind.called, kind.to) << kind.archetype;
    }
}

TEST_F(BossFight, BulletsAndFlameCostHealthAndTheDeathEndsInTheFinalLevel)
{
    FireWatch fire;
    ASSERT_TRUE(RunUntil(FinalBoss::FireAttack, 90.0f));
    EXPECT_EQ(fire.mSwitchOns, 1);
    harness.RunFrames(12);
    Picture("boss-flame");

    const float full = boss->mHealth;
    ThrowAtHead("Bullet");
    harness.RunFrames(3);
    EXPECT_FLOAT_EQ(boss->mHealth, full - 1.0f);
    ThrowAtHead("FlameCol");
    harness.RunFrames(3);
    // A flame tongue costs 0.03 on each hit box it touches: the head and a piece or two.
    const float burnt = full - 1.0f - boss->mHealth;
    EXPECT_GT(burnt, 0.02f);
    EXPECT_LT(burnt, 0.03f * 4.0f);

    GetDamageBoss blow;
    blow.damage = boss->mHealth + 0.5f;
    GameEvents::Send(blow);
    harness.RunFrames(2);
    EXPECT_EQ(boss->Current(), FinalBoss::Death);
    const unsigned finalLevel = GetLevelIndex("FinalLevel");
    ASSERT_LT(finalLevel, ResourceManager::Instance()->mLvlObjectsPaths.size());
    // Eight seconds of explosions, then four of fading out.
    harness.RunFrames(static_cast<int>(5.0 / harness.mFrameSeconds));
    Picture("boss-death");
    harness.RunFrames(static_cast<int>(6.0 / harness.mFrameSeconds));
    EXPECT_NE(CurrentLevel, finalLevel);
    ASSERT_TRUE(RunUntil([&] { return CurrentLevel == finalLevel; }, 3.0f));
    EXPECT_EQ(LoadingScreenMode, 2);
}
