// Frame animations: the animation file, and SpriteAnimation's playback timing (looping,
// ping-pong, carry-over), all without GL.
#include "core/EngineGlobals.h"
#include "core/Manager.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "graphics/GraphicSys.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/SpriteComponent.h"
#include "graphics/SpriteRect.h"
#include "graphics/SpriteSheet.h"
#include "graphics/Texture.h"
#include "graphics/TextureResource.h"
#include "support/TempFolder.h"

#include "support/PanelFrames.h"
#include "RenderFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
const std::string Fixtures = std::string(DORVEL_TEST_DATA) + "/graphics/components/";

// GraphicSys keeps the sheets as raw pointers in a static map, so they are deleted before the map
// is cleared. Left in place, they would keep their names taken in later tests.
void ForgetAnimations()
{
    for (auto& [name, sheet] : GraphicSys::mAnimations)
        delete sheet;
    GraphicSys::mAnimations.clear();
}
}

class AnimationFileTest : public ::testing::Test
{
protected:
    void TearDown() override { ForgetAnimations(); }
    LogCapture mLog;
};

// The file stores a frame as x, y, z, w: 32 under z becomes the width and 16 under w the height.
TEST_F(AnimationFileTest, LoadsFramesWithWidthUnderZAndHeightUnderW)
{
    GraphicSys::LoadAnimation(Fixtures + "OneFrame.json");
    ASSERT_EQ(GraphicSys::mAnimations.count("OneFrame"), 1u);
    const SpriteSheet* sheet = GraphicSys::mAnimations["OneFrame"];
    EXPECT_EQ(sheet->mSpriteSheet, "Assets\\Sprites\\Sheet.png");
    ASSERT_EQ(sheet->mFrames.size(), 1u);
    EXPECT_FLOAT_EQ(sheet->mFrames[0]->mDelay, 0.1f);
    EXPECT_EQ(sheet->mFrames[0]->width, 32);
    EXPECT_EQ(sheet->mFrames[0]->height, 16);
}

TEST_F(AnimationFileTest, ASheetWithoutFramesSavesWithoutTheKeyAndReloadsEmpty)
{
    TempFolder folder;
    SpriteSheet sheet;
    sheet.mSpriteSheet = "Assets\\Sprites\\Sheet.png";
    ASSERT_TRUE(sheet.SaveToFile(folder.File("Empty.json"), "Empty"));
    Json::Value saved;
    ASSERT_TRUE(JsonFile::Load(folder.File("Empty.json"), saved, "test", "test"));
    EXPECT_FALSE(saved.isMember("mFrames"));
    GraphicSys::LoadAnimation(folder.File("Empty.json"));
    ASSERT_EQ(GraphicSys::mAnimations.count("Empty"), 1u);
    EXPECT_TRUE(GraphicSys::mAnimations["Empty"]->mFrames.empty());
}

TEST_F(AnimationFileTest, FramesRoundTripThroughTheFile)
{
    TempFolder folder;
    SpriteSheet sheet;
    sheet.mSpriteSheet = "Sheet";
    sheet.AddFrame(0.25f, 16, 32, 64, 48);
    sheet.AddFrame(0.5f, 1, 2, 3, 4);
    ASSERT_TRUE(sheet.SaveToFile(folder.File("Two.json"), "Two"));
    GraphicSys::LoadAnimation(folder.File("Two.json"));
    const SpriteSheet* read = GraphicSys::mAnimations["Two"];
    ASSERT_EQ(read->mFrames.size(), 2u);
    const AnimationFrame& first = *read->mFrames[0];
    EXPECT_EQ(glm::ivec4(first.x, first.y, first.width, first.height), glm::ivec4(16, 32, 64, 48));
    EXPECT_FLOAT_EQ(first.mDelay, 0.25f);
    EXPECT_FLOAT_EQ(read->mFrames[1]->mDelay, 0.5f);
}

