// A bomb on a station of a small ship level, through the whole program: three hits of the
// attack defuse it and free the station; left alone, its fuse runs out, the blast damages
// and frees the station, and the bomb is gone after its fade.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "game/GameFixture.h"
#include "game/TestStation.h"
#include "game/enemies/Bomb.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"
#include "physics/BoxCollider.h"

#include <gtest/gtest.h>

namespace
{
    class BombOnStation : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            GameFixture::Level level = GameFixture::ShipLevel();
            Json::Value engine = GameFixture::Object("SEngine", {-4.0f, GameFixture::DeckTop + 0.5f});
            engine["mComponentMap"]["TestStation"]["mId"] = 1;
            level.Find("Ship")["mChildList"].append(engine);
            Json::Value bomb = GameFixture::Object("Bomb", {20.0f, 0.0f}, {0.8f, 0.8f});
            bomb["mComponentMap"]["Bomb"]["mExplodeTime"] = 0.5f;
            bomb["mComponentMap"]["Bomb"]["mLives"] = 3;
            bomb["mComponentMap"]["SpriteComponent"] = GameFixture::Sprite();
            level.objects.push_back(bomb);
            GameFixture::Write(mHarness.Folder(), level);
            ASSERT_TRUE(mHarness.Start());
            mHarness.RunFrames(2);
            mStation = Manager::FindObject("SEngine")->GetComponent<TestStation>();
            mBomb = Manager::FindObject("Bomb")->GetComponent<Bomb>();
            mStation->SetOccupied(true);
            mBomb->Place(mStation, {-4.0f, GameFixture::DeckTop + 0.4f, 0.0f});
        }

        void HitWithAttack()
        {
            EventSystem::OnCollisionStartedEvent hit(nullptr, Manager::FindObject("Attack")->GetComponent<BoxCollider>());
            mBomb->OnCollisionStarted(&hit);
        }

        LogCapture mLog;
        LevelHarness mHarness{""};
        TestStation* mStation = nullptr;
        Bomb* mBomb = nullptr;
    };
}

TEST_F(BombOnStation, ThreeHitsDefuseItAndFreeTheStation)
{
    EXPECT_EQ(mBomb->mOwnerObj->mParent, mStation->mOwnerObj); // it rides with the ship
    HitWithAttack();
    HitWithAttack();
    EXPECT_EQ(mBomb->mBombState, Bomb::Armed);
    EXPECT_TRUE(mStation->IsOccupied());
    HitWithAttack();
    EXPECT_EQ(mBomb->mBombState, Bomb::Defused);
    EXPECT_FALSE(mStation->IsOccupied());
    HitWithAttack(); // a hit during the fade does nothing
    const float life = ShipLife;
    mHarness.RunFrames(75);
    EXPECT_EQ(Manager::FindObject("Bomb"), nullptr);
    EXPECT_FLOAT_EQ(ShipLife, life); // a defused bomb never explodes
}

TEST_F(BombOnStation, LeftAloneItExplodesDamagingAndFreeingTheStation)
{
    const float life = ShipLife;
    mHarness.RunFrames(20);
    EXPECT_EQ(mBomb->mBombState, Bomb::Armed);
    mHarness.RunFrames(20); // past the half-second fuse
    EXPECT_EQ(mBomb->mBombState, Bomb::Exploding);
    EXPECT_FLOAT_EQ(ShipLife, life - 1.0f);
    EXPECT_FALSE(mStation->IsOccupied());
    HitWithAttack(); // too late to defuse
    EXPECT_EQ(mBomb->mBombState, Bomb::Exploding);
    mHarness.RunFrames(70);
    EXPECT_EQ(Manager::FindObject("Bomb"), nullptr);
}
