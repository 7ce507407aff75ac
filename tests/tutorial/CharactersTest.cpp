// A talking character and the chicken on a small ship level: the bubble and its prompt
// come and go with Dezira, the talk key opens the dialogue and glides the camera there and
// back, no talk starts during the glide back; the chicken keeps to the dummy, follows beyond
// its distance only, and boards the ship along its route.
#include "core/EngineGlobals.h"
#include "core/Transform2D.h"
#include "game/GameFixture.h"
#include "game/levels/ChickenAI.h"
#include "game/levels/NPC.h"
#include "game/presentation/Dialogue.h"
#include "game/ship/PlayerMovement.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"
#include "tutorial/TutorialBits.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TutorialBits;

namespace
{
    // The sprite's starting visibility matters, because the tests watch whether the scripts show
    // or hide it.
    Json::Value Sprited(const std::string& name, glm::vec2 at, bool visible)
    {
        Json::Value object = GameFixture::Object(name, at);
        object["mComponentMap"]["SpriteComponent"] = GameFixture::Sprite(visible);
        return object;
    }

    // Length of the camera glide in seconds, given to the character and used again for how long
    // the tests wait.
    constexpr float Glide = 1.0f;

    // Writes a level with one talking character, a bubble, a dialogue and the chicken, then runs
    // it in a harness. Tests find the scripts by object name, send collision events by hand and
    // step the frames themselves.
    class Characters : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            GameFixture::Level level = GameFixture::ShipLevel();
            // Without this component the character's glide is what moves the camera, so its place
            // can be compared before and after a talk.
            level.Find("Camera")["mComponentMap"].removeMember("CameraLogic");
            Json::Value box = Sprited("DialogueBox", {0.0f, 0.0f}, false);
            level.objects.push_back(box);
            Json::Value talk = GameFixture::Object("Talk1", {0.0f, 0.0f});
            talk["mComponentMap"]["Dialogue"]["mTimeForDeac"] = 0.0f;
            level.objects.push_back(talk);

            Json::Value keeper = GameFixture::Object("Keeper", {3.0f, GameFixture::DeckTop + 0.5f});
            keeper["mComponentMap"]["BoxCollider"] = GameFixture::Box("station", true, {2.0f, 2.0f});
            keeper["mComponentMap"]["SpineAnimation"]["mVisible"] = true;
            Json::Value& npc = keeper["mComponentMap"]["NPC"];
            npc["message"] = "Talk1";
            npc["mInterpolation"] = Glide;
            // The camera's width and height above zero at the end of the glide; the talk test
            // expects exactly 10 and 3.
            npc["mLastZoom"] = 10.0f;
            npc["mYPos"] = 3.0f;
            npc["mActivated"] = true;
            // The bubble is a child of the character and holds both prompts. All three start
            // hidden, so any that shows was turned on by the script.
            Json::Value bubble = GameFixture::Object("Bocata", {0.0f, 1.5f});
            bubble["mComponentMap"]["SpineAnimation"]["mVisible"] = false;
            GameFixture::AddChild(bubble, Sprited("A", {0.0f, 0.0f}, false));
            GameFixture::AddChild(bubble, Sprited("E", {0.0f, 0.0f}, false));
            GameFixture::AddChild(keeper, bubble);
            level.objects.push_back(keeper);

            // The chicken is written at x = -2, away from the dummy, so finding it at -6 later
            // proves that it was moved there.
            level.objects.push_back(GameFixture::Object("Dummy", {-6.0f, 0.0f}));
            Json::Value chicken = Sprited("Chicken", {-2.0f, GameFixture::DeckTop + 0.3f}, true);
            chicken["mComponentMap"]["ChickenAI"]["mSpeedX"] = 1.0f;
            chicken["mComponentMap"]["ChickenAI"]["mDist"] = 2.0f;
            level.objects.push_back(chicken);
            // The boarding test takes its end values from these points: x of at least 4 from path3
            // and y of at least 1 from path2.
            level.objects.push_back(GameFixture::Object("path1", {2.0f, 0.0f}));
            level.objects.push_back(GameFixture::Object("path2", {0.0f, 1.0f}));
            level.objects.push_back(GameFixture::Object("path3", {4.0f, 0.0f}));

