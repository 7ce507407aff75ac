/*
 * Loads a small skeleton through the reader, either unchanged or after editing its JSON, and
 * compares the result with numbers worked out by hand. The usual path is TinyJson, an edit, ToText
 * and then a TinySkeleton, whose setup is null when the text was turned down and whose error then
 * says why. Tests on placement build a Skeleton over that setup and call UpdateWorldTransform
 * before they look at bones or mesh vertices. The remaining tests read the setup data directly or
 * check that broken input yields no setup at all.
 */
#include "spine/TinySkeleton.h"

#include "graphics/spine/MeshAttachment.h"
#include "graphics/spine/RegionAttachment.h"
#include "graphics/spine/Skeleton.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace
{
    // Compares as many single floats as expected holds, so actual must point at no fewer than
    // that. The length of expected alone sets how much is checked, and values beyond it go
    // unnoticed.
    void ExpectPairs(const float* actual, const std::vector<float>& expected, float tolerance, const char* label)
    {
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(actual[i], expected[i], tolerance) << label << " value " << i;
    }

    // The skin and slot must exist, since both lookups are used unchecked. An attachment of
    // another kind gives null through the dynamic_cast, which callers have to test before reading
    // corners.
    const Rig::RegionAttachment* Region(const Rig::SkeletonSetup& setup, const char* skin, const char* slot,
                                        const char* placeholder)
    {
        return dynamic_cast<const Rig::RegionAttachment*>(
            setup.FindSkin(skin)->Find(setup.FindSlot(slot)->index, placeholder));
    }

    // Poses a new skeleton in its setup pose and returns the arm mesh's vertices as x, y pairs in
    // world space. The slot must hold a mesh, as the static_cast does not check it.
    std::vector<float> SetupMeshWorld(const std::shared_ptr<Rig::SkeletonSetup>& setup)
    {
        Rig::Skeleton skeleton(setup);
        // The vertices are placed through the bones' world matrices, so these have to be worked
        // out first.
        skeleton.UpdateWorldTransform();
        const Rig::Slot& slot = *skeleton.FindSlot("arm");
        const auto* mesh = static_cast<const Rig::MeshAttachment*>(slot.attachment);
        // The mesh itself says how many floats it will write, which is two for each vertex whether
        // it is weighted or not.
        std::vector<float> world(size_t(mesh->WorldVerticesLength()));
        mesh->ComputeWorldVertices(skeleton, slot, world.data());
        return world;
    }
}

TEST(SkeletonReader, ReadsBonesSlotsAndRegionCornersOfTheTinySkeleton)
{
    TinySkeleton tiny;
    ASSERT_NE(tiny.setup, nullptr) << tiny.error;
    const Rig::SkeletonSetup& setup = *tiny.setup;
    ASSERT_EQ(setup.Bones().size(), 2u);
    EXPECT_EQ(setup.FindBone("arm")->parent, setup.FindBone("root"));
    const Rig::SlotSetup& arm = *setup.FindSlot("arm");
    EXPECT_EQ(arm.blend, Rig::BlendMode::Additive);
    // Colour channels are bytes written as two hex digits, so 80 becomes 128 / 255, about 0.502.
    EXPECT_NEAR(arm.color.r, 128 / 255.0f, 1e-6);
    EXPECT_EQ(arm.attachmentName, "arm");

    const Rig::RegionAttachment* body = Region(setup, "default", "body", "body");
    ASSERT_NE(body, nullptr);
    // Corners run bottom left, top left, top right, bottom right, two floats each. The uvs follow
    // the same order with v growing downwards, so the bottom left corner has v 1 and the top left
    // v 0.
    ExpectPairs(body->Offsets(), {-16, 0, -16, 32, 16, 32, 16, 0}, 1e-4f, "body offsets");
    ExpectPairs(body->Uvs(), {0, 1, 0, 0, 0.5f, 0, 0.5f, 1}, 1e-6f, "body uvs");

    // The same slot and placeholder lead to another attachment in this skin, and its name differs
    // from the placeholder it is stored under.
    const Rig::RegionAttachment* glow = Region(setup, "highlight", "body", "body");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->Name(), "body-hl");
    // The quad covers only the part of the image kept in the atlas. Against the body's corners it
    // is 6 narrower on the left and right, 4 higher at the bottom and 8 lower at the top, leaving
    // 20 by 20.
    ExpectPairs(glow->Offsets(), {-10, 4, -10, 24, 10, 24, 10, 4}, 1e-4f, "stripped offsets");
    ExpectPairs(glow->Uvs(), {0.5625f, 0.9375f, 0.5625f, 0.3125f, 0.875f, 0.3125f, 0.875f, 0.9375f}, 1e-6f,
                "stripped uvs");

    const auto* mesh = dynamic_cast<const Rig::MeshAttachment*>(setup.DefaultSkin()->Find(arm.index, "arm"));
    ASSERT_NE(mesh, nullptr);
    // The region lies turned in the atlas: the mesh's first edge, 8 units across, runs along v
    // from 0.25 to 0, while the next, 24 units long, runs along u from 0.875 to 0.5.
    ExpectPairs(mesh->Uvs().data(), {0.875f, 0.25f, 0.875f, 0, 0.5f, 0, 0.5f, 0.25f}, 1e-6f, "rotated mesh uvs");

    EXPECT_FLOAT_EQ(setup.FindClip("idle")->Duration(), 1.0f);
    EXPECT_FLOAT_EQ(setup.FindClip("wave")->Duration(), 0.8f);
}

