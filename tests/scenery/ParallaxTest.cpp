// The moving background on a small ship level: parallax layers slide by their share of the
// ship's travel, the editor's scrolling previews move the layers and islands, clouds wrap
// round their loop.
#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "game/GameFixture.h"
#include "game/levels/Cloud.h"
#include "game/levels/ParallaxIsland.h"
#include "game/ship/StationInterface.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
    // One row is one parallax layer in the level. SetUp writes level and active into the
    // component, and the tests look the object up by name and work out its expected travel from
    // the same row, so a new row is tested without further code.
    struct LayerCase
    {
        const char* name;
        float level;
        bool active;
    };
    // Near and Off share the level 0.5, so a difference in their movement can only come from the
    // active switch.
    const LayerCase Layers[] = {{"Still", 0.0f, true}, {"Far", 0.25f, true}, {"Near", 0.5f, true},
                                {"World", 1.0f, true}, {"Off", 0.5f, false}};

    // An island has two separate switches: follows is stored as mActive and activated as
    // mActivated. The scrolling preview obeys the second, while hasActiveIsland needs the first.
    struct IslandCase
    {
        const char* name;
        float level;
        bool follows;
        bool activated;
    };
    // Asleep and Anchored each have one switch off, which shows which of the two a hook reads.
    const IslandCase Islands[] = {{"Isle", 0.5f, true, true}, {"Asleep", 0.5f, true, false}, {"Anchored", 0.2f, false, true}};

    // Looks the object up afresh and reads its local x. Neither lookup is checked for null, so the
    // name must belong to an object in the level.
    float X(const char* object)
    {
        return Manager::FindObject(object)->GetComponent<Transform2D>()->mLocalTransform.mPosition.x;
    }

    class Scenery : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            GameFixture::Level level = GameFixture::ShipLevel();
            for (const LayerCase& layer : Layers)
            {
                Json::Value object = GameFixture::Object(layer.name, {10.0f, 5.0f});
                // The reference points into object, so the fields have to be filled in before
                // object is pushed into the level.
                Json::Value& parallax = object["mComponentMap"]["Parallax"];
                parallax["mParallaxlevelX"] = layer.level;
                // No layer has 3 as its x level, so a layer that used the y level for x would miss
                // its expected position.
                parallax["mParallaxlevelY"] = 3.0f;
                parallax["mActive"] = layer.active;
                level.objects.push_back(object);
            }
            for (const IslandCase& island : Islands)
            {
                Json::Value object = GameFixture::Object(island.name, {20.0f, 5.0f});
                Json::Value& fields = object["mComponentMap"]["ParallaxIsland"];
                fields["mParallaxlevelX"] = island.level;
                fields["mParallaxlevelY"] = 0.0f;
                fields["mActive"] = island.follows;
                fields["mActivated"] = island.activated;
                level.objects.push_back(object);
            }
            Json::Value cloud = GameFixture::Object("Puff", {0.0f, 8.0f});
            // The cloud gets no speed here; the wrap test sets one that fits the frame time.
            cloud["mComponentMap"]["Cloud"]["mSpeed"] = 0.0f;
            level.objects.push_back(cloud);
            GameFixture::Write(mHarness.Folder(), level);
            // The level has to be written to the harness folder before the start. A failed start
            // ends SetUp here, and the test body is then skipped.
            ASSERT_TRUE(mHarness.Start());
            // These frames get the ship moving: the preview test requires a speed above 1 straight
            // after them.
            mHarness.RunFrames(30);
        }

        // Declared before the harness, the log capture is built first and destroyed last, so it
        // covers the harness's whole life.
        LogCapture mLog;
        LevelHarness mHarness{""};
    };
}

TEST_F(Scenery, LayersSlideByTheirShareOfTheShipsTravel)
{
    float before[std::size(Layers)];
    for (size_t i = 0; i < std::size(Layers); ++i)
        before[i] = X(Layers[i].name);
    // The distance stays a double until the subtraction is done, so a short trip is not lost in
    // rounding when the total is large.
    const double distance = ShipDistance;
    mHarness.RunFrames(60);
    const float travelled = static_cast<float>(ShipDistance - distance);
    // With the ship at rest every expected value would be 0 and the loop below would pass without
    // proving anything.
    ASSERT_GT(travelled, 1.0f);
    for (size_t i = 0; i < std::size(Layers); ++i)
    {
        // Layers move towards smaller x, hence before minus after. For a travel of 8, Far moves 2,
        // Near 4 and World 8, while Still and Off stay put.
        const float expected = Layers[i].active ? travelled * Layers[i].level : 0.0f;
        EXPECT_NEAR(before[i] - X(Layers[i].name), expected, 0.01f) << Layers[i].name;
    }
    EXPECT_EQ(mLog.Count("Parallax"), 0);
}

