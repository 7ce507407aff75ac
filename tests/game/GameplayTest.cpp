// The game on small ship levels, through the whole program with scripted keys: Dezira's
// moves, the ship's travel and damage, the camera, scrolling and spawning.
#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "game/GameEvents.h"
#include "game/GameFixture.h"
#include "game/TestStation.h"
#include "game/levels/SpawningLogic.h"
#include "game/levels/WorldMovement.h"
#include "game/presentation/CameraLogic.h"
#include "game/presentation/CameraShake.h"
#include "game/ship/DespawnLogic.h"
#include "game/ship/JetPack.h"
#include "game/ship/PlayerAttack.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/StationExplosion.h"
#include "game/ship/StationInterface.h"
#include "graphics/SpriteComponent.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"
#include "physics/CircleCollider.h"
#include "physics/RigidBody.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>

namespace
{
    using State = PlayerMovement::StateId;

    // Gives null when no object has that name. Most callers below dereference the result directly,
    // so their level must contain the object and its component.
    template <class T>
    T* Find(const char* object)
    {
        GameObject* found = Manager::FindObject(object);
        return found ? found->GetComponent<T>() : nullptr;
    }

    // Returns a copy, so a position saved earlier in a test does not move with her.
    glm::vec3 PlayerPosition()
    {
        return Find<Transform2D>("Player")->mWorldTransform.mPosition;
    }

    // Looks her up again on each call, so no pointer is kept between frames.
    PlayerMovement& Dezira()
    {
        return *Find<PlayerMovement>("Player");
    }

    // GoogleTest builds a new fixture object for each test, so each has its own harness and log.
    // Engine globals such as ShipDistance live outside it, which is why tests compare against
    // values they read after the start or set themselves.
    class Gameplay : public ::testing::Test
    {
    protected:
        // Starts the level and lets Dezira settle on the deck.
        void Start(GameFixture::Level level, const std::vector<std::string>& archetypes = {})
        {
            // The level has to be in the working folder before the harness starts, since the
            // program loads it from there.
            GameFixture::Write(mHarness.Folder(), level, archetypes);
            ASSERT_TRUE(mHarness.Start());
            // Half a second at 60 frames a second, enough for her to come to rest.
            mHarness.RunFrames(30);
        }

        // Runs one more frame after the release, so the game has seen the key go up before the
        // test looks at the result.
        void Hold(SDL_Keycode key, int frames)
        {
            mHarness.KeyDown(key);
            mHarness.RunFrames(frames);
            mHarness.KeyUp(key);
            mHarness.RunFrames(1);
        }

        // Declared before the harness, so it is built first and destroyed last, and is there for
        // whatever the harness logs in its own lifetime.
        LogCapture mLog;
        LevelHarness mHarness{""};
    };
}

