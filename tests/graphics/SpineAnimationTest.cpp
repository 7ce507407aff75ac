// The skeleton drawable's behaviour without a GPU: sources are registered straight into
// the render system's registry with page hooks that make no textures.
#include "graphics/RenderFixture.h"

#include "core/EngineGlobals.h"
#include "core/Transform2D.h"
#include "graphics/GraphicSys.h"
#include "graphics/RenderLayer.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpineSource.h"
#include "graphics/spine/Mixer.h"
#include "graphics/spine/PageTextureHooks.h"
#include "graphics/spine/Skeleton.h"
#include "graphics/spine/SkeletonSetup.h"
#include "support/TempFolder.h"

#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "graphics/spine/MixSettings.h"

#include "data/LvlSettings.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
    // Returning null for a page lets an atlas load without any GL call, so these tests need no
    // context.
    class NoTextures : public Rig::PageTextureHooks
    {
    public:
        void* CreatePageTexture(Rig::AtlasPage&, const std::string&) override { return nullptr; }
        void DisposePageTexture(Rig::AtlasPage&) override {}
    };
    // Lives at namespace scope because the sources receive its address and it has to outlast them.
    NoTextures gNoTextures;

    std::string Fixture(const std::string& file)
    {
        return std::string(DORVEL_TEST_DATA) + "/spine/" + file;
    }

    class SpineAnimationTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // EditorMode is a global, so its value is kept for TearDown. In editor mode drawables
            // are not culled by position, which lets tests call Update on one that has no
            // transform.
            mEditorMode = EditorMode;
            EditorMode = true;
            Register("tiny", Fixture("tiny.atlas"), Fixture("tiny.json"));
        }
        void TearDown() override
        {
            // The registry owns its sources here. A test that deletes one itself must erase the
            // entry too, or this loop would delete it a second time.
            for (auto& [name, source] : GraphicSys::mSpineSources)
                delete source;
            GraphicSys::mSpineSources.clear();
            EditorMode = mEditorMode;
        }

        // Writes into the registry directly. The name has to be free, because the assignment would
        // drop the pointer to an earlier source without deleting it.
        SpineSource* Register(const std::string& name, const std::string& atlas, const std::string& json)
        {
            SpineSource* source = new SpineSource(atlas, json, &gNoTextures);
            GraphicSys::mSpineSources[name] = source;
            return source;
        }

        // Reads the bone's own rotation in degrees, which is 90 in the setup pose. It changes when
        // the drawable is advanced, so tests call Advance, even with 0, before reading a new pose.
        static float ArmRotation(SpineAnimation& spine) { return spine.FindBone("arm")->rotation; }

        bool mEditorMode = false;
        LogCapture mLog;
    };
}

TEST_F(SpineAnimationTest, SourceCollectsSortedNamesAndSharesItsDataBetweenDrawables)
{
    const SpineSource& source = *GraphicSys::mSpineSources["tiny"];
    EXPECT_EQ(source.mAnimationNames, (std::vector<std::string>{"idle", "wave"}));
    EXPECT_EQ(source.mSkinNames, (std::vector<std::string>{"default", "highlight"}));

    SpineAnimation first, second;
    first.SetSpine("tiny");
    second.SetSpine("tiny");
    // The same address proves that the setup data is shared, while each drawable poses a skeleton
    // of its own.
    EXPECT_EQ(&first.GetSkeleton()->Setup(), &second.GetSkeleton()->Setup());
    EXPECT_NE(first.GetSkeleton(), second.GetSkeleton());
    // This is the fade time in seconds between animations that the restart test below relies on.
    EXPECT_FLOAT_EQ(source.GetMixSettings()->DefaultMix(), 0.4f);
}

