// The ship's stations on the shipped sea level, through the whole program with scripted
// keys: Dezira is put beside a station and works it with e, space and the arrows' keys.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "game/GameEvents.h"
#include "game/SeaLevelStart.h"
#include "game/ship/BulletLogic.h"
#include "game/ship/FixingLogic.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/StationCannonUp.h"
#include "game/ship/StationInterface.h"
#include "game/ship/StationReload.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <cstdlib>
#include <string>

namespace
{
    template <class T>
    T& Find(const char* object)
    {
        GameObject* found = Manager::FindObject(object);
        T* component = found ? found->GetComponent<T>() : nullptr;
        if (!component)
            throw std::runtime_error(std::string("missing ") + object);
        return *component;
    }

    int BulletsInFlight()
    {
        const StationInterface& ship = Find<StationInterface>("Player");
        int flying = 0;
        for (GameObject* bullet : ship.mBullets)
            if (bullet && bullet->GetComponent<BulletLogic>()->InFlight())
                ++flying;
        return flying;
    }

    class Stations : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            StartSeaLevel(mHarness, false);
            mHarness.RunFrames(30);
        }
        void TearDown() override
        {
            mHarness.Stop();
            for (const std::string& line : mLog.Lines())
                if (line.find("TestStation") == std::string::npos)
                    ADD_FAILURE() << "log line: " << line;
        }

        // Dezira stands on the upper deck at that x (the ship's frame) and settles.
        void StandAt(float x)
        {
            Transform2D& player = Find<Transform2D>("Player");
            const glm::vec3 ship = Find<Transform2D>("Ship").mWorldTransform.mPosition;
            player.mLocalTransform.mPosition = glm::vec3(ship.x + x, ship.y + 3.0f, 0.0f);
            mHarness.RunFrames(20);
        }
        void Tap(SDL_Keycode key)
        {
            mHarness.KeyDown(key);
            mHarness.RunFrames(1);
            mHarness.KeyUp(key);
            mHarness.RunFrames(1);
        }
        void Hold(SDL_Keycode key, int frames)
        {
            mHarness.KeyDown(key);
            mHarness.RunFrames(frames);
            mHarness.KeyUp(key);
            mHarness.RunFrames(1);
        }
        void Shot(const std::string& name)
        {
            if (const char* folder = std::getenv("DORVEL_SCREENSHOTS"))
                mHarness.SaveScreenshot(std::string(folder) + "/Stations-" + name + ".png");
        }

        LogCapture mLog;
        LevelHarness mHarness{LevelHarness::RepositoryData};
    };
}

TEST_F(Stations, TheCannonFiresItsAmmunitionWithRecoilAndTheReloadRefillsIt)
{
    StationCannonUp& cannon = Find<StationCannonUp>("SCannonUp");
    ASSERT_GE(cannon.mDeviationRange, 1);
    ASSERT_GT(cannon.mRecoilTime, 0.0f);
    const int full = cannon.mAmmoStart;
    ASSERT_EQ(cannon.mAmmo, full);

    StandAt(8.0f);
    Tap(SDLK_e);
    const StationInterface& ship = Find<StationInterface>("Player");
    ASSERT_TRUE(ship.mCannonManned);
    EXPECT_EQ(Find<PlayerMovement>("Player").CurrentState(), PlayerMovement::Manning);

    // Aiming up stops at the upper limit, within one step.
    Hold(SDLK_w, 120);
    const float limit = cannon.mRotationLimit.x * 3.14159265f / 180.0f;
    const float aim = Find<Transform2D>("SCannonUp").mLocalTransform.mOrientation;
    EXPECT_GT(aim, limit - 0.001f);
    EXPECT_LT(aim, limit + cannon.mRotationSpeed / 60.0f + 0.001f);
    Hold(SDLK_s, 30);

    // One second of holding fire: one shot per recoil time.
    mHarness.KeyDown(SDLK_SPACE);
    mHarness.RunFrames(60);
    const int fired = full - cannon.mAmmo;
    const int expected = 1 + static_cast<int>(1.0f / cannon.mRecoilTime);
    EXPECT_NEAR(fired, expected, 1);
    EXPECT_GE(BulletsInFlight(), 1);
    Shot("cannon-firing");
    mHarness.RunFrames(240);
    mHarness.KeyUp(SDLK_SPACE);
    EXPECT_EQ(cannon.mAmmo, 0);
    mHarness.RunFrames(90);
    EXPECT_EQ(BulletsInFlight(), 0);
    Hold(SDLK_SPACE, 30);
    EXPECT_EQ(cannon.mAmmo, 0);

    // Off the cannon and to the reload station: holding interact refills the cannon.
    Tap(SDLK_e);
    EXPECT_FALSE(ship.mCannonManned);
    StandAt(5.4f);
    StationReload& reload = Find<StationReload>("SReload");
    const int framesToFill = static_cast<int>(60.0f * reload.mReloadTime * (full + 2));
    mHarness.KeyDown(SDLK_e);
    mHarness.RunFrames(framesToFill / 2);
    EXPECT_EQ(reload.CurrentState(), StationReload::Reloading);
    EXPECT_GT(cannon.mAmmo, 0);
    EXPECT_LT(cannon.mAmmo, full);
    mHarness.RunFrames(framesToFill);
    mHarness.KeyUp(SDLK_e);
    mHarness.RunFrames(2);
    EXPECT_EQ(cannon.mAmmo, full);
    EXPECT_EQ(reload.CurrentState(), StationReload::Idle);
}