TEST_F(Gameplay, DeziraRunsJumpsAndLandsOnTheDeck)
{
    Start(GameFixture::ShipLevel());
    EXPECT_EQ(Dezira().CurrentState(), PlayerMovement::Idle);
    const glm::vec3 rest = PlayerPosition();
    // She rests with her centre half a unit above the deck's top, at -2.5.
    EXPECT_NEAR(rest.y, GameFixture::DeckTop + 0.5f, 0.1f);

    mHarness.KeyDown(SDLK_d);
    mHarness.RunFrames(30);
    EXPECT_EQ(Dezira().CurrentState(), PlayerMovement::Run);
    mHarness.KeyUp(SDLK_d);
    mHarness.RunFrames(2);
    // Thirty frames are 0.5 s, so at 6 units a second she covers about 3. The tolerance leaves
    // room for speeding up and stopping.
    EXPECT_NEAR(PlayerPosition().x - rest.x, 6.0f * 0.5f, 0.3f);
    EXPECT_EQ(Dezira().CurrentState(), PlayerMovement::Idle);

    Hold(SDLK_a, 10);
    // The flip has to outlast the key, which Hold has already released.
    EXPECT_TRUE(Find<SpriteComponent>("Player")->mFlip);

    // The jump takes the held key (its second frame), then the jetpack carries her on.
    mHarness.KeyDown(SDLK_w);
    mHarness.RunFrames(3);
    EXPECT_EQ(Dezira().CurrentState(), PlayerMovement::JumpStart);
    mHarness.KeyUp(SDLK_w);
    mHarness.RunFrames(15);
    EXPECT_EQ(Dezira().CurrentState(), PlayerMovement::Fly);
    EXPECT_GT(PlayerPosition().y, rest.y + 0.5f);
    // A second and a half is enough to come down again, with no key held.
    mHarness.RunFrames(90);
    EXPECT_NEAR(PlayerPosition().y, rest.y, 0.1f);
    // The landing may still be playing at this frame, so both states are accepted; half a second
    // later it must have given way to Idle.
    EXPECT_TRUE(Dezira().CurrentState() == PlayerMovement::Landing || Dezira().CurrentState() == PlayerMovement::Idle);
    mHarness.RunFrames(30);
    EXPECT_EQ(Dezira().CurrentState(), PlayerMovement::Idle);
}

TEST_F(Gameplay, JetpackLiftsWhileFuelLastsAndLandingRefills)
{
    Start(GameFixture::ShipLevel());
    JetPack& jetpack = *Find<JetPack>("Player");
    mHarness.KeyDown(SDLK_w);
    mHarness.RunFrames(40);
    EXPECT_EQ(Dezira().CurrentState(), PlayerMovement::Fly);
    const float risingAt = PlayerPosition().y;
    // Forty frames are 0.67 s, so part of the 1 s of fly time is used but the jetpack is still
    // lifting.
    EXPECT_LT(jetpack.mFlyTimeLeft, 1.0f);
    mHarness.RunFrames(40);   // fly time (1 s) runs out while jump is held
    EXPECT_LE(jetpack.mFlyTimeLeft, 0.0f);
    // By now the key has been held for 80 frames, or 1.33 s; she is still higher than at frame 40.
    EXPECT_GT(PlayerPosition().y, risingAt);
    const float vy = Find<RigidBody>("Player")->mVelocity.y;
    mHarness.RunFrames(5);    // no more thrust: gravity alone
    // Her upward speed drops with the key still down, so an empty jetpack gives no thrust however
    // long the key is held.
    EXPECT_LT(Find<RigidBody>("Player")->mVelocity.y, vy);
    mHarness.KeyUp(SDLK_w);
    mHarness.RunFrames(200);
    EXPECT_NEAR(PlayerPosition().y, GameFixture::DeckTop + 0.5f, 0.1f);
    // Landing restores the full fly time, not just part of it.
    EXPECT_FLOAT_EQ(jetpack.mFlyTimeLeft, jetpack.mFlyTime);
}

// The frames add up from the key press: 14 (0.23 s) are still in the wind-up, 22 (0.37 s) fall in
// the hit phase between 0.3 and 0.4 s, 30 (0.5 s) lie in the recoil, and 60 (1 s) are past it.
// Changing one of the runs shifts all the checks after it.
TEST_F(Gameplay, AttackShowsTheSlashInItsLastQuarterThenRecoils)
{
    Start(GameFixture::ShipLevel());
    PlayerAttack& attack = *Find<PlayerAttack>("Attack");
    SpriteComponent& slash = *Find<SpriteComponent>("Attack");
    EXPECT_FALSE(attack.mActive);

    mHarness.KeyDown(SDLK_SPACE);
    mHarness.RunFrames(1);
    mHarness.KeyUp(SDLK_SPACE);
    mHarness.RunFrames(1);
    // The press is released after a single frame, so a tap is enough to start the whole attack.
    EXPECT_EQ(Dezira().CurrentState(), PlayerMovement::Attack);
    EXPECT_TRUE(attack.mActive);
    mHarness.RunFrames(12);   // 0.2 s: still winding up
    EXPECT_FALSE(slash.mVisible);
    mHarness.RunFrames(8);    // past 0.3 s: the hit phase
    EXPECT_TRUE(slash.mVisible);
    // No direction key is down, so this forward speed comes from the attack itself.
    EXPECT_GT(Find<RigidBody>("Player")->mVelocity.x, 0.0f);
    mHarness.RunFrames(8);    // past 0.4 s
    EXPECT_FALSE(slash.mVisible);
    // The slash is gone but the recoil is not over, so another attack has to wait.
    EXPECT_FALSE(attack.Ready());
    mHarness.RunFrames(30);
    EXPECT_TRUE(attack.Ready());
    EXPECT_FALSE(attack.mActive);
    EXPECT_EQ(Dezira().CurrentState(), PlayerMovement::Idle);
}