TEST_F(SpineAnimationTest, SourceWithoutSkinsOrWithArraySkinsListsNamesWithoutComplaint)
{
    TempFolder folder;
    Json::Value root;
    JsonFile::Parse(FileSystem::ReadText(Fixture("tiny.json")).value(), root);
    root.removeMember("skins");
    // The slots name attachments that the removed skins provided, so those references have to go
    // as well.
    root["slots"][0].removeMember("attachment");
    root["slots"][1].removeMember("attachment");
    FileSystem::WriteTextAtomically(folder.File("plain.json"), JsonFile::ToText(root));
    // Drops earlier lines so that the check below sees just what loading this source logs.
    mLog.mLines.clear();
    SpineSource plain(Fixture("tiny.atlas"), folder.File("plain.json"), &gNoTextures);
    EXPECT_NE(plain.GetSkeletonData(), nullptr);
    EXPECT_TRUE(plain.mSkinNames.empty());
    EXPECT_TRUE(mLog.mLines.empty());

    Json::Value skins(Json::arrayValue);
    // append returns a reference to the new element, so the name lands in the array. The skins are
    // added as normal, highlight to show that the source sorts them.
    skins.append(Json::Value(Json::objectValue))["name"] = "normal";
    skins.append(Json::Value(Json::objectValue))["name"] = "highlight";
    root["skins"] = skins;
    FileSystem::WriteTextAtomically(folder.File("array.json"), JsonFile::ToText(root));
    SpineSource later(Fixture("tiny.atlas"), folder.File("array.json"), &gNoTextures);
    EXPECT_EQ(later.mSkinNames, (std::vector<std::string>{"highlight", "normal"}));
}

TEST_F(SpineAnimationTest, BadFilesGiveOneLineAnEmptySourceAndInertDrawables)
{
    TempFolder folder;
    FileSystem::WriteTextAtomically(folder.File("broken.json"), "{ \"bones\": [ { \"name\": ");
    FileSystem::WriteTextAtomically(folder.File("broken.atlas"), "\npage.png\nsize: 0,0\n");
    // Each case pairs one bad file with a good one, so the single expected line can be traced to
    // the bad one: cut-off JSON, missing JSON, a page of size 0,0 and a missing atlas.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Fixture("tiny.atlas"), folder.File("broken.json")},
        {Fixture("tiny.atlas"), folder.File("missing.json")},
        {folder.File("broken.atlas"), Fixture("tiny.json")},
        {folder.File("missing.atlas"), Fixture("tiny.json")},
    };
    for (const auto& [atlas, json] : cases)
    {
        mLog.mLines.clear();
        SpineSource* source = Register("bad", atlas, json);
        EXPECT_EQ(mLog.mLines.size(), 1u) << atlas << " " << json;
        EXPECT_EQ(source->GetSkeletonData(), nullptr);
        EXPECT_TRUE(source->mAnimationNames.empty());

        SpineAnimation spine;
        spine.mNameOfSpine = "bad";
        // With no skeleton data these calls have nothing to work on, and none may dereference the
        // missing skeleton.
        spine.Init();
        spine.Update();
        spine.Advance(1.0f);
        spine.SetAnimation("idle", true);
        spine.SetSkin("normal");
        spine.Draw();
        EXPECT_EQ(spine.GetSkeleton(), nullptr);
        EXPECT_EQ(spine.FindBone("arm"), nullptr);
        // The requested name is kept although nothing plays.
        EXPECT_EQ(spine.mCurrentAnimation, "idle");
        delete source;
        // Frees the name for the next round's Register and keeps TearDown from deleting the source
        // again.
        GraphicSys::mSpineSources.erase("bad");
    }
}

TEST_F(SpineAnimationTest, UnknownSourceLogsAndKeepsTheCurrentSkeleton)
{
    SpineAnimation spine;
    spine.SetSpine("tiny");
    Rig::Skeleton* skeleton = spine.GetSkeleton();
    spine.SetSpine("nothing");
    EXPECT_EQ(mLog.Count("ERROR: In File Spine in function SetSpine: Spine Source nothing does not exist"), 1);
    EXPECT_EQ(spine.GetSkeleton(), skeleton);
    // The wanted name is stored even though the old skeleton stays, so the name and the skeleton
    // can disagree after a failed call.
    EXPECT_EQ(spine.mNameOfSpine, "nothing");
}

