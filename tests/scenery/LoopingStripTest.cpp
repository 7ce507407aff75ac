// Looping strips: tiles that slide with the ship's travel go round without opening seams,
// however long the run, and the shipped tutorial's strips never go round left of the hangar's
// gate, where the hangar's inside would show them.
#include "core/EngineGlobals.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "game/GameFixture.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace
{
    // Strips of three abutting tiles 4 wide, sliding twenty times as fast as the ship so a
    // short run takes them round many times: one the usual way, one backwards.
    constexpr float TileWidth = 4.0f;
    constexpr int TileCount = 3;
    constexpr float LeftLimit = -2.0f;
    constexpr float Period = TileWidth * TileCount;

    struct StripCase
    {
        const char* name;
        float parallax;
    };
    const StripCase Strips[] = {{"Tile", 20.0f}, {"Back", -20.0f}};

    Json::Value Tile(const std::string& name, float x, float left, float right, float share = 20.0f)
    {
        Json::Value tile = GameFixture::Object(name, {x, 5.0f}, {TileWidth, 2.0f});
        Json::Value& parallax = tile["mComponentMap"]["Parallax"];
        parallax["mParallaxlevelX"] = share;
        parallax["mParallaxlevelY"] = 0.0f;
        parallax["mActive"] = true;
        tile["mComponentMap"]["LoopingBG"]["mLeftlimit"] = left;
        tile["mComponentMap"]["LoopingBG"]["mRightlimit"] = right;
        return tile;
    }

    float X(const std::string& object)
    {
        return Manager::FindObject(object)->GetComponent<Transform2D>()->mLocalTransform.mPosition.x;
    }
}

TEST(LoopingStrip, TilesKeepTheirSpacingOverManyRoundsAndBadLimitsStayPut)
{
    LogCapture log;
    LevelHarness harness("");
    GameFixture::Level level = GameFixture::ShipLevel();
    for (const StripCase& strip : Strips)
        for (int i = 0; i < TileCount; ++i)
            level.objects.push_back(Tile(strip.name + std::to_string(i), LeftLimit + TileWidth * (i + 1), LeftLimit,
                                         LeftLimit + Period, strip.parallax));
    level.objects.push_back(Tile("Stuck", 0.0f, 1.0f, 1.0f));
    GameFixture::Write(harness.Folder(), level);
    ASSERT_TRUE(harness.Start());

    const float startX = X("Tile0");
    for (int step = 0; step < 12; ++step)
    {
        harness.RunFrames(50);
        for (const StripCase& strip : Strips)
        {
            // Each tile stays inside the loop, and the three stay one tile apart round it.
            std::vector<float> xs;
            for (int i = 0; i < TileCount; ++i)
            {
                xs.push_back(X(strip.name + std::to_string(i)));
                EXPECT_GE(xs.back(), LeftLimit - Period * 0.1f) << strip.name;
                EXPECT_LE(xs.back(), LeftLimit + Period * 1.1f) << strip.name;
            }
            std::sort(xs.begin(), xs.end());
            const float gap = xs[0] + Period - xs[2];
            for (float spacing : {xs[1] - xs[0], xs[2] - xs[1], gap})
                EXPECT_NEAR(spacing, TileWidth, 1e-3f) << strip.name << " after " << (step + 1) * 50 << " frames";
        }
    }
    // The run took them round several times.
    EXPECT_GT(static_cast<float>(ShipDistance) * 20.0f, Period * 5.0f);
    EXPECT_NE(X("Tile0"), startX);

    // Limits that make no loop: one log line for the piece, and it is left where it is.
    EXPECT_EQ(log.Count("LoopingBG"), 1);
    EXPECT_LT(X("Stuck"), 1.0f);
    harness.Stop();
}

TEST(LoopingStrip, TheTutorialsStripsGoRoundBeforeReachingTheHangarGate)
{
    Json::Value root;
    ASSERT_TRUE(JsonFile::Parse(
        FileSystem::ReadText(std::string(DORVEL_SOURCE_DIR) + "/Assets/Levels/Tutorial.json").value_or(""), root));

    // Every looping tile, with its band, and the gate.
    struct Piece
    {
        float x, width, left, right;
    };
    std::map<std::string, std::vector<Piece>> bands;
    float gateX = NAN;
    std::vector<std::pair<const Json::Value*, std::string>> open{{&root, ""}};
    while (!open.empty())
    {
        const auto [object, parent] = open.back();
        open.pop_back();
        const Json::Value& transform = (*object)["mComponentMap"]["Transform2D"]["mLocalTransform"];
        if ((*object)["mName"].asString() == "HangarFront")
            gateX = transform["mPosition"]["x"].asFloat();
        if (const Json::Value& loop = (*object)["mComponentMap"]["LoopingBG"]; loop.isObject())
            bands[parent].push_back({transform["mPosition"]["x"].asFloat(), transform["mScale"]["x"].asFloat(),
                                     loop["mLeftlimit"].asFloat(), loop["mRightlimit"].asFloat()});
        for (const Json::Value& child : (*object)["mChildList"])
            open.push_back({&child, (*object)["mName"].asString()});
    }
    ASSERT_FALSE(std::isnan(gateX));
    ASSERT_FALSE(bands.empty());

    for (auto& [band, pieces] : bands)
    {
        std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.x < b.x; });
        // The tiles abut (overlapping a little), and the loop's length is theirs together.
        float span = 0.0f;
        for (size_t i = 0; i + 1 < pieces.size(); ++i)
        {
            EXPECT_LE(pieces[i + 1].x - pieces[i].x, pieces[i].width) << band;
            span += pieces[i + 1].x - pieces[i].x;
        }
        for (const Piece& piece : pieces)
        {
            // No tile starts left of the gate, and none reaches left of it before going round.
            EXPECT_GE(piece.x - piece.width * 0.5f, gateX - 0.05f) << band;
            EXPECT_GE(piece.left + piece.width * 0.5f, gateX - 0.05f) << band;
            EXPECT_NEAR(piece.right - piece.left, span + span / (pieces.size() - 1), 0.01f) << band;
        }
    }
}