TEST_F(Gameplay, AHitStunsThenSheBlinksInvincible)
{
    Start(GameFixture::ShipLevel());
    // Sends the event itself, so no enemy or collision is needed for the hit.
    GameEvents::Send(DamagePlayer{});
    mHarness.RunFrames(2);
    EXPECT_EQ(Dezira().CurrentState(), PlayerMovement::Stunned);
    const float stunnedAt = PlayerPosition().x;
    Hold(SDLK_d, 20);
    // Compared exactly: the held key must not move her at all while she is stunned.
    EXPECT_FLOAT_EQ(PlayerPosition().x, stunnedAt);
    // With the frames before it this makes 73, or 1.2 s since the hit.
    mHarness.RunFrames(50);   // the 1 s stun is over
    EXPECT_EQ(Dezira().CurrentState(), PlayerMovement::Idle);

    SpriteComponent& sprite = *Find<SpriteComponent>("Player");
    int dimmed = 0, shown = 0;
    // Steps one frame at a time to catch each change of the blink. An alpha below 0.5 counts as
    // dimmed, and both looks must turn up more than 5 times in 100 frames, which a steady sprite
    // of either kind would fail.
    for (int i = 0; i < 100; ++i)
    {
        mHarness.RunFrames(1);
        (sprite.mColor.a < 0.5f ? dimmed : shown) += 1;
    }
    EXPECT_GT(dimmed, 5);
    EXPECT_GT(shown, 5);
    mHarness.RunFrames(40);
    // Once the blinking is over the timer holds its resting value exactly and the sprite is fully
    // opaque, not left in a dimmed phase.
    EXPECT_EQ(Dezira().mInvincibleTimer, PlayerMovement::NoTimer);
    EXPECT_FLOAT_EQ(sprite.mColor.a, 1.0f);
}

TEST_F(Gameplay, FallingBehindPutsHerBackOnTheShip)
{
    Start(GameFixture::ShipLevel());
    Find<Transform2D>("Player")->SetWorldPos(glm::vec3(-40.0f, -30.0f, 0.0f));
    // Without gravity she stays where she was put, so the check after one second sees her still
    // below and not already far down.
    Find<RigidBody>("Player")->mHasGrav = false;
    mHarness.RunFrames(60);
    EXPECT_LT(PlayerPosition().y, -20.0f);
    // The return comes after more than 1 s and within about 3.2 s, 190 frames in total.
    mHarness.RunFrames(130);
    const glm::vec3 back = PlayerPosition();
    EXPECT_NEAR(back.x, 2.5f, 0.5f);
    EXPECT_GT(back.y, GameFixture::DeckTop);
    // She comes back protected, so a hit cannot land at once.
    EXPECT_GT(Dezira().mInvincibleTimer, 0.0f);
}

