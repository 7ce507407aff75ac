// Kamikazes, archers with their arrows, sea mines, and the death of every enemy kind by the
// cannon's shots and the flame, on small ship levels through the whole program. Contacts
// that the fixture's collision table does not pair are handed to the scripts directly.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "game/GameFixture.h"
#include "game/enemies/Archer.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyPaths.h"
#include "game/enemies/Kamikaze.h"
#include "game/enemies/Mine.h"
#include "game/ship/DespawnLogic.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"
#include "physics/RigidBody.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

    // A flying enemy the ship is already near: a skeleton to show, a body, a box.
    Json::Value Flyer(const std::string& name, const std::string& archetype, glm::vec2 at)
    {
        Json::Value flyer = GameFixture::Object(name, at);
        flyer["mArchetype"] = archetype;
        GameFixture::AddTag(flyer, "Enemy");
        Json::Value& components = flyer["mComponentMap"];
        components["SpineAnimation"]["mVisible"] = true;
        components["RigidBody"] = GameFixture::Body(true, false);
        components["BoxCollider"] = GameFixture::Box("enemy", true, {0.8f, 0.8f});
        components["WorldMovement"]["mSpeed"] = 0.0f;
        // Assigning null still creates the key, so the component is listed with no settings of its
        // own.
        components["DespawnLogic"] = Json::Value(Json::nullValue);
        if (!archetype.empty())
            components[archetype] = Json::Value(Json::objectValue);
        return flyer;
    }

    // Records the contact of other's collider with receiver's, as the collision pass would.
    template <typename Receiver>
    void Touch(Receiver& script, GameObject* other)
    {
        // The receiver's collider goes first and the other object's second. The lookup is by the
        // base class, so the same helper serves boxes, circles and oriented boxes. The script runs
        // inside this call, so damage can be checked straight after it, while a change of state
        // may need a frame to show.
        EventSystem::OnCollisionStartedEvent contact(script.mOwnerObj->template GetDerivedComponent<ColliderComponent>(),
                                                     other->GetDerivedComponent<ColliderComponent>());
        script.OnCollisionStarted(&contact);
    }

    // Starts the level with the ship's hull; the archetypes named are written as plain
    // stand-ins (for their objects to join), the extra ones must be written already.
    void Start(LevelHarness& harness, GameFixture::Level& level, const std::vector<std::string>& archetypes,
               std::vector<std::string> extra = {})
    {
        // The hull is a child of the ship and carries the "Hull" tag. Tests find it by the name
        // Collider1 to hand its contact to a script.
        Json::Value hull = GameFixture::Object("Collider1", {0.0f, 0.0f}, {6.0f, 2.0f});
        hull["mComponentMap"]["BoxCollider"] = GameFixture::Box("platform", true);
        GameFixture::AddTag(hull, "Hull");
        GameFixture::AddChild(level.Find("Ship"), hull);
        Json::Value dummy = Flyer("Dummy", "", {0.0f, 0.0f});
        for (const std::string& name : archetypes)
            GameFixture::WriteArchetype(harness.Folder(), name, dummy);
        extra.insert(extra.end(), archetypes.begin(), archetypes.end());
        // The archetypes and the level must be on disk before the harness starts, since later
        // changes to the JSON would not reach the running objects.
        GameFixture::Write(harness.Folder(), level, extra);
        ASSERT_TRUE(harness.Start());
    }
}