// The missing file and the malformed one must each leave one log line and no entry in the map.
TEST_F(AnimationFileTest, BadFilesLogOneLineAndRegisterNothing)
{
    GraphicSys::LoadAnimation(Fixtures + "Missing.json");
    EXPECT_EQ(mLog.Count("ERROR: in file GraphicsSys in function LoadAnimation: error can't open file " + Fixtures +
                         "Missing.json"),
              1);
    GraphicSys::LoadAnimation(Fixtures + "Malformed.json");
    EXPECT_EQ(mLog.Count("Malformed.json"), 1);
    EXPECT_TRUE(GraphicSys::mAnimations.empty());
}

// A value of the wrong type doesn't reject its frame: the delay reads 0 while y in the same frame
// still reads 4.
TEST_F(AnimationFileTest, WronglyTypedValuesReadAsEmpty)
{
    GraphicSys::LoadAnimation(Fixtures + "WrongTypes.json");
    ASSERT_EQ(GraphicSys::mAnimations.count("WrongTypes"), 1u);
    const SpriteSheet* sheet = GraphicSys::mAnimations["WrongTypes"];
    EXPECT_EQ(sheet->mSpriteSheet, "");
    ASSERT_EQ(sheet->mFrames.size(), 1u);
    EXPECT_EQ(sheet->mFrames[0]->mDelay, 0.0f);
    EXPECT_EQ(sheet->mFrames[0]->y, 4);
}

// The first delay is above the largest float, about 3.4e38, so it reads as 0 with one log line.
// Its rectangle and the next frame are still read.
TEST_F(AnimationFileTest, ADelayBeyondAFloatReadsAsZeroAndTheSavedFileLoadsAgain)
{
    TempFolder folder;
    ASSERT_TRUE(FileSystem::WriteTextAtomically(folder.File("Huge.json"), R"({"mName": "Huge", "mSpriteSheet": "Sheet", "mFrames": [
        {"x": 1, "y": 2, "z": 3, "w": 4, "delay": 999999999999999999999999999999999999999},
        {"x": 5, "y": 6, "z": 7, "w": 8, "delay": 0.5}]})"));
    GraphicSys::LoadAnimation(folder.File("Huge.json"));
    ASSERT_EQ(GraphicSys::mAnimations.count("Huge"), 1u);
    const SpriteSheet* sheet = GraphicSys::mAnimations["Huge"];
    ASSERT_EQ(sheet->mFrames.size(), 2u);
    EXPECT_EQ(sheet->mFrames[0]->mDelay, 0.0f);
    EXPECT_EQ(sheet->mFrames[0]->width, 3);
    EXPECT_FLOAT_EQ(sheet->mFrames[1]->mDelay, 0.5f);
    EXPECT_EQ(mLog.mLines.size(), 1u);

    // The delay is saved as the 0 it has become, so loading the new file must not add a second log
    // line.
    ASSERT_TRUE(sheet->SaveToFile(folder.File("Again.json"), "Again"));
    GraphicSys::LoadAnimation(folder.File("Again.json"));
    ASSERT_EQ(GraphicSys::mAnimations.count("Again"), 1u);
    EXPECT_EQ(GraphicSys::mAnimations["Again"]->mFrames.size(), 2u);
    EXPECT_EQ(mLog.mLines.size(), 1u);
}

TEST_F(AnimationFileTest, ATakenNameKeepsTheFirstAnimation)
{
    GraphicSys::LoadAnimation(Fixtures + "OneFrame.json");
    const SpriteSheet* first = GraphicSys::mAnimations["OneFrame"];
    GraphicSys::LoadAnimation(Fixtures + "OneFrame.json");
    EXPECT_EQ(GraphicSys::mAnimations["OneFrame"], first);
}

// Playback of a four-frame animation whose frame i has x = 10 * i.
class AnimationPlaybackTest : public ::testing::Test
{
protected:
    // The sheet is registered before SetAnimation looks it up by name. Nothing here adds a
    // SpriteComponent, so it is fetched after the SpriteAnimation that brings it.
    void SetUp() override
    {
        GraphicSys::AddRenderLayer("Default", "", 0, 0, false, true, false, false, false, Color());
        mSheet = new SpriteSheet();
        mSheet->mSpriteSheet = "Sheet";
        for (int i = 0; i < 4; ++i)
            mSheet->AddFrame(0.1f, 10 * i, 0, 8, 8);
        GraphicSys::AddAnimation("Walk", mSheet);
        World = Manager::CreateObject("World", nullptr);
        mObject = World->AddChild("Walker");
        mAnimation = mObject->GetOrAddComponent<SpriteAnimation>();
        mAnimation->SetAnimation("Walk");
        mSprite = mObject->GetComponent<SpriteComponent>();
        // One update lasts as long as one frame's delay, so at normal speed each update steps one
        // frame.
        DeltaTime = 0.1f;
    }