TEST_F(Scenery, EditorPreviewsMoveLayersAndIslands)
{
    float layers[std::size(Layers)], islands[std::size(Islands)];
    for (size_t i = 0; i < std::size(Layers); ++i)
        layers[i] = X(Layers[i].name);
    for (size_t i = 0; i < std::size(Islands); ++i)
        islands[i] = X(Islands[i].name);
    // Both globals are read before the preview, because it advances them as if two seconds had
    // been played.
    const double distance = ShipDistance, time = LevelTime;
    // The previews run at the ship's speed of the moment.
    const float speed = Manager::FindObject("Player")->GetComponent<StationInterface>()->mShipSpeed;
    ASSERT_GT(speed, 1.0f);

    // The preview scrolls every layer, its own switch on or off, and counts the step.
    GameHooks::ScrollParallax(2.0f);
    // At a speed of 5 the two seconds cover 10 units, so Near and Off both move 5 to the left.
    for (size_t i = 0; i < std::size(Layers); ++i)
        EXPECT_NEAR(layers[i] - X(Layers[i].name), Layers[i].level * 2.0f * speed, 0.01f) << Layers[i].name;
    EXPECT_NEAR(ShipDistance - distance, 2.0 * speed, 1e-4);
    EXPECT_NEAR(LevelTime - time, 2.0, 1e-6);

    // Islands: the scroll moves only those whose component is active; a shift moves all.
    GameHooks::ScrollParallaxIslands(1.0f);
    // Islands move towards larger x, against the layers. Their start positions date from before
    // the layer preview, so this also shows that ScrollParallax left them alone.
    for (size_t i = 0; i < std::size(Islands); ++i)
        EXPECT_NEAR(X(Islands[i].name) - islands[i], Islands[i].activated ? Islands[i].level * speed : 0.0f, 0.01f)
            << Islands[i].name;
    // New start positions, so that the shift is measured without the scroll before it.
    for (size_t i = 0; i < std::size(Islands); ++i)
        islands[i] = X(Islands[i].name);
    GameHooks::ShiftParallaxIslands(-4.0f);
    // The shift depends on neither speed nor switches: -4 moves Isle and Asleep by -2 and Anchored
    // by -0.8.
    for (size_t i = 0; i < std::size(Islands); ++i)
        EXPECT_NEAR(X(Islands[i].name) - islands[i], -4.0f * Islands[i].level, 0.01f) << Islands[i].name;

    // The level's writer takes the previewed travel back off the layers' and islands' x.
    const GameHooks::ScrollFields layer = GameHooks::ReadScrollFields(*Manager::FindObject("Near"));
    EXPECT_TRUE(layer.hasParallax);
    EXPECT_FLOAT_EQ(layer.parallaxLevelX, 0.5f);
    EXPECT_TRUE(GameHooks::ReadScrollFields(*Manager::FindObject("Isle")).hasActiveIsland);
    // Anchored was scrolled above because it is activated, yet it does not count as an active
    // island, since its mActive is false.
    EXPECT_FALSE(GameHooks::ReadScrollFields(*Manager::FindObject("Anchored")).hasActiveIsland);
}

TEST_F(Scenery, CloudsWrapToTheFarEndOfTheirLoop)
{
    GameObject* puff = Manager::FindObject("Puff");
    Transform2D* transform = puff->GetComponent<Transform2D>();
    Cloud* cloud = puff->GetComponent<Cloud>();
    transform->mLocalTransform.mPosition.x = Cloud::LeftEnd + 1.0f;
    // Dividing by the frame time makes one frame move the cloud 2 units, provided the next frame
    // lasts as long. From LeftEnd + 1 that is 1 unit past the left end.
    cloud->mSpeed = 2.0f / DeltaTime;
    mHarness.RunFrames(1);
    // The cloud lands exactly on RightEnd; the 1 unit of overshoot is not carried over.
    EXPECT_FLOAT_EQ(transform->mLocalTransform.mPosition.x, Cloud::RightEnd);
    mHarness.RunFrames(1);
    // The next frame is an ordinary step of 2 units to the left, so the wrap happens once.
    EXPECT_NEAR(transform->mLocalTransform.mPosition.x, Cloud::RightEnd - 2.0f, 0.01f);
}
