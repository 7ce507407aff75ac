// The inside and outside layers' cross-fade and an object pinned to a bone, on a small ship
// level: the fade waits for its event, runs once over its time, and a fade of no length or
// a level without the layers does not break it; a pin without its skeleton stays put.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "game/GameEvents.h"
#include "game/GameFixture.h"
#include "game/levels/RenderLayerChange.h"
#include "graphics/GraphicSys.h"
#include "graphics/RenderLayer.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace
{
    // The fixture's layer list with the inside and outside layers added, or without them.
    void WriteLayers(WorkingFolder& folder, bool withViews)
    {
        Json::Value layers;
        const std::string path = "Assets/RenderLayers/Sea_RL.json";
        std::string text = folder.Read(path);
        std::string errors;
        std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        // A failed ASSERT leaves only this function; Start carries on with the layer file as it
        // was.
        ASSERT_TRUE(reader->parse(text.data(), text.data() + text.size(), &layers, &errors)) << errors;
        if (!withViews)
            return;
        // A copy of the first layer, so each new one has all its fields and differs only in name
        // and position.
        const Json::Value base = layers["RenderLayer"][0];
        for (const auto& [name, position] : {std::pair{"OutsideLayer", 20.0f}, std::pair{"InsideLayer", 19.0f}})
        {
            Json::Value layer = base;
            layer["mName"] = name;
            layer["mLayer"] = position;
            layers["RenderLayer"].append(layer);
        }
        folder.Write(path, Json::writeString(Json::StreamWriterBuilder(), layers));
    }

    class LayerFade : public ::testing::Test
    {
    protected:
        void Start(float fadeTime, bool withViews = true)
        {
            GameFixture::Level level = GameFixture::ShipLevel();
            Json::Value fade = GameFixture::Object("Hangar", {0.0f, 0.0f});
            fade["mComponentMap"]["RenderLayerChange"]["mTimeToChangeLayers"] = fadeTime;
            level.objects.push_back(fade);
            Json::Value lamp = GameFixture::Object("Lamp", {3.0f, 4.0f});
            // The pin is to find no skeleton under this name. The corrections of 1 make a wrong
            // move visible: added to the lamp's place, they would take it from (3, 4) to (4, 5).
            lamp["mComponentMap"]["AtSpineBone"]["mSpineObjName"] = "NoSuchMast";
            lamp["mComponentMap"]["AtSpineBone"]["mBoneName"] = "flag";
            lamp["mComponentMap"]["AtSpineBone"]["mPosCorrX"] = 1.0f;
            lamp["mComponentMap"]["AtSpineBone"]["mPosCorrY"] = 1.0f;
            level.objects.push_back(lamp);
            GameFixture::Write(mHarness.Folder(), level);
            // Has to come after the fixture's write, whose layer file it reads back and extends,
            // and before the harness starts.
            WriteLayers(mHarness.Folder(), withViews);
            ASSERT_TRUE(mHarness.Start());
            mHarness.RunFrames(2);
            mFade = Manager::FindObject("Hangar")->GetComponent<RenderLayerChange>();
        }

        // Does not check the lookup, so it is only for levels started with both layers.
        static float Alpha(const char* layer) { return GraphicSys::FindRenderLayer(layer)->mColor.a; }

        // Declared before the harness so that it is built first, and lines logged while the level
        // starts are counted too.
        LogCapture mLog;
        LevelHarness mHarness{""};
        RenderLayerChange* mFade = nullptr;
    };
}

TEST_F(LayerFade, TheEventFadesTheOutsideIntoTheInsideOnceOverItsTime)
{
    Start(0.5f);
    mHarness.RunFrames(30);
    EXPECT_FALSE(mFade->mActive);
    EXPECT_EQ(Alpha("InsideLayer"), 0.0f);
    EXPECT_EQ(Alpha("OutsideLayer"), 1.0f);

    GameEvents::Send(ChangeRenderLayer());
    // About 15 frames at 60 a second. The cast drops any fraction, so the expected alpha is worked
    // out from the frames really run: 15 / 60 / 0.5 = 0.5.
    const int half = static_cast<int>(0.25f / DeltaTime);
    mHarness.RunFrames(half);
    EXPECT_NEAR(Alpha("InsideLayer"), half * DeltaTime / 0.5f, 0.02f);
    EXPECT_NEAR(Alpha("InsideLayer") + Alpha("OutsideLayer"), 1.0f, 1e-4f);
    // The extra frames make up for the dropped fractions and take the fade past its end. One frame
    // is worth about 0.033 at 60 a second, so the tolerance of 0.05 leaves room for a last step
    // that overshoots.
    mHarness.RunFrames(half + 3);
    EXPECT_FALSE(mFade->mActive);
    EXPECT_NEAR(Alpha("InsideLayer"), 1.0f, 0.05f);
    EXPECT_NEAR(Alpha("OutsideLayer"), 0.0f, 0.05f);

    // Once run, a second event gives it one more frame, a little past the ends, then off.
    const float inside = Alpha("InsideLayer");
    GameEvents::Send(ChangeRenderLayer());
    mHarness.RunFrames(2);
    EXPECT_FALSE(mFade->mActive);
    EXPECT_GT(Alpha("InsideLayer"), inside);
    EXPECT_LT(Alpha("OutsideLayer"), 0.0f);
}

TEST_F(LayerFade, AFadeOfNoLengthSwitchesTheLayersAtOnce)
{
    Start(0.0f);
    GameEvents::Send(ChangeRenderLayer());
    mHarness.RunFrames(2);
    EXPECT_FALSE(mFade->mActive);
    // The ends have to be met exactly. A step divided by the zero time would be infinite and fail
    // here.
    EXPECT_EQ(Alpha("InsideLayer"), 1.0f);
    EXPECT_EQ(Alpha("OutsideLayer"), 0.0f);
}

TEST_F(LayerFade, WithoutTheLayersOrTheSkeletonEachSaysSoOnceAndNothingMoves)
{
    Start(0.5f, false);
    GameEvents::Send(ChangeRenderLayer());
    // Longer than the fade's half second at 60 frames a second, and long enough that a message
    // repeated every frame would push the counts below far past 1.
    mHarness.RunFrames(40);
    EXPECT_FALSE(mFade->mActive);
    const glm::vec3 lamp = Manager::FindObject("Lamp")->GetComponent<Transform2D>()->mWorldTransform.mPosition;
    EXPECT_FLOAT_EQ(lamp.x, 3.0f);
    EXPECT_FLOAT_EQ(lamp.y, 4.0f);
    int fades = 0, pins = 0;
    for (const std::string& line : mLog.Lines())
    {
        // Counts each captured line that names the component, whatever it says, so a second
        // message about it at any point of the run fails the test.
        fades += line.find("RenderLayerChange") != std::string::npos ? 1 : 0;
        pins += line.find("AtSpineBone") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(fades, 1);
    EXPECT_EQ(pins, 1);
}