TEST(Kamikaze, WaitsThenChargesAndDamagesTheHullOnce)
{
    // Declared before the harness, so it exists while the level starts and runs, and is destroyed
    // after it. The last check of the test reads it.
    LogCapture log;
    LevelHarness harness{""};
    GameFixture::Level level = GameFixture::ShipLevel();
    Json::Value kamikaze = Flyer("Kamikaze1", "Kamikaze", {40.0f, 6.0f});
    Json::Value& tuning = kamikaze["mComponentMap"]["Kamikaze"];
    // The enemy starts at x 40, outside this range of 30, and is later moved to x 20, inside it.
    tuning["mActiveRange"] = 30.0f;
    tuning["mToIdleVel"] = 4.0f;
    tuning["mAttackVelocity"] = 12.0f;
    tuning["mDistanceToShip"]["x"] = 6.0f;
    tuning["mDistanceToShip"]["y"] = 4.0f;
    tuning["mDistanceToShip"]["z"] = 0.0f;
    level.objects.push_back(kamikaze);
    Start(harness, level, {"Kamikaze"});

    GameObject* object = Manager::FindObject("Kamikaze1");
    Kamikaze& script = *object->GetComponent<Kamikaze>();
    GameObject* hull = Manager::FindObject("Collider1");
    harness.RunFrames(30);
    EXPECT_EQ(script.CurrentState(), Kamikaze::Wait); // the ship is 40 away
    // Moving the object directly brings it into range without waiting for the ship to travel.
    object->GetComponent<Transform2D>()->mLocalTransform.mPosition.x = 20.0f;
    // Runs one frame at a time and stops as soon as the state is reached. The limit of 600 frames
    // turns a state that never comes into a failed check instead of an endless loop.
    for (int frame = 0; frame < 600 && script.CurrentState() != Kamikaze::Anticipation; ++frame)
        harness.RunFrames(1);
    ASSERT_EQ(script.CurrentState(), Kamikaze::Anticipation); // an empty idle path ends at once
    // A touch of the hull before the charge does nothing.
    const float life = ShipLife;
    // The contact is handed over during Anticipation, so it must cost no life and leave the enemy
    // alive. Only the Attack state makes the hull count.
    Touch(script, hull);
    EXPECT_FLOAT_EQ(ShipLife, life);
    EXPECT_FALSE(object->GetComponent<DespawnLogic>()->mDead);

    // No contact is handed over here: the charge has to reach the hull through the running level,
    // which then marks the enemy dead.
    for (int frame = 0; frame < 300 && !object->GetComponent<DespawnLogic>()->mDead; ++frame)
        harness.RunFrames(1);
    EXPECT_EQ(script.CurrentState(), Kamikaze::Attack);
    EXPECT_TRUE(object->GetComponent<DespawnLogic>()->mDead);
    // Compared with the life saved before the early touch, so this one point is all the damage of
    // the whole run.
    EXPECT_FLOAT_EQ(ShipLife, life - 1.0f);
    Touch(script, hull); // the wreck hurts no more
    EXPECT_FLOAT_EQ(ShipLife, life - 1.0f);
    EXPECT_EQ(log.Count("Kamikaze.cpp"), 0);
}

namespace
{
    // Brings up an archer with a real arrow archetype. The arrow is not placed in the level; the
    // tests reach it through the archer's mBullet once it has shot.
    class ArcherAndArrow : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            GameFixture::Level level = GameFixture::ShipLevel();
            Json::Value archer = Flyer("Archer1", "Archer", {14.0f, 4.0f});
            Json::Value& tuning = archer["mComponentMap"]["Archer"];
            // At (14, 4) the archer is about 14.6 from the origin, well within this range, so it
            // need not be moved closer as the kamikaze is.
            tuning["mActiveRange"] = 30.0f;
            tuning["mToIdleVel"] = 20.0f;
            tuning["mPeriodToGoToIdle"] = 1.0f;
            tuning["mIdleTime"] = 1.0f;
            tuning["mIdleVel"] = 2.0f;
            tuning["mDeceleratingVel"] = 2.0f;
            tuning["mBulletSpeed"] = 10.0f;
            tuning["mAttackAngle"] = 0.04f;
            tuning["mDistanceToShip"]["x"] = 10.0f;
            tuning["mDistanceToShip"]["y"] = 0.0f;
            tuning["mDistanceToShip"]["z"] = 0.0f;
            level.objects.push_back(archer);
            Json::Value arrow = GameFixture::Object("ArcherBullet", {0.0f, 0.0f}, {0.9f, 0.3f});
            arrow["mComponentMap"]["EnemyBullet"] = Json::Value(Json::nullValue);
            arrow["mComponentMap"]["SpriteComponent"] = GameFixture::Sprite(false);
            arrow["mComponentMap"]["RigidBody"] = GameFixture::Body(false, false);
            arrow["mComponentMap"]["OBBCollider"]["mCollisionGroup"] = "enemy";
            arrow["mComponentMap"]["OBBCollider"]["mGhost"] = true;
            GameFixture::WriteArchetype(mHarness.Folder(), "ArcherBullet", arrow);
            Start(mHarness, level, {"Archer"}, {"ArcherBullet"});
            mArcher = Manager::FindObject("Archer1")->GetComponent<Archer>();
        }

        LevelHarness mHarness{""};
        Archer* mArcher = nullptr;
    };
}