TEST(SkeletonReader, WorldTransformsFollowTheParentChain)
{
    // root turned and moved, arm and a hand below it: each child's world matrix is its
    // parent's times its own local matrix.
    Json::Value root = TinyJson();
    // Turning the root by 90 degrees sends the arm's local (10, 20) to (-20, 10), and the shift of
    // 5 then makes it (-15, 10).
    root["bones"][0]["x"] = 5;
    root["bones"][0]["rotation"] = 90;
    Json::Value hand;
    hand["name"] = "hand";
    hand["parent"] = "arm";
    hand["x"] = 24;
    hand["scaleX"] = 2;
    root["bones"].append(hand);
    Json::Value tipEntry = hand; // placed through the arm, but keeps its own matrix
    tipEntry["name"] = "tip";
    tipEntry["transform"] = "onlyTranslation";
    root["bones"].append(tipEntry);
    TinySkeleton tiny(ToText(root));
    ASSERT_NE(tiny.setup, nullptr) << tiny.error;
    Rig::Skeleton skeleton(tiny.setup);
    skeleton.UpdateWorldTransform();

    const Rig::Bone& arm = *skeleton.FindBone("arm");
    EXPECT_NEAR(arm.worldX, 5 - 20, 1e-4);
    EXPECT_NEAR(arm.worldY, 10, 1e-4);
    // Two turns of 90 degrees add up to a half turn, which may come out as 180 or -180, so only
    // the size is compared.
    EXPECT_NEAR(std::fabs(arm.WorldRotation()), 180, 1e-3);
    const Rig::Bone& handBone = *skeleton.FindBone("hand");
    // The arm now points along negative x, so 24 along it lands at -15 - 24 = -39 with y
    // unchanged. The hand's scaleX of 2 stretches only its x axis, giving a = -2 and d = -1.
    EXPECT_NEAR(handBone.worldX, -15 - 24, 1e-4);
    EXPECT_NEAR(handBone.worldY, 10, 1e-4);
    EXPECT_NEAR(handBone.a, -2, 1e-5);
    EXPECT_NEAR(handBone.c, 0, 1e-5);
    EXPECT_NEAR(handBone.d, -1, 1e-5);
    const Rig::Bone& tip = *skeleton.FindBone("tip");
    // The values run a, b, c, d, worldX, worldY. The position equals the hand's, but the matrix
    // holds just the bone's own scale of 2 by 1, without the half turn from above.
    ExpectPairs(&tip.a, {2, 0, 0, 1, -39, 10}, 1e-4f, "only-translation bone");
}