    // The world goes first because its players still refer to the sheets. DeltaTime is global, so
    // it's put back too.
    void TearDown() override
    {
        Manager::ClearWorld();
        ForgetAnimations();
        GraphicSys::DeleteRenderLayers();
        DeltaTime = 0.0f;
    }

    // Reads the sprite's rectangle, not the player's own count: x = 20 means frame 2.
    int ShownFrame() const { return mSprite->mRect.x / 10; }

    // The frames shown after each of n updates, and the updates that raised the flag.
    std::vector<int> Play(int updates, std::vector<int>* finishedAt = nullptr)
    {
        // Frames are read after the update, so the starting frame 0 is not listed. Update numbers
        // count from 0.
        std::vector<int> shown;
        for (int i = 0; i < updates; ++i)
        {
            mAnimation->Update();
            shown.push_back(ShownFrame());
            if (finishedAt != nullptr && mAnimation->mFinished)
                finishedAt->push_back(i);
        }
        return shown;
    }

    SpriteSheet* mSheet = nullptr;
    GameObject* mObject = nullptr;
    SpriteAnimation* mAnimation = nullptr;
    SpriteComponent* mSprite = nullptr;
};

// The third update shows frame 3 and the fourth steps past it, so the first finish has index 3.
// Ping-pong then runs back over 2, 1, 0 and finishes again at index 6, showing frame 1. A plain
// loop wraps to 0 and finishes every four updates, at 3 and 7. Once a one-shot stops, the flag
// stays raised, so every later index is listed.
TEST_F(AnimationPlaybackTest, PlaysEachCombinationOfLoopAndPingPong)
{
    struct Case
    {
        bool loop;
        bool pingPong;
        std::vector<int> shown;
        std::vector<int> finishedAt;
        bool playingAfter;
    };
    const Case cases[] = {
        {true, true, {1, 2, 3, 2, 1, 0, 1, 2, 3, 2}, {3, 6, 9}, true},
        {false, true, {1, 2, 3, 2, 1, 0, 1, 1, 1, 1}, {3, 6, 7, 8, 9}, false},
        {true, false, {1, 2, 3, 0, 1, 2, 3, 0, 1, 2}, {3, 7}, true},
        {false, false, {1, 2, 3, 3, 3, 3, 3, 3, 3, 3}, {3, 4, 5, 6, 7, 8, 9}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << ", ping-pong " << c.pingPong);
        mAnimation->mbAnimLoop = c.loop;
        mAnimation->mbAnimPingPong = c.pingPong;
        mAnimation->SetAnimation("Walk");
        // Cleared by hand, because a case that ends with the flag raised could pass it on to the
        // next.
        mAnimation->mFinished = false;
        EXPECT_EQ(ShownFrame(), 0);
        std::vector<int> finishedAt;
        EXPECT_EQ(Play(10, &finishedAt), c.shown);
        EXPECT_EQ(finishedAt, c.finishedAt);
        EXPECT_EQ(mAnimation->mbAnimPlaying, c.playingAfter);
    }
}

// The fourth update stops the play with frame 3 still shown, but the position is back at the
// start. Setting the flag is enough to play 1 and 2 next.
TEST_F(AnimationPlaybackTest, AStoppedOneShotRestartsWhenPlayedAgain)
{
    mAnimation->mbAnimLoop = false;
    mAnimation->mbAnimPingPong = false;
    Play(4);
    ASSERT_FALSE(mAnimation->mbAnimPlaying);
    mAnimation->mbAnimPlaying = true;
    EXPECT_EQ(Play(2), (std::vector<int>{1, 2}));
}

