// Level 2's camera director on the shipped level, driven by its event codes: it wakes on the
// first code and switches the gameplay camera off, a repeated code restarts nothing, the way
// back from following Dezira is quick, with no floor below her the camera aims eleven units
// above her, and the grunts start at the end of the escape glide with the farewell shot just
// over six seconds later.
#include "core/EngineGlobals.h"
#include "core/Transform2D.h"
#include "game/GameEvents.h"
#include "game/levels/Lvl2TransitionCamera.h"
#include "game/presentation/CameraLogic.h"
#include "platform/InputActions.h"
#include "presentation/PresentationLevel.h"

#include <gtest/gtest.h>

namespace
{
    void SendCode(int code)
    {
        Lvl2Event event;
        event.code = code;
        GameEvents::Send(event);
    }

    struct GruntCounter : EventSystem::Listener
    {
        int count = 0;
        GruntCounter() { GameEvents::Listen(this, &GruntCounter::On); }
        ~GruntCounter() override { GameEvents::Unlisten<ActivateEscapingGrunts>(this); }
        void On(const ActivateEscapingGrunts*) { ++count; }
        void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }
        EventSystem::HandlerMap mHandlers;
    };

    struct Lvl2Camera : ::testing::Test
    {
        LevelHarness harness{LevelHarness::RepositoryData};
        Lvl2TransitionCamera* director = nullptr;
        void SetUp() override
        {
            ASSERT_TRUE(PresentationLevel::Start(harness, "Lvl02.json"));
            harness.RunFrames(2);
            director = PresentationLevel::Find<Lvl2TransitionCamera>("Camera");
            ASSERT_NE(director, nullptr);
        }
    };
}

TEST_F(Lvl2Camera, TheFirstCodeWakesItAndARepeatedCodeRestartsNothing)
{
    EXPECT_FALSE(director->mActive);
    CameraLogic* logic = PresentationLevel::Find<CameraLogic>("Camera");
    ASSERT_NE(logic, nullptr);
    SendCode(3);
    harness.RunFrames(30);
    EXPECT_TRUE(director->mActive);
    EXPECT_FALSE(logic->mActive);
    EXPECT_EQ(director->Current(), Lvl2TransitionCamera::ShipInCity);
    const float timer = director->mGlide.mTimer;
    SendCode(3);
    SendCode(42);   // no step of its own: ignored
    harness.RunFrames(1);
    EXPECT_EQ(director->Current(), Lvl2TransitionCamera::ShipInCity);
    EXPECT_GT(director->mGlide.mTimer, timer);
}

TEST_F(Lvl2Camera, BackFromDeziraTheGlideTakesOneSecondAndWithNoFloorTheViewAimsElevenAbove)
{
    GameObject* player = PresentationLevel::Object("Player");
    player->GetComponent<Transform2D>()->mLocalTransform.mPosition = glm::vec3(500.0f, 40.0f, 0.0f);
    player->GetComponent<Transform2D>()->mLocalTransform.mScale.y = 1.0f;
    SendCode(4);
    harness.RunFrames(1);
    ASSERT_EQ(director->Current(), Lvl2TransitionCamera::FollowDezira);
    director->mGlide.mMoving = false;
    CameraLogic* logic = PresentationLevel::Find<CameraLogic>("Camera");
    const float before = logic->mCameraPos.y;
    const float playerY = player->GetComponent<Transform2D>()->mLocalTransform.mPosition.y;
    harness.RunFrames(1);
    EXPECT_NEAR(logic->mCameraPos.y - before, (playerY + 11.0f - before) * DeltaTime, 0.05f);

    director->mShots[Lvl2TransitionCamera::ShipInCityShot].mInterpolationTime = 5.0f;
    SendCode(3);
    harness.RunFrames(1);
    EXPECT_EQ(director->mGlide.mTime, 1.0f);
    SendCode(2);
    harness.RunFrames(1);
    SendCode(3);
    harness.RunFrames(1);
    EXPECT_EQ(director->mGlide.mTime, 5.0f);
}

TEST_F(Lvl2Camera, TheGruntsStartAtTheEndOfTheEscapeGlideAndTheFarewellFollowsSixSecondsLater)
{
    GruntCounter grunts;
    director->mShots[Lvl2TransitionCamera::GruntEscapeShot].mInterpolationTime = 1.0f;
    SendCode(6);
    harness.RunFrames(55);
    EXPECT_EQ(grunts.count, 0);
    EXPECT_TRUE(InputBlocked);
    harness.RunFrames(10);
    EXPECT_EQ(grunts.count, 1);
    harness.RunFrames(355);
    EXPECT_EQ(director->Current(), Lvl2TransitionCamera::GruntEscape);
    harness.RunFrames(10);
    EXPECT_EQ(director->Current(), Lvl2TransitionCamera::BeforeLeaving);
    EXPECT_EQ(grunts.count, 1);
}