TEST_F(ArcherAndArrow, ShootsLiftedAtDeziraAndHerReflectionKillsIt)
{
    // Waits for Hold, the state in which the arrow has already been shot. Both tests need this
    // before they may use mBullet.
    for (int frame = 0; frame < 600 && mArcher->CurrentState() != Archer::Hold; ++frame)
        mHarness.RunFrames(1);
    ASSERT_EQ(mArcher->CurrentState(), Archer::Hold);
    ASSERT_NE(mArcher->mBullet, nullptr);
    const glm::vec3 velocity = mArcher->mBulletBody->mVelocity;
    EXPECT_NEAR(glm::length(velocity), 10.0f, 0.01f); // one frame of drag
    EXPECT_LT(velocity.x, 0.0f); // toward Dezira, on its left
    EnemyBullet& arrow = *mArcher->mBullet->GetComponent<EnemyBullet>();
    EXPECT_TRUE(arrow.mHostile);

    mHarness.RunFrames(5); // it flies off toward her
    // Reflecting changes the side and the velocity together: the arrow is no longer hostile, its x
    // direction turns round and its speed goes from 10 to 50, five times the tuned mBulletSpeed.
    arrow.Reflect();
    EXPECT_FALSE(arrow.mHostile);
    const glm::vec3 back = mArcher->mBulletBody->mVelocity;
    EXPECT_NEAR(glm::length(back), 50.0f, 0.01f);
    EXPECT_GT(back.x, 0.0f); // back toward the archer
    // The contact goes to the arrow's script, not the archer's. It is the arrow that marks the
    // archer dead.
    Touch(arrow, mArcher->mOwnerObj);
    EXPECT_TRUE(mArcher->mOwnerObj->GetComponent<DespawnLogic>()->mDead);
    // mDead is set during the contact, but the archer enters its Death state only as frames run.
    mHarness.RunFrames(2);
    EXPECT_EQ(mArcher->CurrentState(), Archer::Death);
    EXPECT_FALSE(arrow.mActive); // parked
}

TEST_F(ArcherAndArrow, OnlyAHostileArrowHurtsTheShipOnADeck)
{
    for (int frame = 0; frame < 600 && mArcher->CurrentState() != Archer::Hold; ++frame)
        mHarness.RunFrames(1);
    ASSERT_NE(mArcher->mBullet, nullptr);
    EnemyBullet& arrow = *mArcher->mBullet->GetComponent<EnemyBullet>();
    GameObject* deck = Manager::FindObject("Deck");
    // Tagged before both contacts, so the two arrows meet the same deck and differ only in being
    // hostile or not.
    deck->mTag.AddTag("Platform");
    const float life = ShipLife;
    // The reflected arrow comes first: it must cost no life, yet still be put away by the deck.
    arrow.Reflect();
    Touch(arrow, deck);
    EXPECT_FLOAT_EQ(ShipLife, life);
    EXPECT_FALSE(arrow.mActive);

    // The same arrow object is used again. Firing makes it active and hostile once more, so the
    // next contact with the deck takes 0.1 of life.
    arrow.Fire(mArcher->mOwnerObj->GetComponent<Transform2D>());
    Touch(arrow, deck);
    // 0.1 has no exact float value, hence a small tolerance.
    EXPECT_NEAR(ShipLife, life - 0.1f, 1e-5f);
    EXPECT_FALSE(arrow.mActive);
}