TEST_F(Gameplay, ShipTravelAddsToShipDistanceAndScrollsTheWorld)
{
    GameFixture::Level level = GameFixture::ShipLevel();
    Json::Value rock = GameFixture::Object("Reef", {40.0f, -2.0f});
    // The scroll speed is the ship's speed times mSpeed, plus mIndependentSpeed. The reef goes at
    // the full 5 units a second, the cloud at 5 x 0.5 + 1 = 3.5.
    rock["mComponentMap"]["WorldMovement"]["mSpeed"] = 1.0f;
    rock["mComponentMap"]["WorldMovement"]["mIndependentSpeed"] = 0.0f;
    level.objects.push_back(rock);
    Json::Value cloud = GameFixture::Object("Cloud", {40.0f, 10.0f});
    cloud["mComponentMap"]["WorldMovement"]["mSpeed"] = 0.5f;
    cloud["mComponentMap"]["WorldMovement"]["mIndependentSpeed"] = 1.0f;
    level.objects.push_back(cloud);
    // Far behind the despawn limit, which is -80 for LeftLimit(0, 30), so it is gone before the
    // settling frames end.
    Json::Value wreck = GameFixture::Object("Wreck", {-200.0f, 0.0f});
    wreck["mComponentMap"]["DespawnLogic"] = Json::Value(Json::nullValue);
    wreck["mComponentMap"]["SpriteComponent"] = GameFixture::Sprite();
    level.objects.push_back(wreck);
    Json::Value enemy = GameFixture::Object("Foe", {30.0f, 10.0f});
    enemy["mArchetype"] = "Grunt";
    GameFixture::AddTag(enemy, "Enemy");
    enemy["mComponentMap"]["DespawnLogic"] = Json::Value(Json::nullValue);
    enemy["mComponentMap"]["SpriteComponent"] = GameFixture::Sprite();
    // A static body without gravity: the foe hangs at y 10 until it is killed, so the later drop
    // below 0 is the work of KillEnemy.
    enemy["mComponentMap"]["RigidBody"] = GameFixture::Body(true, false);
    level.objects.push_back(enemy);
    Start(level);
    EXPECT_EQ(Manager::FindObject("Wreck"), nullptr);   // behind the camera: removed

    // Read after Start, because the ship has already travelled during the settling frames. The
    // checks below compare differences, not absolute distances.
    const double distance = ShipDistance;
    const float reef = Find<Transform2D>("Reef")->mLocalTransform.mPosition.x;
    const float cloudX = Find<Transform2D>("Cloud")->mLocalTransform.mPosition.x;
    mHarness.RunFrames(60);
    EXPECT_NEAR(ShipDistance - distance, 5.0, 0.01);
    EXPECT_NEAR(reef - Find<Transform2D>("Reef")->mLocalTransform.mPosition.x, 5.0f, 0.01f);
    EXPECT_NEAR(cloudX - Find<Transform2D>("Cloud")->mLocalTransform.mPosition.x, 2.5f + 1.0f, 0.01f);

    // The editor's fast-forward moves them as if a second had passed at the ship's speed.
    GameHooks::MoveWorld(1.0f);
    // Five units from the 60 frames and five more from the single call above.
    EXPECT_NEAR(reef - Find<Transform2D>("Reef")->mLocalTransform.mPosition.x, 10.0f, 0.02f);

    // A killed enemy falls, fades and is gone after five seconds.
    Find<DespawnLogic>("Foe")->KillEnemy();
    mHarness.RunFrames(60);
    // Asserted, as the next lines dereference the foe's components. At one second it must still
    // exist and be half faded.
    ASSERT_NE(Manager::FindObject("Foe"), nullptr);
    EXPECT_LT(Find<Transform2D>("Foe")->mWorldTransform.mPosition.y, 0.0f);
    EXPECT_NEAR(Find<SpriteComponent>("Foe")->mColor.a, 0.5f, 0.02f);
    // 310 frames since the kill, just over the five seconds.
    mHarness.RunFrames(250);
    EXPECT_EQ(Manager::FindObject("Foe"), nullptr);
}