TEST(SkeletonReader, SetupMeshWorldVerticesMatchForPlainAndWeightedMeshes)
{
    TinySkeleton tiny;
    ASSERT_NE(tiny.setup, nullptr) << tiny.error;
    Rig::Skeleton skeleton(tiny.setup);
    skeleton.UpdateWorldTransform();
    const Rig::Bone& arm = *skeleton.FindBone("arm");
    // This is a quarter turn at (10, 20), so a mesh point (x, y) on the arm lands at (10 - y, 20 +
    // x). For example (24, -4) becomes (14, 44), the third vertex expected below.
    ExpectPairs(&arm.a, {0, -1, 1, 0, 10, 20}, 1e-6f, "arm world");

    const std::vector<float> expected = {6, 20, 14, 20, 14, 44, 6, 44};
    // The returned vector is a temporary, but it lives until the whole call ends, so its data
    // stays valid during the comparison.
    ExpectPairs(SetupMeshWorld(tiny.setup).data(), expected, 1e-4f, "plain mesh");
    TinySkeleton weighted(ToText(WeightedForm()));
    ASSERT_NE(weighted.setup, nullptr) << weighted.error;
    ExpectPairs(SetupMeshWorld(weighted.setup).data(), expected, 1e-4f, "weighted mesh");
}

TEST(SkeletonReader, LaterExportFormLoadsTheSameData)
{
    TinySkeleton later(ToText(LaterForm()));
    ASSERT_NE(later.setup, nullptr) << later.error;
    // An array of skins must still give both skins, with the one named default found as the
    // default skin.
    ASSERT_EQ(later.setup->Skins().size(), 2u);
    EXPECT_EQ(later.setup->DefaultSkin()->Name(), "default");
    const Rig::RegionAttachment* glow = Region(*later.setup, "highlight", "body", "body");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->Name(), "body-hl");
}

TEST(SkeletonReader, ScaleAppliesToLengthsAndPositionsOnly)
{
    TinySkeleton tiny;
    // TinySkeleton reads at scale 1, so only its atlas is used here and a second reader takes the
    // scale, set before the text is read.
    Rig::SkeletonReader reader(tiny.atlas);
    reader.SetScale(0.01f);
    auto setup = reader.ReadText(ReadWholeFile(TinyPath("tiny.json")));
    ASSERT_NE(setup, nullptr) << reader.Error();
    EXPECT_FLOAT_EQ(setup->FindBone("arm")->x, 0.1f);
    EXPECT_FLOAT_EQ(setup->FindBone("arm")->rotation, 90.0f);
    const Rig::RegionAttachment* body = Region(*setup, "default", "body", "body");
    // Index 3 is the y of the top left corner, 32 * 0.01 = 0.32. Angles and uvs are not lengths
    // and must come out unscaled.
    EXPECT_NEAR(body->Offsets()[3], 0.32f, 1e-6);
    EXPECT_FLOAT_EQ(body->Uvs()[1], 1.0f);
}

TEST(SkeletonReader, BonesThatDropTheParentsRotationOrScale)
{
    // The arm as parent (turned, scaled or mirrored), a child bone 10 along it in each mode.
    struct Case
    {
        const char* mode;
        float parentRotation, parentScaleX, parentScaleY, childRotation;
        std::vector<float> matrix; // a, b, c, d
    };
    const float cos30 = std::sqrt(3.0f) / 2;
    // The first mode keeps the parent's size but drops its turn and mirroring, so a parent scaled
    // by 2 gives a plain 2 by 2 matrix. The second keeps turn and mirroring but drops size: under
    // scale -2, 2 the child's 30 degree matrix only has its first row negated.
    for (const Case& c : {Case{"noRotationOrReflection", 90, 2, 2, 0, {2, 0, 0, 2}},
                          Case{"noRotationOrReflection", 0, -1, 1, 30, {cos30, -0.5f, 0.5f, cos30}},
                          Case{"noScale", 90, 2, 2, 0, {0, -1, 1, 0}},
                          Case{"noScale", 0, -2, 2, 30, {-cos30, 0.5f, 0.5f, cos30}}})
    {
        Json::Value root = TinyJson();
        root["bones"][1]["rotation"] = c.parentRotation;
        root["bones"][1]["scaleX"] = c.parentScaleX;
        root["bones"][1]["scaleY"] = c.parentScaleY;
        Json::Value child;
        child["name"] = "foot";
        child["parent"] = "arm";
        child["x"] = 10;
        child["rotation"] = c.childRotation;
        child["transform"] = c.mode;
        root["bones"].append(child);
        TinySkeleton tiny(ToText(root));
        ASSERT_NE(tiny.setup, nullptr) << tiny.error;
        Rig::Skeleton skeleton(tiny.setup);
        skeleton.UpdateWorldTransform();
        const Rig::Bone& foot = *skeleton.FindBone("foot");
        const Rig::Bone& arm = *skeleton.FindBone("arm");
        const std::string label = std::string(c.mode) + " under a parent turned " + std::to_string(c.parentRotation);
        ExpectPairs(&foot.a, c.matrix, 1e-5f, label.c_str());
        // The position always goes through the parent's whole matrix.
        EXPECT_NEAR(foot.worldX, arm.worldX + arm.a * 10, 1e-4) << label;
        // The child lies at local (10, 0), so only the parent's x axis, a and c, moves it. In the
        // first case c is 2, which puts the foot 20 above the arm although its own matrix shows no
        // turn.
        EXPECT_NEAR(foot.worldY, arm.worldY + arm.c * 10, 1e-4) << label;
    }
}