            // The level has to be on disk before the harness starts. The two frames afterwards let
            // the scripts start and the chicken reach the dummy.
            GameFixture::Write(mHarness.Folder(), level);
            ASSERT_TRUE(mHarness.Start());
            mHarness.RunFrames(2);
        }

        // Dezira stands by the character for frames, the talk key pressed on the first.
        void NearKeeper(int frames, bool talk)
        {
            for (int frame = 0; frame < frames; ++frame)
            {
                // The key is down only while the collision event is handled, and is up again
                // before the frame runs. The talk therefore has to start from the event itself,
                // and from the first one only.
                Key(SDLK_e, talk && frame == 0 ? KeyStates::Pressed : KeyStates::Up);
                Touch<EventSystem::OnCollisionPersistedEvent>(Keeper(), "Player");
                Key(SDLK_e, KeyStates::Up);
                mHarness.RunFrames(1);
            }
        }

        NPC& Keeper() { return ScriptOn<NPC>("Keeper"); }
        bool Visible(const char* name) { return ScriptOn<SpriteComponent>(name).mVisible; }
        glm::vec3 CameraAt() { return ScriptOn<Transform2D>("Camera").mLocalTransform.mPosition; }
        float CameraWidth() { return ScriptOn<Transform2D>("Camera").mLocalTransform.mScale.x; }
        // Rounds up and adds one frame, so that the whole time has surely passed despite rounding.
        // With a step of 0.25, one second gives 4 + 1 = 5 frames.
        int Frames(float seconds) { return static_cast<int>(std::ceil(seconds / DeltaTime)) + 1; }

        // Declared before the harness, so it is made first and destroyed last.
        LogCapture mLog;
        LevelHarness mHarness{""};
    };
}