TEST_F(Gameplay, DamageBelowTheThresholdIsIgnoredAboveItBreaksAStation)
{
    GameFixture::Level level = GameFixture::ShipLevel();
    Json::Value engine = GameFixture::Object("SEngine", {-4.0f, 1.0f});
    engine["mComponentMap"]["TestStation"]["mId"] = 1;
    Json::Value blast = GameFixture::Object("StationExplosion", {0.0f, 0.0f}, {3.0f, 3.0f});
    blast["mComponentMap"]["StationExplosion"]["mExplosionTime"] = 0.5f;
    Json::Value circle;
    circle["mOffset"] = Json::Value(Json::objectValue);
    circle["mOffset"]["x"] = circle["mOffset"]["y"] = circle["mOffset"]["z"] = 0.0f;
    circle["mRadiusMultiplier"] = 0.5f;
    // The blast's collider starts switched off, so finding it active later shows that the
    // explosion switched it on.
    circle["mActive"] = false;
    circle["mGhost"] = true;
    circle["mCollisionGroup"] = "station";
    blast["mComponentMap"]["CircleCollider"] = circle;
    GameFixture::AddChild(engine, blast);
    // JSON values are copied into their parent, so the tree is built from the inside out: circle
    // into blast, blast into engine, engine into ship. A change to the engine after this line
    // would not reach the level.
    level.Find("Ship")["mChildList"].append(engine);
    Start(level);

    StationInterface& ship = *Find<StationInterface>("Player");
    TestStation& station = *Find<TestStation>("SEngine");
    StationExplosion& explosion = *Find<StationExplosion>("StationExplosion");
    // The station with id 1 must have put itself in the Engine slot; without that the steps below
    // would prove nothing.
    ASSERT_EQ(ship.mStations[Station::Engine], &station);
    EXPECT_EQ(ship.mStationsFound, 1);

    ship.DamageShip(0.5f, Station::Engine);
    // 12 - 0.5 = 11.5 is still above the first threshold of 11, so nothing breaks even though a
    // station was named.
    EXPECT_FALSE(station.mBroken);
    EXPECT_FLOAT_EQ(ShipLife, 11.5f);
    BreakRoomEvent hit;
    hit.station = Station::Engine;
    GameEvents::Send(hit);   // one point more: the threshold is reached
    EXPECT_TRUE(station.mBroken);
    // 11.5 - 1 would be 10.5, but life stops at the threshold it crosses, 11, and the threshold
    // moves down to 10.
    EXPECT_FLOAT_EQ(ShipLife, 11.0f);
    EXPECT_EQ(ShipLifeThreshold, 10);
    EXPECT_TRUE(ship.mLifeChanged);
    EXPECT_GT(explosion.mExplosionTimer, 0.0f);
    EXPECT_TRUE(Find<CircleCollider>("StationExplosion")->mActive);
    // Forty frames are 0.67 s, past the explosion's 0.5 s, so the collider has to be off again and
    // the timer at its resting value.
    mHarness.RunFrames(40);
    EXPECT_FALSE(Find<CircleCollider>("StationExplosion")->mActive);
    EXPECT_EQ(explosion.mExplosionTimer, StationExplosion::AtRest);

    // Aimed at a broken or an absent station, a crossing breaks nothing more; a station
    // number outside the slots aims at a random working one (none is left).
    ship.DamageShip(1.0f, Station::Engine);
    hit.station = -3;
    GameEvents::Send(hit);
    EXPECT_EQ(station.mBreaks, 1);
    // Thresholds go on falling with nothing left to break: 11 - 1 = 10 meets 10 and lowers it to
    // 9, then 10 - 1 = 9 meets 9 and lowers it to 8. Life is now 9.
    EXPECT_EQ(ShipLifeThreshold, 8);
    ship.RepairRandomStation();
    EXPECT_FALSE(station.mBroken);
    // A repair gives back half a point, from 9 to 9.5.
    EXPECT_FLOAT_EQ(ShipLife, 9.5f);

    GameEvents::Send(LevelFinished{});
    ship.DamageShip(5.0f);
    // Once the level is finished, damage no longer counts.
    EXPECT_FLOAT_EQ(ShipLife, 9.5f);
}