TEST(SkeletonReader, MalformedSkeletonsYieldNoDataAndAReason)
{
    using Edit = std::function<void(Json::Value&)>;
    // Each edit breaks one thing in an otherwise good skeleton, so a refusal can only come from
    // that change. The mesh has four vertices, which makes index 4 the first one past the end, and
    // 1e39 fits a double but not a float.
    const std::vector<std::pair<std::string, Edit>> cases = {
        {"triangle index past the vertices", [](Json::Value& r) { r["skins"]["default"]["arm"]["arm"]["triangles"][2] = 4; }},
        {"odd uv count", [](Json::Value& r) { r["skins"]["default"]["arm"]["arm"]["uvs"].append(0); }},
        {"weighted array not consumed", [](Json::Value& r) { r["skins"]["default"]["arm"]["arm"]["vertices"].append(1); }},
        {"six-digit colour", [](Json::Value& r) { r["slots"][1]["color"] = "80FF80"; }},
        {"unknown parent", [](Json::Value& r) { r["bones"][1]["parent"] = "nobody"; }},
        {"unknown slot bone", [](Json::Value& r) { r["slots"][0]["bone"] = "nobody"; }},
        {"missing region", [](Json::Value& r) { r["skins"]["default"]["body"]["body"]["path"] = "nowhere"; }},
        {"decreasing key times", [](Json::Value& r) { r["animations"]["idle"]["bones"]["arm"]["rotate"][2]["time"] = 0.1; }},
        {"unknown timeline", [](Json::Value& r) { r["animations"]["idle"]["bones"]["arm"]["wobble"] = Json::arrayValue; }},
        {"deform keys", [](Json::Value& r) { r["animations"]["idle"]["deform"]["x"] = 1; }},
        {"ik constraint", [](Json::Value& r) { r["ik"].append(Json::Value(Json::objectValue)); }},
        {"wrong-typed number", [](Json::Value& r) { r["bones"][1]["x"] = "ten"; }},
        {"unsupported transform mode", [](Json::Value& r) { r["bones"][1]["transform"] = "noScaleOrReflection"; }},
        {"two-colour key without its light colour",
         [](Json::Value& r) { r["animations"]["idle"]["slots"]["arm"]["twoColor"][0]["dark"] = "FF0000"; }},
        {"clipping attachment", [](Json::Value& r) { r["skins"]["default"]["body"]["body"]["type"] = "clipping"; }},
        {"later version", [](Json::Value& r) { r["skeleton"]["spine"] = "4.0.31"; }},
        {"skins of the wrong type", [](Json::Value& r) { r["skins"] = 3; }},
        {"bones not an array", [](Json::Value& r) { r["bones"] = "root"; }},
        {"uv beyond float range", [](Json::Value& r) { r["skins"]["default"]["arm"]["arm"]["uvs"][0] = 1e39; }},
        {"curve value beyond float range",
         [](Json::Value& r) { r["animations"]["idle"]["bones"]["arm"]["rotate"][1]["curve"][1] = 1e39; }},
    };
    for (const auto& [label, edit] : cases)
    {
        // Parsed anew for each case, so that no edit carries over into the next.
        Json::Value root = TinyJson();
        edit(root);
        TinySkeleton tiny(ToText(root));
        EXPECT_EQ(tiny.setup, nullptr) << label;
        EXPECT_FALSE(tiny.error.empty()) << label;
    }
    // Text that is empty, cut off or has an array at the top must be turned down too; only the
    // missing setup is checked here.
    for (const std::string text : {"", "{ \"bones\": [", "[1, 2]"})
    {
        TinySkeleton tiny(text);
        EXPECT_EQ(tiny.setup, nullptr) << text;
    }
}
