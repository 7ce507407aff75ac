// The end level from its start to the hub: the ship sails, the camera chases it and fades to
// black at the hangar, Dezira gets her legs back inside and walks out through the two
// doorways, the credits roll (faster with up held) and, some nine seconds after they end,
// the hub loads. Walking back through a doorway sends nothing. While Dezira is down in the
// hull the ship's front cover is held hidden.
#include "core/EngineGlobals.h"
#include "core/Transform2D.h"
#include "data/ResourceManager.h"
#include "game/GameEvents.h"
#include "game/presentation/CameraForEndGame.h"
#include "game/presentation/Credits.h"
#include "game/presentation/PlayerEndGame.h"
#include "game/presentation/ShipGoingForward.h"
#include "game/ship/ShipCoverVisibility.h"
#include "graphics/SpineAnimation.h"
#include "graphics/TextComponent.h"
#include "level/LogCapture.h"
#include "platform/InputActions.h"
#include "presentation/PresentationLevel.h"

#include <gtest/gtest.h>

namespace
{
    // Counts one kind of event.
    template <class E>
    struct Counter : EventSystem::Listener
    {
        int count = 0;
        Counter() { GameEvents::Listen(this, &Counter::On); }
        ~Counter() override { GameEvents::Unlisten<E>(this); }
        void On(const E*) { ++count; }
        void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }
        EventSystem::HandlerMap mHandlers;
    };

    float X(const char* name) { return PresentationLevel::Object(name)->GetComponent<Transform2D>()->mLocalTransform.mPosition.x; }

    // Runs until the director reaches the step, at most `frames` frames.
    bool RunUntil(LevelHarness& harness, CameraForEndGame* camera, CameraForEndGame::Step step, int frames)
    {
        for (int frame = 0; frame < frames && camera->Current() != step; ++frame)
            harness.RunFrames(1);
        return camera->Current() == step;
    }

    // Walks Dezira left until she has passed the x, at most `frames` frames.
    bool WalkLeftPast(LevelHarness& harness, float x, int frames)
    {
        harness.KeyDown(SDLK_a);
        for (int frame = 0; frame < frames && X("Player") >= x - 0.8f; ++frame)
            harness.RunFrames(1);
        harness.KeyUp(SDLK_a);
        harness.RunFrames(2);
        return X("Player") < x;
    }
}