TEST_F(Gameplay, CameraFollowsThroughItsModes)
{
    Start(GameFixture::ShipLevel());
    CameraLogic& camera = *Find<CameraLogic>("Camera");
    Transform2D& view = *Find<Transform2D>("Camera");
    StationInterface& ship = *Find<StationInterface>("Player");
    // The camera eases towards its targets, so each mode gets one or two seconds to settle before
    // its values are checked.
    mHarness.RunFrames(120);
    EXPECT_EQ(camera.mMode, CameraLogic::Inside);
    EXPECT_NEAR(view.mLocalTransform.mScale.x, 26.0f, 0.2f);
    EXPECT_NEAR(camera.mCameraPos.x, 2.0f, 0.2f);
    EXPECT_NEAR(view.mLocalTransform.mPosition.x, camera.mCameraPos.x, 0.01f);
    // The view keeps its 16:9 shape (16.875 / 30 = 0.5625) while its width changes.
    EXPECT_NEAR(view.mLocalTransform.mScale.y / view.mLocalTransform.mScale.x, 16.875f / 30.0f, 1e-3f);

    // The modes are chosen from flags on the ship, so setting them here replaces playing through
    // each station. Each flag is cleared before the next is set, so that two modes never compete.
    ship.mCannonManned = true;
    mHarness.RunFrames(120);
    EXPECT_EQ(camera.mMode, CameraLogic::Driving);
    EXPECT_NEAR(camera.mCameraPos.x, 6.0f, 0.2f);
    EXPECT_NEAR(view.mLocalTransform.mScale.x, 34.0f, 0.2f);
    ship.mCannonManned = false;

    ship.mDashing = true;
    mHarness.RunFrames(60);
    EXPECT_EQ(camera.mMode, CameraLogic::Dashing);
    EXPECT_NEAR(camera.mCameraPos.x, 10.0f, 0.2f);
    ship.mDashing = false;

    ship.mFlaming = true;
    mHarness.RunFrames(60);
    EXPECT_EQ(camera.mMode, CameraLogic::Flaming);
    ship.mFlaming = false;

    // Out beyond the bow: outside, pushed wider and forward.
    Find<Transform2D>("Player")->SetWorldPos(glm::vec3(20.0f, 0.5f, 0.0f));
    // Keeps her out there; with gravity she would drop during the two seconds the camera needs to
    // follow.
    Find<RigidBody>("Player")->mHasGrav = false;
    mHarness.RunFrames(120);
    EXPECT_EQ(camera.mMode, CameraLogic::Outside);
    EXPECT_GT(camera.mPush, 0.0f);
    EXPECT_GT(view.mLocalTransform.mScale.x, 30.0f);
    EXPECT_GT(camera.mCameraPos.x, 4.0f);

    // A shake moves the camera off its wanted place for its length.
    Find<CameraShake>("Camera")->AddShake(ShakeRecord::Constant, 10.0f, 0.5f);
    mHarness.RunFrames(2);
    // A reference to the live transform, so it shows the position after the two frames. The shake
    // still has most of its half second to run.
    const glm::vec3& at = view.mLocalTransform.mPosition;
    // Adds the offsets of both axes, so a shift along either one is enough. Without a shake the
    // view sits on mCameraPos, as checked for x above.
    EXPECT_GT(std::abs(at.x - camera.mCameraPos.x) + std::abs(at.y - camera.mCameraPos.y), 0.0f);
}

