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
#include "game/ship/RockLogic.h"
#include "game/ship/ShipCoverVisibility.h"
#include "game/ship/ShipDeath.h"
#include "game/ship/Sonar.h"
#include "game/ship/ShipSpeedControl.h"
#include "game/ship/StationCannonUp.h"
#include "game/ship/StationInterface.h"
#include "game/ship/StationDash.h"
#include "game/ship/StationEngine.h"
#include "game/ship/StationFlammer.h"
#include "game/ship/FlameColScript.h"
#include "game/ship/StationReload.h"
#include "game/ship/StationWheel.h"
#include "level/LevelHarness.h"
#include "support/FindComponent.h"
#include "level/LogCapture.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <cstdlib>
#include <string>

namespace
{
    using TestObjects::Find;

    // Walks the ship's bullet list on the Player's StationInterface and counts those whose
    // BulletLogic is in flight. Null slots are skipped; a bullet that is there must carry a
    // BulletLogic.
    int BulletsInFlight()
    {
        const StationInterface& ship = Find<StationInterface>("Player");
        int flying = 0;
        for (GameObject* bullet : ship.mBullets)
            if (bullet && bullet->GetComponent<BulletLogic>()->InFlight())
                ++flying;
        return flying;
    }

    // Gives each test its own running sea level and log. The helpers below advance the game
    // themselves, so a test's frame counts must include theirs: 20 for StandAt, 2 for Tap and one
    // more than asked for Hold.
    class Stations : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            StartSeaLevel(mHarness, false);
            mHarness.RunFrames(30);
            // The level's rocks keep coming: their hits must not break the station a test works.
            Find<StationInterface>("Player").mNoBreak = true;
        }
        void TearDown() override
        {
            // Stopping first puts the lines written during shutdown into the log as well. A test
            // whose own checks all hold still fails here on a stray line.
            mHarness.Stop();
            for (const std::string& line : mLog.Lines())
                if (line.find("TestStation") == std::string::npos)
                    ADD_FAILURE() << "log line: " << line;
        }

        // Dezira drops onto the floor below (x, y) of the ship's frame (the upper deck by
        // default) and settles.
        void StandAt(float x, float y = 3.0f)
        {
            Transform2D& player = Find<Transform2D>("Player");
            const glm::vec3 ship = Find<Transform2D>("Ship").mWorldTransform.mPosition;
            // The offset is added to where the ship is now, so the call also works after the ship
            // has climbed or sunk. The 20 frames that follow are a third of a second for the drop.
            player.mLocalTransform.mPosition = glm::vec3(ship.x + x, ship.y + y, 0.0f);
            mHarness.RunFrames(20);
        }
        // Runs one frame with the key down and one with it up. Without the second frame, the next
        // Tap of the same key would not be seen as a new press.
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

        // Declared before the harness, so it is built first and destroyed last, and captures what
        // the harness logs over its whole life.
        LogCapture mLog;
        LevelHarness mHarness{LevelHarness::RepositoryData};
    };
}