namespace
{
    // A held mine over the water, with its balloons first and its blast last.
    class SeaMine : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            GameFixture::Level level = GameFixture::ShipLevel();
            Json::Value mine = GameFixture::Object("Mine1", {12.0f, 2.0f});
            mine["mArchetype"] = "Mine";
            Json::Value& components = mine["mComponentMap"];
            // The glow after a first hit lasts about this long. The heat limit below is separate
            // and is used by the falling test.
            components["Mine"]["timeToExplode"] = 1.0f;
            components["Mine"]["timeToHeat"] = 2.0f;
            components["SpineAnimation"]["mVisible"] = true;
            components["RigidBody"] = GameFixture::Body(true, false);
            components["CircleCollider"]["mCollisionGroup"] = "enemy";
            Json::Value balloons = GameFixture::Object("MineBalloon", {12.0f, 3.0f});
            balloons["mComponentMap"]["MineBalloons"] = Json::Value(Json::nullValue);
            balloons["mComponentMap"]["SpineAnimation"]["mVisible"] = true;
            balloons["mComponentMap"]["BoxCollider"] = GameFixture::Box("enemy", true);
            GameFixture::AddChild(mine, balloons);
            Json::Value blast = GameFixture::Object("MineExplosion", {12.0f, 2.0f}, {3.0f, 3.0f});
            blast["mComponentMap"]["MineExplosion"] = Json::Value(Json::nullValue);
            blast["mComponentMap"]["CircleCollider"]["mCollisionGroup"] = "!default";
            // The blast's collider starts switched off, so the mine begins with no active blast
            // area.
            blast["mComponentMap"]["CircleCollider"]["mActive"] = false;
            blast["mComponentMap"]["CircleCollider"]["mGhost"] = true;
            GameFixture::AddChild(mine, blast);
            level.objects.push_back(mine);
            // The shot stands at (30, 10), far from the mine at (12, 2), so it hits only when a
            // test hands over the contact. One object can therefore serve for several hits.
            Json::Value bullet = GameFixture::Object("Shot", {30.0f, 10.0f});
            bullet["mArchetype"] = "Bullet";
            bullet["mComponentMap"]["BoxCollider"] = GameFixture::Box("!default", true);
            level.objects.push_back(bullet);
            Start(mHarness, level, {"Mine", "Bullet"});
            mMine = Manager::FindObject("Mine1")->GetComponent<Mine>();
            mShot = Manager::FindObject("Shot");
        }

        LevelHarness mHarness{""};
        Mine* mMine = nullptr;
        GameObject* mShot = nullptr;
    };
}

TEST_F(SeaMine, GlowsAfterOneHitAndExplodesOnTheSecond)
{
    // The first hit takes the count down to 1 and leaves the mine held, at least for the ten
    // frames run here.
    Touch(*mMine, mShot);
    mHarness.RunFrames(10);
    EXPECT_EQ(mMine->mHitsLeft, 1);
    EXPECT_EQ(mMine->CurrentState(), Mine::Held);
    Touch(*mMine, mShot);
    // The count is already 0 here and must stay there, not drop to -1.
    Touch(*mMine, mShot); // a third hit changes nothing more
    EXPECT_EQ(mMine->mHitsLeft, 0);
    // The hits are counted during the contacts, but the mine changes to Exploded only when frames
    // run.
    mHarness.RunFrames(2);
    EXPECT_EQ(mMine->CurrentState(), Mine::Exploded);
    GameObject* balloons = Manager::FindObject("MineBalloon");
    EXPECT_FALSE(balloons->GetComponent<BoxCollider>()->mActive); // a held mine's balloons go with it
    // Long enough for the explosion to finish and the mine to be removed. mMine must not be used
    // after this, as its object is gone.
    mHarness.RunFrames(130);
    EXPECT_EQ(Manager::FindObject("Mine1"), nullptr);
}