TEST(EndGame, TheEndLevelRunsFromTheHarbourToTheCreditsAndBackToTheHub)
{
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    ASSERT_TRUE(PresentationLevel::Start(harness, "FinalLevel.json"));
    Counter<CameraChaseShip> chases;
    Counter<GoToHangar> toHangar;
    Counter<FollowPlayerEndGame> followPlayer;
    harness.RunFrames(2);
    CameraForEndGame* camera = PresentationLevel::Find<CameraForEndGame>("Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Current(), CameraForEndGame::Intro);
    EXPECT_TRUE(InputBlocked);
    harness.RunFrames(120);
    PresentationLevel::Shot(harness, "FinalLevel-intro");

    ASSERT_TRUE(RunUntil(harness, camera, CameraForEndGame::FollowShip, 600));
    ASSERT_TRUE(RunUntil(harness, camera, CameraForEndGame::Hangar, 1200));
    EXPECT_EQ(chases.count, 1);
    EXPECT_EQ(toHangar.count, 1);
    EXPECT_FALSE(PresentationLevel::Find<ShipGoingForward>("ShipMoving")->mActive);
    harness.RunFrames(125);   // the two seconds' fade-in
    EXPECT_FALSE(InputBlocked);
    PresentationLevel::Shot(harness, "FinalLevel-hangar");

    ASSERT_TRUE(WalkLeftPast(harness, X("HangarEntrance"), 600));
    EXPECT_EQ(camera->Current(), CameraForEndGame::FollowPlayer);
    EXPECT_EQ(followPlayer.count, 1);
    ASSERT_TRUE(WalkLeftPast(harness, X("MarketEntrance"), 600));
    EXPECT_EQ(camera->Current(), CameraForEndGame::GoToMarket);
    Credits* credits = PresentationLevel::Find<Credits>("CreditsRoll");
    ASSERT_NE(credits, nullptr);
    EXPECT_TRUE(credits->mActive);
    EXPECT_TRUE(PresentationLevel::Find<TextComponent>("Line1")->mVisible);
    harness.RunFrames(240);
    PresentationLevel::Shot(harness, "FinalLevel-credits");

    // Up held: six times the speed.
    Transform2D* roll = PresentationLevel::Object("CreditsRoll")->GetComponent<Transform2D>();
    float before = roll->mLocalTransform.mPosition.y;
    harness.RunFrames(60);
    const float normal = roll->mLocalTransform.mPosition.y - before;
    EXPECT_NEAR(normal, credits->mVelocity, 0.01f);
    harness.KeyDown(SDLK_w);
    harness.RunFrames(1);
    before = roll->mLocalTransform.mPosition.y;
    harness.RunFrames(60);
    EXPECT_NEAR(roll->mLocalTransform.mPosition.y - before, 6.0f * normal, 0.05f);
    harness.KeyUp(SDLK_w);

    roll->mLocalTransform.mPosition.y = credits->mFinishY - 0.001f;
    harness.RunFrames(2);
    EXPECT_FALSE(credits->mActive);
    const unsigned finalLevel = CurrentLevel;
    harness.RunFrames(6 * 60 + 195);   // the wait and most of the fade-out
    EXPECT_EQ(CurrentLevel, finalLevel);
    harness.RunFrames(15);
    EXPECT_EQ(CurrentLevel, GetLevelIndex("Tutorial"));
    for (const std::string& line : log.Lines())
        if (line.find("ERROR") != std::string::npos)
            ADD_FAILURE() << "log line: " << line;
}

TEST(EndGame, AShipStartingPastTheHangarAndAWalkInThroughTheDoorwaySendNothing)
{
    LevelHarness harness(LevelHarness::RepositoryData);
    ASSERT_TRUE(PresentationLevel::Start(harness, "FinalLevel.json"));
    Counter<CameraChaseShip> chases;
    Counter<GoToHangar> toHangar;
    Counter<FollowPlayerEndGame> followPlayer;
    harness.RunFrames(2);
    ShipGoingForward* ship = PresentationLevel::Find<ShipGoingForward>("ShipMoving");
    PresentationLevel::Object("ShipMoving")->GetComponent<Transform2D>()->mLocalTransform.mPosition.x = ship->mChangeToHangar + 1.0f;
    harness.RunFrames(30);
    EXPECT_EQ(chases.count, 0);
    EXPECT_EQ(toHangar.count, 0);

    // Dezira walks through the hangar doorway from the left: nothing follows her.
    InputBlocked = false;
    GameObject* player = PresentationLevel::Object("Player");
    player->GetComponent<ShipGoingForward>()->mActive = false;
    const float door = X("HangarEntrance");
    const float quay = player->GetComponent<PlayerEndGame>()->mPosOnHangar.y;
    player->GetComponent<Transform2D>()->mLocalTransform.mPosition = glm::vec3(door - 2.0f, quay, 0.0f);
    harness.RunFrames(30);
    harness.KeyDown(SDLK_d);
    for (int frame = 0; frame < 600 && X("Player") < door + 1.5f; ++frame)
        harness.RunFrames(1);
    harness.KeyUp(SDLK_d);
    harness.RunFrames(5);
    EXPECT_GT(X("Player"), door + 1.0f);
    EXPECT_EQ(followPlayer.count, 0);
}

TEST(EndGame, DeziraInTheHullHoldsTheFrontCoverHiddenUntilSheIsOut)
{
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    ASSERT_TRUE(PresentationLevel::Start(harness, "FinalLevel.json"));
    harness.RunFrames(2);
    ShipCoverVisibility* cover = PresentationLevel::Find<ShipCoverVisibility>("FrontOfShip");
    ASSERT_NE(cover, nullptr);
    const SpineAnimation* front = PresentationLevel::Find<SpineAnimation>("FrontOfShip");
    Transform2D* dezira = PresentationLevel::Object("Player")->GetComponent<Transform2D>();
    const glm::vec3 ship = PresentationLevel::Object("Ship")->GetComponent<Transform2D>()->mWorldTransform.mPosition;
    const glm::vec3 onDeck = dezira->mWorldTransform.mPosition;

    // Down in the hold (the ship is far from the harbour's inside box, so this is the
    // contact's doing): the cover fades out and stays out.
    dezira->SetWorldPos(ship + glm::vec3(2.0f, -5.0f, 0.0f));
    harness.RunFrames(30);
    EXPECT_EQ(cover->mMode, ShipCoverVisibility::Hidden);
    EXPECT_EQ(front->mColor.a, 0.0f);

    // Back up on deck: it fades in again.
    dezira->SetWorldPos({dezira->mWorldTransform.mPosition.x, onDeck.y, 0.0f});
    harness.RunFrames(30);
    EXPECT_EQ(cover->mMode, ShipCoverVisibility::Shown);
    EXPECT_EQ(front->mColor.a, 1.0f);
    EXPECT_EQ(log.Count("PlayerEndGame"), 0);
}
