// Small pieces of the ship on the fixture level, through the whole program: Dezira's
// shadow, the platform that only catches a fast fall, the bomb obstacle, and a rock hit
// through its second collider.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "game/GameFixture.h"
#include "game/ship/BombLogic.h"
#include "game/ship/RockLogic.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"
#include "physics/OBBCollider.h"
#include "physics/RigidBody.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>

namespace
{
    template <class T>
    T* Find(const char* object)
    {
        GameObject* found = Manager::FindObject(object);
        return found ? found->GetComponent<T>() : nullptr;
    }

    Json::Value OrientedBox(const std::string& group, bool ghost = false)
    {
        Json::Value box = GameFixture::Box(group, ghost);
        box["mOrientation"] = 0.0f;
        return box;
    }

    class ShipPieces : public ::testing::Test
    {
    protected:
        void Start(const GameFixture::Level& level)
        {
            GameFixture::Write(mHarness.Folder(), level);
            ASSERT_TRUE(mHarness.Start());
            mHarness.RunFrames(10);
        }
        // Holds Dezira still at (x, y).
        void PinPlayer(float x, float y)
        {
            Find<RigidBody>("Player")->mIsStatic = true;
            Find<RigidBody>("Player")->mVelocity = glm::vec3(0.0f);
            Find<Transform2D>("Player")->mLocalTransform.mPosition = glm::vec3(x, y, 0.0f);
            mHarness.RunFrames(2);
        }
        Json::Value BombAt(glm::vec2 at, bool visible)
        {
            Json::Value bomb = GameFixture::Object("Bomb", at);
            bomb["mComponentMap"]["SpriteComponent"] = GameFixture::Sprite(visible);
            bomb["mComponentMap"]["CircleCollider"]["mRadiusMultiplier"] = 1.0f;
            bomb["mComponentMap"]["CircleCollider"]["mGhost"] = true;
            bomb["mComponentMap"]["CircleCollider"]["mActive"] = true;
            bomb["mComponentMap"]["CircleCollider"]["mCollisionGroup"] = "enemy";
            bomb["mComponentMap"]["BombLogic"]["mExplodeTime"] = 1.0f;
            bomb["mComponentMap"]["BombLogic"]["mDesactiveTime"] = 0.5f;
            return bomb;
        }

        LogCapture mLog;
        LevelHarness mHarness{""};
    };
}

TEST_F(ShipPieces, TheShadowLiesOnThePlatformBelowAndShrinksWithTheHeight)
{
    GameFixture::Level level = GameFixture::ShipLevel();
    Json::Value& player = level.Find("Player");
    player["mComponentMap"]["Shadow"] = Json::Value(Json::nullValue);
    GameFixture::AddChild(player, GameFixture::Object("Shadow", {0.0f, -0.5f}, {0.5f, 0.5f}));
    Start(level);

    const float deck = GameFixture::DeckTop;
    struct Case
    {
        float height;   // of Dezira's centre above the deck
        float scale;    // the shadow's, 0 when it is put out of sight
    };
    const Case cases[] = {{0.5f, 0.5f}, {2.0f, 0.25f}, {4.0f, 0.125f}, {29.0f, 0.5f / 29.0f}, {31.0f, 0.0f}};
    for (const Case& c : cases)
    {
        PinPlayer(3.0f, deck + c.height);
        const Transform2D& shadow = *Manager::FindObject("Shadow")->GetComponent<Transform2D>();
        const glm::vec3 at = shadow.mWorldTransform.mPosition;
        if (c.scale == 0.0f)
        {
            EXPECT_FLOAT_EQ(at.y, -500.0f) << c.height;
            continue;
        }
        EXPECT_NEAR(shadow.mLocalTransform.mScale.x, c.scale, 1e-4f) << c.height;
        EXPECT_NEAR(at.x, 3.0f, 1e-3f) << c.height;
        EXPECT_NEAR(at.y, deck + 0.3f * 0.5f, 1e-3f) << c.height;
    }
}