TEST_F(SeaMine, OneHitAloneExplodesAfterTheGlow)
{
    Touch(*mMine, mShot);
    // The glow can last from 0.85 s to 1.15 s. At 60 frames a second that is 51 to 69 frames, so
    // 40 frames fall short of the shortest glow and 80 in total pass the longest, whatever the
    // random factor.
    mHarness.RunFrames(40); // within the glow (1.0 s, randomised by up to 15 %)
    EXPECT_EQ(mMine->CurrentState(), Mine::Held);
    mHarness.RunFrames(40);
    EXPECT_EQ(mMine->CurrentState(), Mine::Exploded);
}

TEST_F(SeaMine, TheHullSetsItOffAtOnceForTwoPoints)
{
    const float life = ShipLife;
    // The mine has taken no hit yet, so the hull alone must set it off. The two points are taken
    // during the contact itself, twice what a kamikaze costs, and the state follows one frame
    // later.
    Touch(*mMine, Manager::FindObject("Collider1"));
    EXPECT_FLOAT_EQ(ShipLife, life - 2.0f);
    mHarness.RunFrames(1);
    EXPECT_EQ(mMine->CurrentState(), Mine::Exploded);
}

TEST_F(SeaMine, OnlyAFallingMineExplodesFromHeat)
{
    // The limit set in SetUp is 2.0, so 3.0 would be enough to explode if a held mine reacted to
    // heat.
    mMine->mHeat = 3.0f; // more than it stands
    mHarness.RunFrames(10);
    EXPECT_EQ(mMine->CurrentState(), Mine::Held);
    // The heat is not set again: what the mine gathered while held must still count once it falls.
    // The change is only requested here and takes effect as frames run.
    mMine->SetNextState(Mine::Falling); // its balloons popped
    mHarness.RunFrames(3);
    EXPECT_EQ(mMine->CurrentState(), Mine::Exploded);
}

// What the cannon's shots and the flame do: KillEnemy on the enemy's DespawnLogic. Every
// kind then stops its own behaviour and plays its death.
TEST(EnemyDeath, ShotsAndFlameStopEveryKind)
{
    LevelHarness harness{""};
    GameFixture::Level level = GameFixture::ShipLevel();
    // The three enemies share x 40 but stand at different heights, and they keep their default
    // tuning except for the grunt's hit time.
    level.objects.push_back(Flyer("Kamikaze1", "Kamikaze", {40.0f, 6.0f}));
    level.objects.push_back(Flyer("Archer1", "Archer", {40.0f, 8.0f}));
    Json::Value grunt = Flyer("Grunt1", "Grunt", {40.0f, 2.0f});
    grunt["mComponentMap"]["Grunt"]["mHitTime"] = 1.0f;
    level.objects.push_back(grunt);
    Start(harness, level, {"Kamikaze", "Archer", "Grunt"});
    // Lets the scripts run before the kill, so that there is running behaviour to stop.
    harness.RunFrames(2);
    // KillEnemy is called directly, with no shot or flame in the level, so this covers what
    // follows the kill and not the contact that causes it.
    for (const char* name : {"Kamikaze1", "Archer1", "Grunt1"})
        Manager::FindObject(name)->GetComponent<DespawnLogic>()->KillEnemy();
    harness.RunFrames(2);
    // Each kind shows its death differently: the kamikaze's script is switched off, the archer
    // changes state, and the grunt stops following its path while its body is set free to move.
    EXPECT_FALSE(Manager::FindObject("Kamikaze1")->GetComponent<Kamikaze>()->mActive);
    EXPECT_EQ(Manager::FindObject("Archer1")->GetComponent<Archer>()->CurrentState(), Archer::Death);
    GameObject* gruntObject = Manager::FindObject("Grunt1");
    EXPECT_FALSE(gruntObject->GetComponent<EnemyPaths>()->mActive);
    EXPECT_FALSE(gruntObject->GetComponent<RigidBody>()->mIsStatic); // thrown with gravity
}