TEST(NpcGlide, EasesInAndOutAndAGlideOfNoLengthIsDoneAtOnce)
{
    // The shares fit 2t² up to the halfway point and 1 - 2(1 - t)² after it: a quarter of the way
    // gives 0.125 and three quarters 0.875. A timer past the end stays at 1, and a time of zero or
    // less counts as finished.
    const struct
    {
        float timer, time, share;
    } cases[] = {{0.0f, 2.0f, 0.0f}, {0.5f, 2.0f, 0.125f}, {1.0f, 2.0f, 0.5f}, {1.5f, 2.0f, 0.875f},
                 {2.0f, 2.0f, 1.0f}, {3.0f, 2.0f, 1.0f},   {0.0f, 0.0f, 1.0f},  {1.0f, -1.0f, 1.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(NPC::GlideShare(c.timer, c.time), c.share) << c.timer << " of " << c.time;
}

TEST_F(Characters, TheBubbleShowsItsPromptAfterAMomentAndGoesWithDezira)
{
    const SpineAnimation& bubble = ScriptOn<SpineAnimation>("Bocata");
    NearKeeper(1, false);
    EXPECT_TRUE(bubble.mVisible);
    EXPECT_FALSE(Visible("E"));
    // The prompt's delay has to fit within half a second of standing there; one frame, as checked
    // above, is too short.
    NearKeeper(Frames(0.5f), false);
    EXPECT_TRUE(Visible("E"));
    EXPECT_FALSE(Visible("A"));

    // The checks follow with no frame between, so the bubble and prompt must be hidden by the
    // event itself.
    Touch<EventSystem::OnCollisionEndedEvent>(Keeper(), "Player");
    EXPECT_FALSE(bubble.mVisible);
    EXPECT_FALSE(Visible("E"));
    NearKeeper(2, false);
    EXPECT_TRUE(bubble.mVisible);
    EXPECT_FALSE(Visible("E"));   // the prompt waits its moment again
}

TEST_F(Characters, ATalkOpensTheDialogueGlidesTheCameraThereAndBack)
{
    const glm::vec3 before = CameraAt();
    const float widthBefore = CameraWidth();
    // The glide ends centred on the player's x rather than the character's, so it is noted before
    // the talk.
    const float playerX = ScriptOn<Transform2D>("Player").mLocalTransform.mPosition.x;
    NearKeeper(1, true);
    EXPECT_TRUE(Keeper().IsTalking());
    EXPECT_TRUE(ScriptOn<Dialogue>("Talk1").IsOpen());
    EXPECT_TRUE(ScriptOn<PlayerMovement>("Player").mTalking);
    EXPECT_FALSE(ScriptOn<SpineAnimation>("Bocata").mVisible);

    // No collision events are sent during these frames, and the talk must go on without them.
    mHarness.RunFrames(Frames(Glide));
    EXPECT_NEAR(CameraAt().x, playerX, 1e-3f);
    EXPECT_NEAR(CameraAt().y, 3.0f, 1e-3f);
    EXPECT_NEAR(CameraWidth(), 10.0f, 1e-3f);
    EXPECT_TRUE(Keeper().IsTalking());

    // The dialogue box goes: the talk ends and the camera glides back; a press meanwhile
    // starts nothing.
    ScriptOn<Dialogue>("Talk1").Close(false);
    // Closing the dialogue does not end the talk directly; the character gets two frames to notice
    // it.
    mHarness.RunFrames(2);
    EXPECT_FALSE(Keeper().IsTalking());
    EXPECT_FALSE(ScriptOn<PlayerMovement>("Player").mTalking);
    NearKeeper(1, true);
    EXPECT_FALSE(Keeper().IsTalking());
    EXPECT_FALSE(ScriptOn<Dialogue>("Talk1").IsOpen());
    mHarness.RunFrames(Frames(Glide));
    EXPECT_NEAR(CameraAt().x, before.x, 1e-3f);
    EXPECT_NEAR(CameraAt().y, before.y, 1e-3f);
    EXPECT_NEAR(CameraWidth(), widthBefore, 1e-3f);

    // With the camera back in place, the same press that was ignored during the glide must open a
    // new talk.
    NearKeeper(2, true);
    EXPECT_TRUE(Keeper().IsTalking());
}

TEST_F(Characters, TheChickenKeepsToTheDummyThenFollowsBeyondItsDistanceOnly)
{
    ChickenAI& chicken = ScriptOn<ChickenAI>("Chicken");
    Transform2D& at = ScriptOn<Transform2D>("Chicken");
    Transform2D& player = ScriptOn<Transform2D>("Player");
    EXPECT_FLOAT_EQ(at.mLocalTransform.mPosition.x, -6.0f);

    // Releases the chicken, which would otherwise stay at the dummy however far away the player
    // is.
    chicken.mAtDummy = false;
    // The gap from -6 to -4 equals mDist, and an equal distance must not yet start it walking.
    player.mLocalTransform.mPosition.x = -4.0f;   // exactly its distance away
    mHarness.RunFrames(10);
    EXPECT_FALSE(chicken.IsFollowing());
    EXPECT_FLOAT_EQ(at.mLocalTransform.mPosition.x, -6.0f);

    // The gap is now 8, so the chicken has 6 units to go before it is down to 2, which puts it at
    // x = 0.
    player.mLocalTransform.mPosition.x = 2.0f;
    mHarness.RunFrames(3);
    EXPECT_TRUE(chicken.IsFollowing());
    EXPECT_GT(at.mLocalTransform.mPosition.x, -6.0f);
    EXPECT_FALSE(ScriptOn<SpriteComponent>("Chicken").mFlip);   // facing Dezira on its right
    mHarness.RunFrames(Frames(4.0f));
    EXPECT_FALSE(chicken.IsFollowing());
    // It moves in steps and can stop slightly off the exact distance, hence the wide tolerance.
    EXPECT_NEAR(at.mLocalTransform.mPosition.x, 0.0f, 0.1f);   // stops about its distance short
}

TEST_F(Characters, TheChickenRunsItsRouteOntoTheShipAndRidesAlong)
{
    ChickenAI& chicken = ScriptOn<ChickenAI>("Chicken");
    Transform2D& at = ScriptOn<Transform2D>("Chicken");
    chicken.mAtDummy = false;
    chicken.BoardShip();
    mHarness.RunFrames(Frames(3.0f));
    EXPECT_TRUE(chicken.IsBoarding());
    // One past the last of the three path points, so the route is finished, while IsBoarding stays
    // true for the ride.
    EXPECT_EQ(chicken.mRouteStep, 4);
    EXPECT_GE(at.mLocalTransform.mPosition.x, 4.0f);
    EXPECT_GE(at.mLocalTransform.mPosition.y, 1.0f);
    // Taken before the ship moves: the chicken must keep this same distance in x, so a ship at 7
    // puts it at 7 + offset.
    const float offset = chicken.mShipOffset;
    ScriptOn<Transform2D>("Ship").mLocalTransform.mPosition.x = 7.0f;
    mHarness.RunFrames(2);
    EXPECT_FLOAT_EQ(at.mLocalTransform.mPosition.x, 7.0f + offset);
}