TEST_F(SpineAnimationTest, ReplacedSkeletonKeepsTheBonesScriptsHold)
{
    SpineAnimation spine;
    spine.SetSpine("tiny");
    Rig::Bone* held = spine.FindBone("arm");
    // Setting the same name again still builds a new skeleton, so the bone found afterwards is
    // another object.
    spine.SetSpine("tiny");
    EXPECT_NE(spine.FindBone("arm"), held);
    // A new skeleton stands in its setup pose before its first update.
    EXPECT_FLOAT_EQ(spine.FindBone("arm")->worldY, 20 * SpineSource::Scale);
    // Still a live bone of the old skeleton (the sanitizer build checks the access).
    EXPECT_FLOAT_EQ(held->worldX, 10 * SpineSource::Scale);

    // The source going away does not take the data from under the skeletons either.
    delete GraphicSys::mSpineSources["tiny"];
    // TearDown deletes whatever the map still holds, so the entry goes together with its source.
    GraphicSys::mSpineSources.erase("tiny");
    // Time moves on for the new skeleton alone: the held bone stays at its setup angle of 90 while
    // the new arm turns past it.
    spine.Advance(0.5f);
    EXPECT_NEAR(held->rotation, 90, 1e-4);
    EXPECT_GT(spine.FindBone("arm")->rotation, 90);
    spine.SetSkin("highlight");
    EXPECT_EQ(spine.GetSkeleton()->FindSlot("body")->attachment->Name(), "body-hl");
    spine.SetAnimation("wave", false);
    // Two seconds outlast the 0.4 s fade from idle, so the angle of 45 is wave's own, with no
    // share of the earlier animation left.
    spine.Advance(2.0f);
    EXPECT_NEAR(spine.FindBone("arm")->rotation, 45, 1e-3);
}

TEST_F(SpineAnimationTest, SetSpinePlaysTheRememberedOrElseTheFirstAnimationLooping)
{
    SpineAnimation spine;
    spine.SetSpine("tiny");
    // Without a remembered name the first of the sorted names is taken, here "idle" before "wave".
    EXPECT_EQ(spine.mCurrentAnimation, "idle");
    ASSERT_NE(spine.GetAnimationState()->Current(), nullptr);
    EXPECT_TRUE(spine.GetAnimationState()->Current()->Loops());

    SpineAnimation remembered;
    // Has to be set before SetSpine, which reads it to choose what to play.
    remembered.mCurrentAnimation = "wave";
    remembered.SetSpine("tiny");
    EXPECT_EQ(remembered.mCurrentAnimation, "wave");
    remembered.Advance(0.1f);
    // The angle shows that wave really runs, and not just that its name was kept.
    EXPECT_NEAR(ArmRotation(remembered), 101.25f, 1e-3);
}

TEST_F(SpineAnimationTest, SetAnimationRestartsEmptiesOrIgnoresUnknownNames)
{
    SpineAnimation spine;
    spine.SetSpine("tiny");
    spine.Advance(0.75f);

    // An unknown name is stored and saved, but the running animation goes on. Advancing by 0
    // applies the pose without moving time, so the arm is still at the 105 degrees it has at 0.75
    // s.
    spine.SetAnimation("nosuch", true);
    EXPECT_EQ(spine.mCurrentAnimation, "nosuch");
    Json::Value saved;
    spine.ToJson(saved);
    EXPECT_EQ(saved["SpineAnimation"]["mCurrentAnimation"].asString(), "nosuch");
    spine.Advance(0.0f);
    EXPECT_NEAR(ArmRotation(spine), 105, 1e-3);

    spine.SetAnimation("idle", true); // restart: fades from the current pose over 0.4 s
    // Half of the 0.4 s fade has passed, so the angle is still a mix of the pose before the
    // restart and the new run.
    spine.Advance(0.2f);
    EXPECT_NEAR(ArmRotation(spine), 96.597f, 0.2);

    // An empty name is a request to stop, not an unknown name: the current entry goes away and the
    // arm returns to its setup angle of 90.
    spine.SetAnimation("", true);
    EXPECT_TRUE(spine.mCurrentAnimation.empty());
    spine.Advance(0.0f);
    EXPECT_EQ(spine.GetAnimationState()->Current(), nullptr);
    EXPECT_NEAR(ArmRotation(spine), 90, 1e-4);
}

TEST_F(SpineAnimationTest, SkinsFallBackToNormalOrDefault)
{
    SpineAnimation spine;
    spine.SetSpine("tiny");
    mLog.mLines.clear();
    // An empty name asks for the fallback skin, so it must not be reported as an error.
    spine.SetSkin("");
    EXPECT_TRUE(mLog.mLines.empty());
    EXPECT_EQ(spine.mCurrentSkin, "default");

    spine.SetSkin("highlight");
    EXPECT_EQ(spine.GetSkeleton()->FindSlot("body")->attachment->Name(), "body-hl");
    // The fallback applies to the skeleton as well as to the stored name: the body slot leaves
    // "body-hl" for the default skin's "body" instead of keeping the last valid skin.
    spine.SetSkin("gold");
    EXPECT_EQ(mLog.Count("ERROR: In File Spine in function SetSkin: Spine Source gold does not exist"), 1);
    EXPECT_EQ(spine.mCurrentSkin, "default");
    EXPECT_EQ(spine.GetSkeleton()->FindSlot("body")->attachment->Name(), "body");
}