// At speed 7 an update of 0.05 s adds 0.35 s, enough for three frames of 0.1 s. One frame is
// passed and 0.25 s stays in mElapsed for the next update.
TEST_F(AnimationPlaybackTest, PassesAtMostOneFramePerUpdateAndCarriesTheRest)
{
    mAnimation->mAnimSpeed = 7.0f;
    DeltaTime = 0.05f;
    mAnimation->Update();
    EXPECT_EQ(ShownFrame(), 1);
    EXPECT_NEAR(mAnimation->mElapsed, 0.25f, 1e-5f);
    mAnimation->Update();
    EXPECT_EQ(ShownFrame(), 2);
}

// A negative speed holds the frame just as 0 does; it does not play in reverse.
TEST_F(AnimationPlaybackTest, ZeroOrNegativeSpeedFreezes)
{
    for (float speed : {0.0f, -1.0f})
    {
        mAnimation->SetAnimation("Walk");
        mAnimation->mAnimSpeed = speed;
        EXPECT_EQ(Play(5), (std::vector<int>{0, 0, 0, 0, 0}));
    }
}

// Binding the name already bound is not skipped, and the carried time is dropped along with the
// position.
TEST_F(AnimationPlaybackTest, SettingTheSameAnimationRestartsIt)
{
    Play(2);
    ASSERT_EQ(ShownFrame(), 2);
    mAnimation->SetAnimation("Walk");
    EXPECT_EQ(ShownFrame(), 0);
    EXPECT_EQ(mAnimation->mElapsed, 0.0f);
}

// FromJson keeps the saved false, as the detached copy shows. Init then switches playing on and
// links the sprite of the same object.
TEST_F(AnimationPlaybackTest, AFileThatSaysNotPlayingStillPlaysOnceBound)
{
    Json::Value value;
    value["mAnimationName"] = "Walk";
    value["mAnimSpeed"] = 1.0;
    value["mbAnimPlaying"] = false;
    SpriteAnimation read;
    read.FromJson(value);
    EXPECT_FALSE(read.mbAnimPlaying);
    GameObject* other = World->AddChild("Other");
    SpriteAnimation* attached = static_cast<SpriteAnimation*>(other->AttachComponent(new SpriteAnimation()));
    attached->FromJson(value);
    attached->Init();
    EXPECT_TRUE(attached->mbAnimPlaying);
    EXPECT_EQ(attached->mSprite, other->GetComponent<SpriteComponent>());
}

// An unknown name brings no frames to step through, so the sprite keeps showing frame 1.
TEST_F(AnimationPlaybackTest, AnUnknownNameIsKeptButNothingPlays)
{
    Play(1);
    mAnimation->SetAnimation("Nope");
    EXPECT_EQ(mAnimation->mAnimationName, "Nope");
    EXPECT_EQ(Play(3), (std::vector<int>{1, 1, 1}));
}

// With three frames left, ping-pong turns at frame 2. The player keeps its own reversed list,
// which must be rebuilt as well: at its old size of 4 it would still count the removed frame.
TEST_F(AnimationPlaybackTest, RestartingAfterAnEditUsesTheNewFrames)
{
    Play(2);
    // The editor removes the last frame and restarts every animation.
    delete mSheet->mFrames.back();
    mSheet->mFrames.pop_back();
    RestartSpriteAnimations();
    EXPECT_EQ(ShownFrame(), 0);
    EXPECT_EQ(mAnimation->mReversedFrames.size(), 3u);
    EXPECT_EQ(Play(5), (std::vector<int>{1, 2, 1, 0, 1}));
}

// Restart has to reset the direction along with the position, or play would not run up through 1,
// 2, 3 again.
TEST_F(AnimationPlaybackTest, RestartMidBackwardPassPlaysForwardAgain)
{
    Play(4);   // now on the backward pass, showing frame 2
    ASSERT_TRUE(mAnimation->mBackwards);
    mAnimation->Restart();
    EXPECT_EQ(ShownFrame(), 0);
    EXPECT_EQ(Play(4), (std::vector<int>{1, 2, 3, 2}));
}