TEST_F(Gameplay, StoredObjectsSpawnWhenTheShipComesNearAndPoolsReuseThem)
{
    GameFixture::Level level = GameFixture::ShipLevel();
    Json::Value rock = GameFixture::Object("Rock", {0.0f, 0.0f}, {2.0f, 2.0f});
    rock["mComponentMap"]["SpriteComponent"] = GameFixture::Sprite();
    GameFixture::WriteArchetype(mHarness.Folder(), "Rock", rock);
    level.objects.push_back(GameFixture::Object("Spawner", {0.0f, 0.0f}));
    level.Find("Spawner")["mComponentMap"]["SpawningLogic"] = Json::Value(Json::nullValue);
    Json::Value near = GameFixture::Object("StoredRock", {100.0f, 3.0f}, {2.0f, 1.5f});
    near["mArchetype"] = "Rock";
    GameFixture::AddTag(near, "Store");
    level.objects.push_back(near);
    // Copies the archetype and the "Store" tag along with the rest; only the name and the x
    // position change.
    Json::Value far = near;
    far["mName"] = "FarRock";
    far["mComponentMap"]["Transform2D"]["mLocalTransform"]["mPosition"]["x"] = 150.5f;
    level.objects.push_back(far);
    // Has the tag but no archetype, so it is recorded as SpawnOther and not as a rock.
    Json::Value tree = GameFixture::Object("StoredTree", {50.0f, 0.0f});
    GameFixture::AddTag(tree, "Store");
    level.objects.push_back(tree);
    Start(level, {"Rock"});

    // What the editor's Play does: record, then take the stored objects out of the world.
    GameHooks::ResetSpawner();
    // The settling frames have already moved the ship, and spawning is measured by its distance,
    // so the count starts again from zero.
    ShipDistance = 0.0;
    for (const char* name : {"StoredRock", "FarRock", "StoredTree"})
        GameHooks::StoreObject(Manager::FindObject(name));
    ASSERT_EQ(SpawnRecords.size(), 3u);
    EXPECT_EQ(SpawnRecords[0].kind, SpawnRock);
    EXPECT_EQ(SpawnRecords[2].kind, SpawnOther);
    // Done only after the records are taken, since recording reads the live objects. Clearing
    // mAlive marks them, and the next frame removes them.
    for (const char* name : {"StoredRock", "FarRock", "StoredTree"})
        Manager::FindObject(name)->mAlive = false;

    mHarness.RunFrames(1);
    EXPECT_EQ(mLog.Count("ERROR in SpawningLogic in CreateObj"), 0);   // printed, not logged
    // The near rock and the tree have both left the waiting list in one frame. The far rock lies
    // at 150.5 and comes in after 5.5 units of travel, so the reach is 145.
    ASSERT_EQ(PendingSpawns.size(), 1u);   // the far rock waits for the ship
    ASSERT_NE(SpawnPools[3], nullptr);
    ASSERT_EQ(SpawnPools[3]->size(), 1u);
    GameObject* spawned = SpawnPools[3]->front();
    ASSERT_NE(spawned, nullptr);
    const Transform2D& placed = *spawned->GetComponent<Transform2D>();
    EXPECT_NEAR(placed.mWorldTransform.mPosition.x, 100.0f, 0.2f);
    EXPECT_NEAR(placed.mWorldTransform.mPosition.y, 3.0f, 0.01f);
    // The stored object's scale wins over the archetype's, which is 2 in y.
    EXPECT_FLOAT_EQ(placed.mWorldTransform.mScale.y, 1.5f);

    // Hidden, the rock is idle: the far record reuses it once the ship is within reach.
    spawned->GetComponent<SpriteComponent>()->mVisible = false;
    // Kept to tell a reused object from a new one in the same pool.
    const uint32_t id = spawned->mId;
    mHarness.RunFrames(60);   // the ship has gone 5 of the 5.5 units
    EXPECT_EQ(PendingSpawns.size(), 1u);
    // 71 frames at 5 units a second make about 5.9 units, past the 5.5 needed.
    mHarness.RunFrames(10);
    EXPECT_EQ(PendingSpawns.size(), 0u);
    // Still one entry with the same id, so the hidden rock was moved and shown again and no second
    // one was created. The reference "placed" stays valid for the same reason.
    EXPECT_EQ(SpawnPools[3]->size(), 1u);
    EXPECT_EQ(spawned->mId, id);
    EXPECT_TRUE(spawned->GetComponent<SpriteComponent>()->mVisible);
    EXPECT_NEAR(placed.mWorldTransform.mPosition.x, 150.5f, 0.2f);

    // Destroyed by its own scripts, the rock leaves the pool before the editor sees it.
    EXPECT_EQ(GameHooks::SpawnPool(3), SpawnPools[3]);
    spawned->mAlive = false;
    mHarness.RunFrames(1);
    // The pool holds plain pointers, so a destroyed object has to leave it; "spawned" must not be
    // used after this point.
    EXPECT_TRUE(GameHooks::SpawnPool(3)->empty());

    // A restart empties the tables.
    GameHooks::ResetSpawner();
    EXPECT_TRUE(SpawnRecords.empty());
    EXPECT_EQ(SpawnPools[3], nullptr);
}

