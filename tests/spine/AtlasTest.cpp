/*
 * Checks how atlas text turns into pages and regions, with pixel corners and sizes divided by the
 * page size to give texture coordinates. RecordingHooks notes each texture created or disposed of,
 * which lets the tests compare names and order. An atlas calls its hooks again when it is
 * destroyed, so the hooks have to outlive it. Text that cannot be read gives a null atlas and a
 * message, without a single texture being created.
 */
#include "spine/TinySkeleton.h"

#include <gtest/gtest.h>

namespace
{
    // A null region ends only this helper, not the calling test, which goes on to its next check.
    void ExpectUvs(const Rig::AtlasRegion* region, float u, float v, float u2, float v2)
    {
        ASSERT_NE(region, nullptr);
        EXPECT_FLOAT_EQ(region->u, u);
        EXPECT_FLOAT_EQ(region->v, v);
        EXPECT_FLOAT_EQ(region->u2, u2);
        EXPECT_FLOAT_EQ(region->v2, v2);
    }
}

TEST(Atlas, ReadsPagesAndRegionsAndCallsTheHooksOncePerPage)
{
    RecordingHooks hooks;
    std::string error;
    auto atlas = Rig::Atlas::FromFile(TinyPath("tiny.atlas"), &hooks, error);
    ASSERT_NE(atlas, nullptr) << error;
    ASSERT_EQ(atlas->Pages().size(), 2u);
    EXPECT_EQ(atlas->Pages()[0]->width, 64);
    EXPECT_EQ(atlas->Pages()[0]->height, 32);
    EXPECT_EQ(atlas->Pages()[1]->wrap, Rig::PageWrap::XY);
    EXPECT_EQ(hooks.created, (std::vector<std::string>{TinyPath("tiny.png"), TinyPath("tiny2.png")}));
    // The recording hook leaves the address of its own list as the texture handle; the page must
    // hand back that same pointer.
    EXPECT_EQ(atlas->Pages()[0]->rendererObject, &hooks.created);

    ExpectUvs(atlas->FindRegion("body"), 0, 0, 0.5f, 1);
    // On a page of 64 by 32 these coordinates are x 32 to 56 and y 0 to 8. They describe the area
    // on the page, as it lies there after rotation.
    ExpectUvs(atlas->FindRegion("arm"), 0.5f, 0, 0.875f, 0.25f);
    ExpectUvs(atlas->FindRegion("body-glow"), 0.5625f, 0.3125f, 0.875f, 0.9375f);
    ExpectUvs(atlas->FindRegion("spare"), 0, 0, 1, 1);
    EXPECT_TRUE(atlas->FindRegion("arm")->rotate);
    EXPECT_EQ(atlas->FindRegion("spare")->page, atlas->Pages()[1].get());
    EXPECT_EQ(atlas->FindRegion("missing"), nullptr);

    // Destroyed by hand while hooks is still alive, so that the disposals can be read.
    atlas.reset();
    // Disposal reports the bare page names, whereas creation was given the full paths.
    EXPECT_EQ(hooks.disposed, (std::vector<std::string>{"tiny.png", "tiny2.png"}));
}

// The folder keeps its closing separator, so a page name can be appended directly.
TEST(Atlas, PageFolderAcceptsBothSeparators)
{
    EXPECT_EQ(Rig::FolderOf("Assets\\SpineAtlas\\ship.atlas"), "Assets\\SpineAtlas\\");
    EXPECT_EQ(Rig::FolderOf("Assets/SpineAtlas/ship.atlas"), "Assets/SpineAtlas/");
    EXPECT_EQ(Rig::FolderOf("ship.atlas"), "");
}

TEST(Atlas, AcceptsCarriageReturnsAnyKeyOrderAndNoLeadingBlankLine)
{
    RecordingHooks hooks;
    std::string error;
    // The page's size follows another key and the region's size comes before its corner, so
    // nothing may depend on the order of keys.
    const std::string text = "p.png\r\nrepeat: none\r\nsize: 10,20\r\nr\r\n  size: 5, 10\r\n  xy: 5, 10\r\n";
    auto atlas = Rig::Atlas::FromText(text, "dir/", &hooks, error);
    ASSERT_NE(atlas, nullptr) << error;
    // The corner is 5/10 and 10/20, so 0.5 each; the far corner is (5+5)/10 and (10+10)/20, so 1
    // each. Touching the page's edge is allowed.
    ExpectUvs(atlas->FindRegion("r"), 0.5f, 0.5f, 1, 1);
    // The text gives no original size, so the region's own width is used.
    EXPECT_EQ(atlas->FindRegion("r")->originalWidth, 5);
    EXPECT_EQ(hooks.created, (std::vector<std::string>{"dir/p.png"}));
}

TEST(Atlas, MalformedTextYieldsNoAtlasAndNoTextures)
{
    // A valid page of 16 by 16, so the cases built on it can fail only through their region lines.
    const std::string page = "\np.png\nsize: 16,16\n";
    // The edge cases overstep by one pixel: 10 + 7 is 17 on a page of 16. The rotated region is 7
    // wide, but on the page that runs downwards, from y 10 to 17. For the largest int, corner plus
    // size would overflow, so the bounds check must not rely on that sum.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"zero page size", "\np.png\nsize: 0,0\nr\n  xy: 0, 0\n  size: 1, 1\n"},
        {"missing page size", "\np.png\nr\n  xy: 0, 0\n  size: 1, 1\n"},
        {"region keys before any page", "\n  xy: 0, 0\n"},
        {"bad number", page + "r\n  xy: 0, zero\n  size: 1, 1\n"},
        {"bad rotate", page + "r\n  rotate: 45\n  xy: 0, 0\n  size: 1, 1\n"},
        {"region without size", page + "r\n  xy: 0, 0\n"},
        {"later format", page + "r\n  bounds: 0, 0, 1, 1\n"},
        {"corner past the largest int", page + "r\n  xy: 0, 2147483647\n  size: 1, 1\n"},
        {"region past the page's edge", page + "r\n  xy: 10, 0\n  size: 7, 1\n"},
        {"rotated footprint past the edge", page + "r\n  rotate: true\n  xy: 0, 10\n  size: 7, 1\n"},
        {"negative corner", page + "r\n  xy: -1, 0\n  size: 1, 1\n"},
        {"negative size", page + "r\n  xy: 4, 4\n  size: -2, 1\n"},
        {"empty", ""},
    };
    // Hooks and error are new for each case, so a message left by one cannot satisfy the next.
    for (const auto& [label, text] : cases)
    {
        RecordingHooks hooks;
        std::string error;
        EXPECT_EQ(Rig::Atlas::FromText(text, "", &hooks, error), nullptr) << label;
        EXPECT_FALSE(error.empty()) << label;
        // Most of these texts begin with a good page, so textures may be created only once the
        // whole text has been accepted.
        EXPECT_TRUE(hooks.created.empty()) << label;
    }
}

TEST(Atlas, MissingFileIsAnError)
{
    std::string error;
    EXPECT_EQ(Rig::Atlas::FromFile(TinyPath("absent.atlas"), nullptr, error), nullptr);
    // The message has to name the file that could not be read.
    EXPECT_NE(error.find("absent.atlas"), std::string::npos);
}