TEST_F(Stations, HoldingInteractAtABrokenStationRepairsItAndGivesLifeBack)
{
    BreakRoomEvent hit;
    hit.station = Station::CannonUp;
    GameEvents::Send(hit);
    StationCannonUp& cannon = Find<StationCannonUp>("SCannonUp");
    ASSERT_TRUE(cannon.IsBroken());
    const float life = ShipLife;
    mHarness.RunFrames(2);
    FixingLogic& fixing = Find<FixingLogic>("SCannonUp");
    EXPECT_EQ(fixing.CurrentState(), FixingLogic::Working);
    Shot("cannon-broken");

    // A broken cannon cannot be manned; letting go part-way starts the repair over.
    StandAt(8.0f);
    mHarness.KeyDown(SDLK_e);
    mHarness.RunFrames(90);
    EXPECT_EQ(fixing.CurrentState(), FixingLogic::Fixing);
    EXPECT_EQ(Find<PlayerMovement>("Player").CurrentState(), PlayerMovement::Repairing);
    EXPECT_FALSE(Find<StationInterface>("Player").mCannonManned);
    mHarness.KeyUp(SDLK_e);
    mHarness.RunFrames(3);
    EXPECT_EQ(fixing.CurrentState(), FixingLogic::Broken);
    EXPECT_TRUE(cannon.IsBroken());

    const int repairFrames = static_cast<int>(60.0f * fixing.mRepairTime) + 6;
    mHarness.KeyDown(SDLK_e);
    mHarness.RunFrames(repairFrames - 10);
    EXPECT_TRUE(cannon.IsBroken());
    Shot("cannon-repairing");
    mHarness.RunFrames(10);
    mHarness.KeyUp(SDLK_e);
    mHarness.RunFrames(3);
    EXPECT_FALSE(cannon.IsBroken());
    EXPECT_EQ(fixing.CurrentState(), FixingLogic::Working);
    EXPECT_FLOAT_EQ(ShipLife, life + Find<StationInterface>("Player").mRepairLifeBonus);
    EXPECT_NE(Find<PlayerMovement>("Player").CurrentState(), PlayerMovement::Repairing);
}

TEST(CannonRules, AHeldShotDeviatesWithinTheRangeAndARangeOfZeroFiresStraight)
{
    struct Case
    {
        int range, magnitude, sign, degrees;
    };
    const Case cases[] = {{4, 7, 2, 3}, {4, 7, 3, -3}, {4, 8, 1, 0}, {1, 12345, 1, 0}, {0, 5, 1, 0}, {-3, 5, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(StationCannonUp::Deviation(c.range, c.magnitude, c.sign), c.degrees)
            << c.range << " " << c.magnitude << " " << c.sign;
}