TEST_F(SpineAnimationTest, PauseStopsUpdateButNotAdvanceAndSpeedScalesTime)
{
    SpineAnimation spine;
    spine.SetSpine("tiny");
    spine.Advance(0.0f);
    // Update takes its step from this global, whereas Advance is given its step directly. The test
    // sets the global back to 0 at the end so that later tests don't inherit it.
    DeltaTime = 0.25f;
    spine.mPaused = true;
    spine.Update();
    EXPECT_NEAR(ArmRotation(spine), 90, 1e-4);
    // Advance ignores the pause: 0.25 s into idle the arm has turned from 90 to 105.
    spine.Advance(0.25f);
    EXPECT_NEAR(ArmRotation(spine), 105, 1e-3);

    spine.mPaused = false;
    // A speed of 0 scales the step of 0.25 s to nothing, so an unpaused Update leaves the arm at
    // 105.
    spine.mAnimSpeed = 0.0f;
    spine.Update();
    EXPECT_NEAR(ArmRotation(spine), 105, 1e-3);
    DeltaTime = 0.0f;
}

TEST_F(SpineAnimationTest, JsonRoundTripAndMissingSpeedReadsAsOne)
{
    SpineAnimation spine;
    spine.mFlip = true;
    spine.mZ = 4.5f;
    spine.mNameOfSpine = "tiny";
    spine.mCurrentSkin = "highlight";
    spine.mOffsetActive = true;
    spine.mOffset = {1, 2, 3};
    spine.mColor = Color(0.5f, 0.25f, 1, 0.75f);
    // Zero is a real stored speed and must come back as 0, apart from the missing value tested
    // below, which reads as 1.
    spine.mAnimSpeed = 0.0f;
    Json::Value map;
    spine.ToJson(map);

    SpineAnimation copy;
    // ToJson nests its values under the class name, while FromJson expects that inner object.
    copy.FromJson(map["SpineAnimation"]);
    EXPECT_TRUE(copy.mFlip);
    EXPECT_FLOAT_EQ(copy.mZ, 4.5f);
    EXPECT_EQ(copy.mNameOfSpine, "tiny");
    EXPECT_EQ(copy.mCurrentSkin, "highlight");
    EXPECT_EQ(copy.mOffset, glm::vec3(1, 2, 3));
    // Compares the packed colours, so differences too small for that form don't count.
    EXPECT_EQ(copy.mColor.ToARGB(), spine.mColor.ToARGB());
    EXPECT_FLOAT_EQ(copy.mAnimSpeed, 0.0f);

    map["SpineAnimation"].removeMember("mAnimSpeed");
    copy.FromJson(map["SpineAnimation"]);
    EXPECT_FLOAT_EQ(copy.mAnimSpeed, 1.0f);
    map["SpineAnimation"]["mAnimSpeed"] = Json::nullValue;
    // The speed is already 1 from the read before, so it is moved to 3 first. Otherwise a null
    // that was simply skipped would pass as well.
    copy.mAnimSpeed = 3.0f;
    copy.FromJson(map["SpineAnimation"]);
    EXPECT_FLOAT_EQ(copy.mAnimSpeed, 1.0f);
}