// A zero size used as a divisor would put infinity or NaN in the matrix. Frame and texture are
// both empty at first, then the frame alone.
TEST_F(AnimationPlaybackTest, ZeroSizedFramesAndTexturesKeepTheUvMatrixFinite)
{
    // A frame the editor has just added (all zero) on a texture that failed to decode.
    Texture* texture = new Texture();
    GraphicSys::mTextures["Sheet"] = new TextureResource("Sheet", texture);
    mSheet->AddFrame(0.1f, 0, 0, 0, 0);
    RestartSpriteAnimations();
    mAnimation->SetAnimation("Walk");
    // The added frame is the fifth, so four updates from frame 0 land on it.
    Play(4);
    EXPECT_EQ(mSprite->mRect, glm::ivec4(0, 0, 0, 0));
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            EXPECT_TRUE(std::isfinite(mSprite->mUVMatrix[column][row]));
    texture->mWidth = 64;
    texture->mHeight = 64;
    mSprite->UpdateUVMatrix();
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            EXPECT_TRUE(std::isfinite(mSprite->mUVMatrix[column][row]));
    GraphicSys::UnloadTexture("Sheet");
}

// Drawing the panel or focusing a field is no edit. The typed 3 is recorded once, and the second
// draw after it adds nothing.
TEST_F(AnimationPlaybackTest, ThePanelRecordsEachChangedFieldOnce)
{
    PanelFrames frames;
    // The lambda captures nothing, so the counter is static. The separate assignment resets it if
    // the test runs again in one process.
    static int recorded;
    recorded = 0;
    SpriteAnimation::RecordEdit = [](Component&) { ++recorded; };
    Play(2);
    const auto panel = [this] { mAnimation->OnEditor(); };
    // The fifth field of the panel, after three checkboxes and the animation combo.
    frames.Draw(panel, 4);
    frames.Draw(panel);
    EXPECT_EQ(recorded, 0);
    EXPECT_EQ(ShownFrame(), 2) << "showing the panel leaves playback alone";
    PanelFrames::Type("3");
    frames.Draw(panel);
    frames.Draw(panel);
    EXPECT_EQ(recorded, 1);
    EXPECT_EQ(mAnimation->mAnimSpeed, 3.0f);
    SpriteAnimation::RecordEdit = nullptr;
}

// Each cell lies at x = 8 * cell, so cell 5 gives the first frame x 40 and cell 2 the last x 16.
// Sorted names would give 0 and 40.
TEST_F(AnimationPlaybackTest, DefaultFramesFollowTheTexturesRectanglesAndRestartThePlayers)
{
    Texture* texture = new Texture();
    texture->mWidth = 64;
    texture->mHeight = 64;
    TextureResource* resource = new TextureResource("Sheet", texture);
    GraphicSys::mTextures["Sheet"] = resource;
    // Six cells, named out of alphabetical order: the texture's own order counts.
    for (int cell : {5, 0, 3, 1, 4, 2})
    {
        const std::string name = "Cell" + std::to_string(cell);
        GraphicSys::mSprites[name] = new SpriteRect{"Sheet", 8 * cell, 0, 8, 16};
        resource->mRectNames.push_back(name);
    }
    // Moves off frame 0, so the rectangle check below also shows that the player was restarted.
    Play(2);
    mSheet->MakeDefaultFrames(resource);
    ASSERT_EQ(mSheet->mFrames.size(), 6u);
    EXPECT_EQ(mSheet->mFrames[0]->x, 40);
    EXPECT_EQ(mSheet->mFrames[5]->x, 16);
    for (const AnimationFrame* frame : mSheet->mFrames)
        EXPECT_EQ(frame->mDelay, 0.0f);
    EXPECT_EQ(mSprite->mRect, glm::ivec4(40, 0, 8, 16)) << "the player shows the new first frame";

    LogCapture log;
    mSheet->MakeDefaultFrames(nullptr);
    EXPECT_EQ(log.Count("ERROR: In file SpriteSheet in function OnEditor(): Incorrect sprite sheet: Sheet"), 1);
    EXPECT_EQ(mSheet->mFrames.size(), 6u);
    GraphicSys::UnloadTexture("Sheet");
}