// Scripts whose partners are missing say so once and stand still.
TEST_F(Gameplay, MissingPartnersCostOneLineEachAndNothingElse)
{
    GameFixture::Level level;
    // Find returns a reference into a temporary level, so the record is copied here before that
    // level goes away.
    Json::Value camera = GameFixture::ShipLevel().Find("Camera");
    level.objects.push_back(camera);
    // Two objects with the same script show that the missing ship is reported once for the script,
    // not once per object.
    for (const char* name : {"Reef", "Reef2"})
    {
        Json::Value rock = GameFixture::Object(name, {10.0f, 0.0f});
        rock["mComponentMap"]["WorldMovement"]["mSpeed"] = 1.0f;
        rock["mComponentMap"]["WorldMovement"]["mIndependentSpeed"] = 0.0f;
        level.objects.push_back(rock);
    }
    Start(level);
    EXPECT_EQ(mLog.Count("no object \"Player\""), 2);   // the camera and its shake
    EXPECT_EQ(mLog.Count("WorldMovement"), 1);
    // Standing still means exactly at the starting place, for the camera and the reef alike.
    EXPECT_FLOAT_EQ(Find<Transform2D>("Camera")->mLocalTransform.mPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(Find<Transform2D>("Reef")->mLocalTransform.mPosition.x, 10.0f);
}

TEST_F(Gameplay, APlayerWithoutShipOrCameraStillRuns)
{
    GameFixture::Level level;
    level.objects.push_back(GameFixture::ShipLevel().Find("Player"));
    // The box is centred on its position and 1 high, so placing it half a unit below DeckTop puts
    // its upper side at -3, level with the usual deck.
    Json::Value deck = GameFixture::Object("Deck", {0.0f, GameFixture::DeckTop - 0.5f}, {24.0f, 1.0f});
    GameFixture::AddTag(deck, "Platform");
    deck["mComponentMap"]["BoxCollider"] = GameFixture::Box("platform");
    level.objects.push_back(deck);
    Start(level);
    // Each of the three scripts misses a partner, and each must report it exactly once and not
    // again in later frames.
    for (const char* script : {"PlayerMovement", "StationInterface", "PlayerAttack"})
        EXPECT_EQ(mLog.Count(std::string("in file ") + script + " in function OnAwake"), 1) << script;
    Hold(SDLK_d, 30);
    EXPECT_GT(PlayerPosition().x, 2.0f);
    mHarness.KeyDown(SDLK_SPACE);
    // Space stays down for half a second and she gets as long again to recover, so the attack has
    // to run through to Idle without a ship or a camera.
    mHarness.RunFrames(30);
    mHarness.KeyUp(SDLK_SPACE);
    mHarness.RunFrames(30);
    EXPECT_EQ(Dezira().CurrentState(), PlayerMovement::Idle);
}