TEST_F(Stations, TheCannonFiresItsAmmunitionWithRecoilAndTheReloadRefillsIt)
{
    StationCannonUp& cannon = Find<StationCannonUp>("SCannonUp");
    ASSERT_GE(cannon.mDeviationRange, 1);
    // The recoil time is a divisor further down, so zero has to stop the test here.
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
    // The limit is kept in degrees and the barrel's orientation in radians. A limit of 45 becomes
    // about 0.785.
    const float limit = cannon.mRotationLimit.x * 3.14159265f / 180.0f;
    const float aim = Find<Transform2D>("SCannonUp").mLocalTransform.mOrientation;
    EXPECT_GT(aim, limit - 0.001f);
    // The barrel may pass the limit by what it turns in one frame, a sixtieth of its speed per
    // second, because the limit stops the next step and does not cut the last one short.
    EXPECT_LT(aim, limit + cannon.mRotationSpeed / 60.0f + 0.001f);
    Hold(SDLK_s, 30);

    // One second of holding fire: one shot per recoil time.
    mHarness.KeyDown(SDLK_SPACE);
    mHarness.RunFrames(60);
    const int fired = full - cannon.mAmmo;
    // The first shot leaves at once and the others follow a recoil time apart: with 0.25 s that is
    // 1 + 4 = 5 in the second. One shot either way is allowed for frame rounding.
    const int expected = 1 + static_cast<int>(1.0f / cannon.mRecoilTime);
    EXPECT_NEAR(fired, expected, 1);
    EXPECT_GE(BulletsInFlight(), 1);
    Shot("cannon-firing");
    // Fire is now held for five seconds in all, which has to be enough to empty the cannon. The 90
    // frames after the release let the last bullets end their flight.
    mHarness.RunFrames(240);
    mHarness.KeyUp(SDLK_SPACE);
    EXPECT_EQ(cannon.mAmmo, 0);
    mHarness.RunFrames(90);
    EXPECT_EQ(BulletsInFlight(), 0);
    // Firing on an empty cannon must leave the count at zero, not take it below.
    Hold(SDLK_SPACE, 30);
    EXPECT_EQ(cannon.mAmmo, 0);

    // Off the cannon and to the reload station: holding interact refills the cannon.
    Tap(SDLK_e);
    EXPECT_FALSE(ship.mCannonManned);
    StandAt(5.4f);
    StationReload& reload = Find<StationReload>("SReload");
    // Allows mReloadTime for each round plus two rounds of slack. With 10 rounds at 0.5 s this is
    // 360 frames; half of them load about 6 rounds, which lies between empty and full as the
    // checks below want. That half-way check needs a cannon of more than two rounds.
    const int framesToFill = static_cast<int>(60.0f * reload.mReloadTime * (full + 2));
    mHarness.KeyDown(SDLK_e);
    mHarness.RunFrames(framesToFill / 2);
    EXPECT_EQ(reload.CurrentState(), StationReload::Reloading);
    EXPECT_GT(cannon.mAmmo, 0);
    EXPECT_LT(cannon.mAmmo, full);
    // Runs well past the full mark with the key still down, so the exact comparison below also
    // shows that the reload stops at the starting amount.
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
    // The event takes effect during Send: the cannon is broken before another frame runs. It also
    // gets through although SetUp has set mNoBreak.
    GameEvents::Send(hit);
    StationCannonUp& cannon = Find<StationCannonUp>("SCannonUp");
    ASSERT_TRUE(cannon.IsBroken());
    // Read after the hit, so that whatever life the hit itself cost stays out of the sum at the
    // end.
    const float life = ShipLife;
    mHarness.RunFrames(2);
    FixingLogic& fixing = Find<FixingLogic>("SCannonUp");
    // With nobody at the station the repair logic still reports Working, even though the cannon is
    // broken. It shows Broken only later, once a repair has been begun and dropped.
    EXPECT_EQ(fixing.CurrentState(), FixingLogic::Working);
    Shot("cannon-broken");

    // A broken cannon cannot be manned; letting go part-way starts the repair over.
    StandAt(8.0f);
    mHarness.KeyDown(SDLK_e);
    // One and a half seconds must be less than the repair time, or the cannon would be whole
    // before the key is let go.
    mHarness.RunFrames(90);
    EXPECT_EQ(fixing.CurrentState(), FixingLogic::Fixing);
    EXPECT_EQ(Find<PlayerMovement>("Player").CurrentState(), PlayerMovement::Repairing);
    EXPECT_FALSE(Find<StationInterface>("Player").mCannonManned);
    mHarness.KeyUp(SDLK_e);
    mHarness.RunFrames(3);
    EXPECT_EQ(fixing.CurrentState(), FixingLogic::Broken);
    EXPECT_TRUE(cannon.IsBroken());

    // With a repair time of 2 s this is 126 frames. The cannon must still be broken after 116,
    // four frames short of the time, and whole after 126. Had the 90 frames of the first try been
    // kept, it would be repaired long before the first check.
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
    // The bonus is given once, for the finished repair; the abandoned try adds nothing.
    EXPECT_FLOAT_EQ(ShipLife, life + Find<StationInterface>("Player").mRepairLifeBonus);
    EXPECT_NE(Find<PlayerMovement>("Player").CurrentState(), PlayerMovement::Repairing);
}