TEST_F(ShipPieces, TheFastPlatformCatchesAFallFromAboveAndSwitchesOffUnderAStandingPlayer)
{
    GameFixture::Level level = GameFixture::ShipLevel();
    Json::Value perch = GameFixture::Object("Perch", {6.0f, 0.0f}, {4.0f, 0.4f});
    GameFixture::AddTag(perch, "Platform");
    perch["mComponentMap"]["OBBCollider"] = OrientedBox("platform");
    perch["mComponentMap"]["HighSpeedPlatform"]["speedLim"] = 3.0f;
    level.objects.push_back(perch);
    level.Find("Player")["mComponentMap"]["Transform2D"]["mLocalTransform"]["mPosition"]["x"] = 6.0f;
    Start(level);
    const OBBCollider& box = *Find<OBBCollider>("Perch");
    // Standing on the deck below it, Dezira never makes it solid.
    EXPECT_FALSE(box.mActive);

    // Dropped from high above it, she comes down fast: the platform turns solid under her
    // and stops her on its top.
    PinPlayer(6.0f, 7.0f);
    Find<RigidBody>("Player")->mIsStatic = false;
    bool caught = false;
    for (int frame = 0; frame < 90 && !caught; ++frame)
    {
        mHarness.RunFrames(1);
        const float y = Find<Transform2D>("Player")->mWorldTransform.mPosition.y;
        caught = box.mActive && y > 0.2f && Find<RigidBody>("Player")->mVelocity.y > -3.0f;
    }
    EXPECT_TRUE(caught);
    // Standing on it she is not falling: the next frame it is off and she sinks again.
    mHarness.RunFrames(1);
    EXPECT_FALSE(box.mActive);
    EXPECT_GT(Find<RigidBody>("Player")->mVelocity.y, -3.0f);
}

TEST_F(ShipPieces, ABombLeftInSightClearsAwayAnArmedOneExplodesOrIsDefused)
{
    // A bomb placed in sight and never armed is gone at once; without its burst archetypes
    // it says so once.
    GameFixture::Level level = GameFixture::ShipLevel();
    level.objects.push_back(BombAt({-8.0f, 0.0f}, true));
    Start(level);
    EXPECT_EQ(Manager::FindObject("Bomb"), nullptr);
    EXPECT_EQ(mLog.Count("no archetype \"BombExplosion"), 2);
    mHarness.Stop();

    // Armed away from Dezira it runs out, damages the ship and clears away.
    level = GameFixture::ShipLevel();
    level.objects.push_back(BombAt({-8.0f, 0.0f}, false));
    Start(level);
    BombLogic& armed = *Find<BombLogic>("Bomb");
    armed.Arm();
    mHarness.RunFrames(30);
    EXPECT_FLOAT_EQ(ShipLife, 12.0f);
    mHarness.RunFrames(60);
    EXPECT_FLOAT_EQ(ShipLife, 11.0f);
    EXPECT_EQ(Manager::FindObject("Bomb"), nullptr);
    mHarness.Stop();

    // Armed under Dezira, holding interact for the defuse time removes it harmlessly.
    level = GameFixture::ShipLevel();
    level.objects.push_back(BombAt({0.0f, GameFixture::DeckTop + 0.5f}, false));
    Start(level);
    Find<BombLogic>("Bomb")->Arm();
    mHarness.KeyDown(SDLK_e);
    mHarness.RunFrames(45);
    EXPECT_EQ(Manager::FindObject("Bomb"), nullptr);
    mHarness.KeyUp(SDLK_e);
    mHarness.RunFrames(60);
    EXPECT_FLOAT_EQ(ShipLife, 12.0f);
}

TEST_F(ShipPieces, AHitOnARocksSecondColliderBreaksTheWholeRockOnce)
{
    GameFixture::Level level = GameFixture::ShipLevel();
    Json::Value hull = GameFixture::Object("Collider1", {12.0f, 4.0f});
    hull["mComponentMap"]["BoxCollider"] = GameFixture::Box("station", true);
    level.objects.push_back(hull);
    Json::Value rock = GameFixture::Object("Reef", {12.0f, 10.0f}, {2.0f, 2.0f});
    GameFixture::AddTag(rock, "Rock");
    rock["mComponentMap"]["OBBCollider"] = OrientedBox("enemy");
    rock["mComponentMap"]["RigidBody"] = GameFixture::Body(true, false);
    rock["mComponentMap"]["RockLogic"]["mShakeMagnitude"] = 1.0f;
    rock["mComponentMap"]["RockLogic"]["mShakeTime"] = 0.2f;
    rock["mComponentMap"]["RockLogic"]["mShakeType"] = 1;
    // Its peak hangs down to the hull (the rock's own box stays clear of it).
    Json::Value peak = GameFixture::Object("Peak", {0.0f, -3.0f}, {0.5f, 0.5f});
    peak["mComponentMap"]["OBBCollider"] = OrientedBox("enemy");
    peak["mComponentMap"]["RockChildCollider"] = Json::Value(Json::nullValue);
    GameFixture::AddChild(rock, peak);
    level.objects.push_back(rock);
    Start(level);

    EXPECT_TRUE(Find<RockLogic>("Reef")->Broken());
    EXPECT_FLOAT_EQ(ShipLife, 11.0f);
    EXPECT_FALSE(Find<OBBCollider>("Peak")->mActive);
    EXPECT_EQ(mLog.Count("RockChildCollider"), 0);
}