TEST_F(SpineAnimationTest, PlayModeFreezesSkeletonsBeyondTheWorkingLimits)
{
    LvlSettings& limits = *LvlSettings::Instance();
    limits.mWorkingXDrawLimLeft = -100.0f;
    limits.mWorkingXDrawLimRight = 200.0f;
    // Declared before the drawable, which keeps a pointer to it, so it is destroyed after the
    // drawable.
    Transform2D transform;
    SpineAnimation spine;
    spine.SetSpine("tiny");
    spine.mTransform = &transform;
    spine.Advance(0.0f);
    // Leaving editor mode is what turns the position limits on.
    EditorMode = false;
    DeltaTime = 0.25f;

    transform.mWorldTransform.mPosition.x = 200.0f; // on the limit: still worked on
    spine.Update();
    EXPECT_NEAR(ArmRotation(spine), 105, 1e-3);
    transform.mWorldTransform.mPosition.x = 200.5f; // beyond: frozen
    spine.Update();
    EXPECT_NEAR(ArmRotation(spine), 105, 1e-3);
    EXPECT_TRUE(spine.IsCulled());

    EditorMode = true; // the editor works on it wherever it stands
    EXPECT_FALSE(spine.IsCulled());
    // The frozen step is not caught up: the animation goes on from 0.25 s to 0.5 s, where the arm
    // stands at 120.
    spine.Update();
    EXPECT_NEAR(ArmRotation(spine), 120, 1e-3);
    DeltaTime = 0.0f;
}

TEST_F(SpineAnimationTest, ReadingASnapshotBackWhileInALayerMovesItBetweenLayers)
{
    GraphicSys::AddRenderLayer("Back", "", 1.0f, 0.0f, false, true, false, false, false, Color());
    GraphicSys::AddRenderLayer("Front", "", -1.0f, 0.0f, false, true, false, false, false, Color());
    // Looks in the layer's own list, because the drawable's stored layer name could change without
    // the drawable having moved.
    const auto holds = [](const char* layer, const IDrawable* drawable) {
        const auto& drawables = GraphicSys::FindRenderLayer(layer)->GetDrawables();
        return std::find(drawables.begin(), drawables.end(), drawable) != drawables.end();
    };
    {
        // The inner block ends the drawable's life before the checks after it, which show that its
        // destruction took it out of its layer.
        SpineAnimation spine;
        spine.mRenderLayer = "Back";
        spine.mNameOfSpine = "tiny";
        // Init enters the drawable into the layer named in mRenderLayer, so the name is set first.
        spine.Init();
        Json::Value before;
        spine.ToJson(before);
        spine.SetRenderLayer("Front");
        spine.FromJson(before["SpineAnimation"]); // what an undo of the layer change does
        EXPECT_EQ(spine.mRenderLayer, "Back");
        EXPECT_TRUE(holds("Back", &spine));
        EXPECT_FALSE(holds("Front", &spine));
    }
    EXPECT_TRUE(GraphicSys::FindRenderLayer("Back")->GetDrawables().empty());
    EXPECT_TRUE(GraphicSys::FindRenderLayer("Front")->GetDrawables().empty());
    // The layers are static state and would otherwise still exist in later tests.
    GraphicSys::DeleteRenderLayers();
}

TEST_F(SpineAnimationTest, MeshesBeyondTheScratchArrayAreSkippedWhenDrawn)
{
    // 1,025 vertices: 2,050 world values, two more than the shared scratch array holds.
    TempFolder folder;
    Json::Value root;
    JsonFile::Parse(FileSystem::ReadText(Fixture("tiny.json")).value(), root);
    Json::Value& mesh = root["skins"]["default"]["arm"]["arm"];
    Json::Value uvs(Json::arrayValue), vertices(Json::arrayValue);
    // Each pass appends one number to both lists, two per vertex: with a limit of 2,048 values
    // that is 2 * (1,024 + 1) = 2,050. In the Spine format, equal lengths mark a mesh without bone
    // weights.
    for (int i = 0; i < 2 * (SpineAnimation::MaxMeshWorldValues / 2 + 1); ++i)
    {
        uvs.append(0.5);
        vertices.append(i % 7);
    }
    mesh["uvs"] = uvs;
    mesh["vertices"] = vertices;
    // Index 1024 is the last of the 1,025 vertices, so a triangle really refers to the part beyond
    // the limit.
    mesh["triangles"][5] = 1024;
    FileSystem::WriteTextAtomically(folder.File("big.json"), JsonFile::ToText(root));
    Register("big", Fixture("tiny.atlas"), folder.File("big.json"));

    SpineAnimation spine;
    spine.mNameOfSpine = "big";
    spine.Init();
    // The oversized mesh must still load, since skipping it is left to Draw.
    ASSERT_NE(spine.GetSkeleton(), nullptr);
    spine.Draw(); // the sanitizer build checks that nothing is written past the array
    EXPECT_EQ(mLog.Count("ERROR"), 0);
}