// Deviation is called without a cannon or a level, so the two random numbers can be chosen by
// hand.
TEST(CannonRules, AHeldShotDeviatesWithinTheRangeAndARangeOfZeroFiresStraight)
{
    struct Case
    {
        int range, magnitude, sign, degrees;
    };
    // The results fit the remainder of magnitude by range, made negative when sign is odd: 7 by 4
    // leaves 3, so sign 2 gives 3 and sign 3 gives -3. A range of 1 leaves only 0. Zero and
    // negative ranges have to give 0 without dividing.
    const Case cases[] = {{4, 7, 2, 3}, {4, 7, 3, -3}, {4, 8, 1, 0}, {1, 12345, 1, 0}, {0, 5, 1, 0}, {-3, 5, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(StationCannonUp::Deviation(c.range, c.magnitude, c.sign), c.degrees)
            << c.range << " " << c.magnitude << " " << c.sign;
}

TEST_F(Stations, ABrokenEngineSlowsTheShipAndBleedsLifeUntilItsRepairRestoresTheSpeed)
{
    StationInterface& ship = Find<StationInterface>("Player");
    // Taken before the break, because the speed has to come back to this value at the end.
    const float normal = ship.mShipNormalSpeed;
    BreakRoomEvent hit;
    hit.station = Station::Engine;
    GameEvents::Send(hit);
    StationEngine& engine = Find<StationEngine>("SEngine");
    ASSERT_TRUE(engine.IsBroken());
    const float life = ShipLife;
    mHarness.RunFrames(90);
    EXPECT_NEAR(ship.mShipSpeed, engine.mShipVelWhenBroken, 0.01f);
    // The bleed is mBleedMagnifier life per second, over 90 frames or 1.5 s. A magnifier of 0.2
    // would cost 0.3 life. The tolerance covers a few frames of difference in when it begins.
    EXPECT_NEAR(ShipLife, life - 1.5f * ship.mBleedMagnifier, 0.05f);

    // In the hold at the engine: the bleed pauses while Dezira repairs it.
    StandAt(-3.0f, -5.5f);
    mHarness.KeyDown(SDLK_e);
    mHarness.RunFrames(2);
    // Read once the repair is under way. The later comparison expects exactly this value plus the
    // bonus, so any life bled during the repair would show up there.
    const float repairing = ShipLife;
    mHarness.RunFrames(static_cast<int>(60.0f * Find<FixingLogic>("SEngine").mRepairTime) + 6);
    mHarness.KeyUp(SDLK_e);
    mHarness.RunFrames(2);
    EXPECT_FALSE(engine.IsBroken());
    EXPECT_FLOAT_EQ(ShipLife, repairing + ship.mRepairLifeBonus);
    // A little over a second for the speed to return from the broken value to the normal one,
    // which it must then match and not just approach.
    mHarness.RunFrames(70);
    EXPECT_FLOAT_EQ(ship.mShipSpeed, normal);
}

TEST_F(Stations, TheWheelSteersTheShipWithinItsLimitsAndItLevelsOutWhenReleased)
{
    StationWheel& wheel = Find<StationWheel>("SWheel");
    Transform2D& hull = Find<Transform2D>("Ship");
    const float start = hull.mWorldTransform.mPosition.y;
    StandAt(-6.0f);
    Tap(SDLK_e);
    StationInterface& ship = Find<StationInterface>("Player");
    ASSERT_TRUE(ship.mWheelManned);

    mHarness.KeyDown(SDLK_w);
    // Half a second is enough to see the direction: climbing raises the hull and tilts it to a
    // positive angle. The 300 frames after it drive the ship up against its limit.
    mHarness.RunFrames(30);
    EXPECT_GT(hull.mWorldTransform.mPosition.y, start);
    EXPECT_GT(hull.mLocalTransform.mOrientation, 0.0f);
    mHarness.RunFrames(300);
    mHarness.KeyUp(SDLK_w);
    // As with the cannon's aim, the limit may be passed by one frame of movement: at a top climb
    // speed of 3 that is 0.05. The extra 0.01 is for rounding.
    EXPECT_LE(hull.mWorldTransform.mPosition.y, wheel.mUpperLimit + wheel.mMaxClimbSpeed / 60.0f + 0.01f);
    EXPECT_LE(hull.mLocalTransform.mOrientation, wheel.mMaxTilt + 0.01f);
    Shot("wheel-up");

    // Released, the ship coasts and levels out.
    mHarness.RunFrames(60 * 4);
    EXPECT_NEAR(hull.mLocalTransform.mOrientation, 0.0f, 0.01f);
    EXPECT_TRUE(ship.mShipLevel);
    // The tilt only has to come near zero, but the climb speed must be zero itself, so the ship
    // does not creep up or down after it has levelled out.
    EXPECT_FLOAT_EQ(wheel.mClimbSpeed, 0.0f);

    mHarness.KeyDown(SDLK_s);
    // Eight seconds, longer than the way up, because the ship now starts from near the top and has
    // to cross its whole range.
    mHarness.RunFrames(60 * 8);
    mHarness.KeyUp(SDLK_s);
    EXPECT_GE(hull.mWorldTransform.mPosition.y, wheel.mLowerLimit - wheel.mMaxClimbSpeed / 60.0f - 0.01f);
    EXPECT_LT(hull.mWorldTransform.mPosition.y, start);

    // Breaking the steering slot sends Dezira off the wheel.
    BreakRoomEvent hit;
    // Dezira has not left the wheel since the tap above, so the break finds it manned.
    // Station::Rudder is the slot that belongs to SWheel.
    hit.station = Station::Rudder;
    GameEvents::Send(hit);
    mHarness.RunFrames(2);
    EXPECT_TRUE(wheel.IsBroken());
    EXPECT_FALSE(ship.mWheelManned);
}

TEST_F(Stations, TheShipSinksAtZeroLifeAndTheWorldStops)
{
    // The count bounds the loop: if the hits stop taking life, the test fails at the assertion
    // below and does not hang. That assertion also rejects a last hit that takes life below zero.
    for (int i = 0; i < 12 && ShipLife > 0.0f; ++i)
    {
        BreakRoomEvent hit;
        hit.station = 6;
        GameEvents::Send(hit);
        mHarness.RunFrames(1);
    }
    ASSERT_FLOAT_EQ(ShipLife, 0.0f);
    const float afloat = Find<Transform2D>("Ship").mWorldTransform.mPosition.y;
    mHarness.RunFrames(60);
    ShipDeath& death = Find<ShipDeath>("Ship");
    EXPECT_TRUE(death.mActive);
    EXPECT_LT(Find<Transform2D>("Ship").mWorldTransform.mPosition.y, afloat - 0.5f);
    Shot("sinking");
    // Together with the 60 frames above this runs about a second past the time to death, so the
    // checks see the end state. The ship's step is then zero, and its tilt is negative, the
    // opposite of a climb.
    mHarness.RunFrames(static_cast<int>(60.0f * death.mTimeToDeath));
    EXPECT_FLOAT_EQ(Find<StationInterface>("Player").mShipStep, 0.0f);
    EXPECT_LT(Find<Transform2D>("Ship").mLocalTransform.mOrientation, -0.1f);
}

TEST_F(Stations, TheDashChargesBurstsAndCoolsThroughItsColours)
{
    StationDash& dash = Find<StationDash>("SDash");
    StationInterface& ship = Find<StationInterface>("Player");
    const float normal = ship.mShipNormalSpeed;
    StandAt(3.0f, -5.5f);
    Tap(SDLK_e);
    EXPECT_TRUE(ship.mDashCharging);
    // Thirty frames per second of charge time is half the charge. At that point the ship is moving
    // backwards at half its normal speed.
    mHarness.RunFrames(static_cast<int>(30.0f * dash.mChargeTime));
    EXPECT_FLOAT_EQ(ship.mShipSpeed, -0.5f * normal);
    Tap(SDLK_e);   // a press while charging changes nothing
    // The second half of the charge. Each half is cut down to whole frames, and the taps' own
    // frames and the extra two make up for what that loses.
    mHarness.RunFrames(static_cast<int>(30.0f * dash.mChargeTime) + 2);
    EXPECT_TRUE(ship.mDashing);
    EXPECT_FALSE(ship.mDashCharging);
    // Stops just short of the dash's end to look at the speed while it is still high. It may pass
    // the limit by one frame's acceleration. The 12 frames further down then carry the test over
    // the end.
    mHarness.RunFrames(static_cast<int>(60.0f * dash.mDashingTime) - 10);
    EXPECT_GT(ship.mShipSpeed, normal);
    EXPECT_LE(ship.mShipSpeed, dash.mDashSpeedLimit + dash.mDashAcceleration / 60.0f);
    Shot("dash");
    mHarness.RunFrames(12);
    EXPECT_FALSE(ship.mDashing);
    EXPECT_EQ(dash.mDashColour, StationDash::Red);
    EXPECT_FALSE(dash.CanBeUsed());

    // The light changes at thirds of the cooldown. With a recoil time of 3 s, 1.5 s are left after
    // half of the frames, which is orange, and 0.75 s after three quarters, which is yellow. The
    // last quarter has four frames more, to make up for the whole-number divisions.
    const int cooldown = static_cast<int>(60.0f * dash.mRecoilTime);
    mHarness.RunFrames(cooldown / 2);
    EXPECT_EQ(dash.mDashColour, StationDash::Orange);
    EXPECT_NEAR(ship.mShipSpeed, normal, 0.01f);
    mHarness.RunFrames(cooldown / 4);
    EXPECT_EQ(dash.mDashColour, StationDash::Yellow);
    mHarness.RunFrames(cooldown / 4 + 4);
    EXPECT_EQ(dash.mDashColour, StationDash::Green);
    EXPECT_TRUE(dash.CanBeUsed());
}

TEST_F(Stations, TheFlamethrowerHeatsUpRunsItsFourFlamesAndCoolsDown)
{
    using F = StationFlammer;
    F& flammer = Find<F>("SCannonDown");
    ASSERT_FALSE(flammer.mInert);
    StationInterface& ship = Find<StationInterface>("Player");
    StandAt(9.6f, -5.5f);
    std::vector<F::StateId> seen{flammer.CurrentState()};
    Tap(SDLK_e);
    // Recorded without asking whether the state changed. If the tap did not start the
    // flamethrower, the list would begin with Idle twice and fail the comparison below. The
    // heat-up also has to outlast the tap's two frames.
    seen.push_back(flammer.CurrentState());
    int burning = 0;
    bool flamingInFlames = true;
    const float cycle = flammer.mHeatUpTime + flammer.mFirstFlameTime + flammer.mBigFlameTime +
                        flammer.mPreFinalFlameTime + flammer.mLastFlameTime + flammer.mCoolingTime;
    // Looks at the state after each frame, so a short phase cannot slip by, and goes on for a
    // second beyond the summed times to see the return to Idle.
    for (int frame = 0; frame < static_cast<int>(60.0f * cycle) + 60; ++frame)
    {
        mHarness.RunFrames(1);
        const F::StateId state = flammer.CurrentState();
        if (state != seen.back())
            seen.push_back(state);
        // The range test relies on the phases from HeatUp to LastFlame following one another in
        // StateId. The flag starts true and one miss makes it false for good.
        if (state >= F::HeatUp && state <= F::LastFlame && frame % 10 == 0)
            flamingInFlames = flamingInFlames && ship.mFlaming;
        // Counts the burning flames on the first big-flame frame that has any. Once the count is
        // above zero the block is skipped, so no flame is counted twice.
        if (state == F::BigFlame && burning == 0)
        {
            for (GameObject* flame : flammer.mFlameCols)
                if (flame && flame->GetComponent<FlameColScript>()->Burning())
                    ++burning;
            Shot("flamethrower");
        }
    }
    const std::vector<F::StateId> cycleOrder{F::Idle,     F::HeatUp,   F::FirstFlame, F::BigFlame,
                                             F::PreFinalFlame, F::LastFlame, F::Cooling, F::Idle};
    EXPECT_EQ(seen, cycleOrder);
    EXPECT_TRUE(flamingInFlames);
    EXPECT_FALSE(ship.mFlaming);
    EXPECT_GT(burning, 3);
    EXPECT_TRUE(flammer.CanBeUsed());
}

TEST_F(Stations, ARockDamagesTheHullAndBurstsButTheShipDashesThroughOneUnharmed)
{
    // The first rock is put just ahead of the bow; the world brings it to the hull.
    GameObject* rock = Manager::FindObject("Rock1");
    ASSERT_NE(rock, nullptr);
    RockLogic& logic = Find<RockLogic>("Rock1");
    rock->GetComponent<Transform2D>()->mLocalTransform.mPosition.x = 17.0f;
    const float life = ShipLife;
    // Allows two seconds for the rock to arrive and stops at the hit, so that the burst is still
    // fresh when its particles are counted two frames later.
    for (int frame = 0; frame < 120 && !logic.Broken(); ++frame)
        mHarness.RunFrames(1);
    mHarness.RunFrames(2);
    EXPECT_TRUE(logic.Broken());
    EXPECT_FLOAT_EQ(ShipLife, life - logic.mDamage);
    EXPECT_GT(rock->GetComponent<ParticleSystem>()->LiveCount(), 0u);
    Shot("rock-burst");
    // Waits until the pieces have lived out their time and the rock is removed. After this,
    // neither the pointer nor the reference to Rock1 may be used.
    mHarness.RunFrames(static_cast<int>(60.0f * logic.mPieceLife) + 30);
    EXPECT_EQ(Manager::FindObject("Rock1"), nullptr);

    // Sets the dash flag directly, without the dash station, so the ship keeps its ordinary speed.
    // The rock must still break on the hull, but cost no life.
    Find<StationInterface>("Player").mDashing = true;
    GameObject* next = Manager::FindObject("Rock2");
    ASSERT_NE(next, nullptr);
    next->GetComponent<Transform2D>()->mLocalTransform.mPosition.x = 17.0f;
    const float before = ShipLife;
    mHarness.RunFrames(40);
    EXPECT_TRUE(Find<RockLogic>("Rock2").Broken());
    EXPECT_FLOAT_EQ(ShipLife, before);
}

TEST_F(Stations, TheSonarPulsesWhileARockIsAheadAndFallsQuietWhenTheRockBreaks)
{
    Sonar& sonar = Find<Sonar>("Sonar");
    const SpriteComponent& device = Find<SpriteComponent>("Sonar");
    const SpriteComponent& aura = Find<SpriteComponent>("SonarAura");
    // The figure that runs is a child of the sonar's owner, found by its name "Sprite". Its
    // position at rest is kept to measure the run and the return.
    const Transform2D& deckHand = *sonar.mOwnerObj->FindChild("Sprite")->GetComponent<Transform2D>();
    const float home = deckHand.mLocalTransform.mPosition.x;
    ASSERT_EQ(sonar.mState, Sonar::Resting);
    ASSERT_FALSE(sonar.mDetecting);

    // A rock well ahead of the bow: inside the sensor, some seconds from the hull.
    Find<Transform2D>("Rock1").mLocalTransform.mPosition.x = 30.0f;
    const RockLogic& rock = Find<RockLogic>("Rock1");
    int frame = 0, firstRed = -1, redFrames = 0;
    bool auraGlowed = false, ranOut = false;
    for (; frame < 600 && !rock.Broken(); ++frame)
    {
        mHarness.RunFrames(1);
        // The device turns red by losing its green: the channel is 0 during a pulse and 1 when the
        // sonar is quiet.
        const bool red = device.mColor.g == 0.0f;
        if (red && firstRed < 0)
            firstRed = frame;
        redFrames += red ? 1 : 0;
        auraGlowed = auraGlowed || aura.mColor.a > 0.0f;
        ranOut = ranOut || deckHand.mLocalTransform.mPosition.x < home - 1.0f;
        if (frame == 40)
            Shot("sonar-alarm");
    }
    ASSERT_TRUE(rock.Broken());
    // The first pulse comes after the first pause; then red for 0.2 s of every 0.5 s.
    EXPECT_NEAR(firstRed, 18, 3);
    // Red for 12 frames of every 30 gives 0.4. If the rock breaks after 318 frames and the first
    // red was at 18, then 120 of the 300 frames between were red. The tolerance is for a last
    // cycle that the hit cuts short.
    EXPECT_NEAR(static_cast<float>(redFrames) / static_cast<float>(frame - firstRed), 0.4f, 0.1f);
    EXPECT_TRUE(auraGlowed);
    EXPECT_TRUE(ranOut);

    mHarness.RunFrames(2);
    EXPECT_FALSE(sonar.mDetecting);
    EXPECT_FLOAT_EQ(device.mColor.g, 1.0f);
    EXPECT_FLOAT_EQ(aura.mColor.a, 0.0f);
    // The deck-hand comes back to the sonar and rests.
    mHarness.RunFrames(180);
    EXPECT_EQ(sonar.mState, Sonar::Resting);
    EXPECT_NEAR(deckHand.mLocalTransform.mPosition.x, home, 0.5f);
}

TEST_F(Stations, TheFrontCoverFadesWhileDeziraIsInTheHoldAndCutscenesCanHoldIt)
{
    // The sea level's ship has no cover over its hold (its front part is the bow), so the
    // script is put on it here.
    ShipCoverVisibility& cover = *Manager::FindObject("Ship")->GetOrAddComponent<ShipCoverVisibility>();
    // The script joins a ship that is already running, so its OnAwake is called by hand before any
    // frame needs it.
    cover.OnAwake();
    const SpineAnimation& front = *Find<StationInterface>("Player").mShipParts.front;
    const SpineAnimation& jaws = *Find<StationInterface>("Player").mShipParts.jaws;
    StandAt(0.0f);
    EXPECT_FLOAT_EQ(front.mColor.a, 1.0f);
    StandAt(0.0f, -5.5f);
    // With StandAt's own 20 frames the cover has half a second to fade out completely.
    mHarness.RunFrames(10);
    EXPECT_FLOAT_EQ(front.mColor.a, 0.0f);
    EXPECT_FLOAT_EQ(jaws.mColor.a, 0.0f);

    // Dezira is still in the hold, where the cover would stay hidden; the event overrides that.
    // Ten frames bring it about half-way, so a full fade takes about 20, and the next 20 finish
    // it.
    GameEvents::Send(ShowFront{});
    mHarness.RunFrames(10);
    EXPECT_GT(front.mColor.a, 0.4f);
    EXPECT_LT(front.mColor.a, 0.6f);
    mHarness.RunFrames(20);
    EXPECT_FLOAT_EQ(front.mColor.a, 1.0f);

    // The opposite case: she is back on deck, where the cover would show, but the event keeps it
    // hidden.
    GameEvents::Send(HideFront{});
    StandAt(0.0f);
    mHarness.RunFrames(5);
    EXPECT_FLOAT_EQ(front.mColor.a, 0.0f);
}

TEST_F(Stations, TheHoldsLedgeLetsDeziraUpThroughItHoldsHerOnTopAndDropsHerHoldingDown)
{
    const float ship = Find<Transform2D>("Ship").mWorldTransform.mPosition.y;
    // The ledge's top lies 3.4 below the ship's origin. The ship's height is read only once, which
    // holds because nobody steers in this test.
    const float ledgeTop = ship - 3.6f + 0.2f;
    StandAt(0.0f, -5.5f);
    const float floor = Find<Transform2D>("Player").mWorldTransform.mPosition.y;
    ASSERT_LT(floor, ledgeTop);

    // Up from below, through the ledge, and down onto it.
    Hold(SDLK_w, 45);
    // Time to fall back after the flight. The checks then want her above the ledge's top, within
    // 1.5 of it and no longer flying, so she has landed and is not just passing.
    mHarness.RunFrames(90);
    const float onLedge = Find<Transform2D>("Player").mWorldTransform.mPosition.y;
    EXPECT_GT(onLedge, ledgeTop);
    EXPECT_LT(onLedge, ledgeTop + 1.5f);
    EXPECT_NE(Find<PlayerMovement>("Player").CurrentState(), PlayerMovement::Fly);
    Shot("ledge");
    // Another second on the ledge shows that it carries her: a slow sinking would exceed the 0.05
    // allowed.
    mHarness.RunFrames(60);
    EXPECT_NEAR(Find<Transform2D>("Player").mWorldTransform.mPosition.y, onLedge, 0.05f);

    // Holding down drops her through to the floor.
    Hold(SDLK_s, 20);
    mHarness.RunFrames(60);
    EXPECT_NEAR(Find<Transform2D>("Player").mWorldTransform.mPosition.y, floor, 0.1f);
}

TEST(ShipRules, OnlyTheFourHullCollidersCountAndTheProwOnlyWhileDashing)
{
    struct Case
    {
        const char* collider;
        bool dashing, counts;
    };
    // Collider5 is the prow, the one collider whose answer depends on the dash. Collider6 does not
    // count even while dashing, and neither does an object that is no part of the hull.
    const Case cases[] = {{"Collider1", false, true}, {"Collider4", true, true}, {"Collider5", false, false},
                          {"Collider5", true, true},  {"Collider6", true, false}, {"Player", false, false}};
    for (const Case& c : cases)
        EXPECT_EQ(RockLogic::CountsAsHit(c.collider, c.dashing), c.counts) << c.collider << " " << c.dashing;
}

TEST(ShipRules, TheBarrelsHeatColourMovesAtItsRateAndStopsAtTheTarget)
{
    const Color cool(1.0f, 1.0f, 1.0f, 0.0f), hot(1.0f, 0.5f, 0.0f, 1.0f);
    struct Case
    {
        Color current;
        float duration, seconds;
        Color expected;
    };
    // Half a second of a two-second change moves each channel by a quarter of its whole distance:
    // green goes from 1 to 1 - 0.5 / 4 = 0.875. In the second case the same step would take green
    // from 0.55 to 0.425, past its target, so it stops at 0.5. A duration of zero or less gives
    // the target at once.
    const Case cases[] = {{cool, 2.0f, 0.5f, Color(1.0f, 0.875f, 0.75f, 0.25f)},
                          {Color(1.0f, 0.55f, 0.1f, 0.9f), 2.0f, 0.5f, hot},
                          {cool, 0.0f, 0.1f, hot},
                          {cool, -1.0f, 0.1f, hot}};
    for (const Case& c : cases)
    {
        const Color step = StationFlammer::HeatStep(c.current, cool, hot, c.duration, c.seconds);
        // Red is not compared, since it is 1 in both end colours.
        EXPECT_NEAR(step.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(step.b, c.expected.b, 1e-5f);
        EXPECT_NEAR(step.a, c.expected.a, 1e-5f);
    }
}

TEST(ShipRules, TheDashLightStepsFromRedToGreenAsTheCooldownRunsOut)
{
    using D = StationDash;
    struct Case
    {
        int current;
        float timer, recoil;
        int colour;
    };
    // With a recoil of 3 s, orange begins below 2 s left and yellow below 1 s. Red at 0.5 s goes
    // straight to yellow. Green already comes at 0.002 s, and also when no timer runs or the
    // recoil is zero. Once green, the light stays so even with 2 s on the timer.
    const Case cases[] = {{D::Red, 2.9f, 3.0f, D::Red},       {D::Red, 1.9f, 3.0f, D::Orange},
                          {D::Orange, 1.9f, 3.0f, D::Orange}, {D::Orange, 0.9f, 3.0f, D::Yellow},
                          {D::Red, 0.5f, 3.0f, D::Yellow},    {D::Yellow, 0.002f, 3.0f, D::Green},
                          {D::Yellow, D::NoTimer, 3.0f, D::Green}, {D::Green, 2.0f, 3.0f, D::Green},
                          {D::Red, 1.0f, 0.0f, D::Green}};
    for (const Case& c : cases)
        EXPECT_EQ(D::CooldownColour(c.current, c.timer, c.recoil), c.colour) << c.current << " at " << c.timer;
}

TEST(ShipRules, TheSpeedEasesInAndOutOverTheGivenTime)
{
    struct Case
    {
        float elapsed, duration, share;
    };
    // The curve is made of two parabolas that meet in the middle. A quarter of the way gives 2 *
    // 0.25 * 0.25 = 0.125, and three quarters give 1 - 0.125 = 0.875. A duration of zero or less
    // counts as finished, which avoids the division.
    const Case cases[] = {{0.0f, 2.0f, 0.0f}, {0.5f, 2.0f, 0.125f}, {1.0f, 2.0f, 0.5f}, {1.5f, 2.0f, 0.875f},
                          {2.0f, 2.0f, 1.0f}, {0.3f, 0.0f, 1.0f},   {0.3f, -1.0f, 1.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(ShipSpeedControl::Ease(c.elapsed, c.duration), c.share, 1e-5f) << c.elapsed << " of " << c.duration;
}
