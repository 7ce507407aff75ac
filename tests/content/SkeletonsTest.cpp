// Every skeleton the game's scripts play loads in our runtime from the shipped files and
// carries the animations, skins and bones the scripts ask for by name, spelled exactly.
#include "graphics/SpineSource.h"
#include "graphics/spine/PageTextureHooks.h"
#include "graphics/spine/SkeletonSetup.h"
#include "level/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
    // One row of the table below. An empty list means its loop in the test runs zero times, so for
    // that row nothing of that kind is checked.
    struct Required
    {
        // Base name shared by the .atlas and the .json file, and the label put on the row's
        // failures.
        std::string source;
        // Names must repeat the shipped data letter for letter, odd spellings included, such as
        // "Flame Atack" here or "eslabon 4", with its space, among the bones.
        std::vector<std::string> animations;
        std::vector<std::string> skins;
        std::vector<std::string> bones;
    };

    const std::vector<std::string> HullMoves = {"idle", "up", "down", "dash_anticip", "dash"};
    const std::vector<std::string> Broken = {"broken1", "broken2"};
    const std::vector<std::string> StationSkins = {"normal", "highlight"};
    const std::vector<std::string> BossMoves = {"Idle", "Flame Atack", "Flame Atack Anticipation", "Growl", "Death"};
    const std::vector<std::string> FlameMoves = {"static", "extend", "shoot", "retract"};

    // Takes the first list by value, so the shared list it is called with stays unchanged: the
    // five HullMoves plus "shootFlamethrower" give six names, while HullMoves keeps five.
    std::vector<std::string> With(std::vector<std::string> names, const std::vector<std::string>& more)
    {
        names.insert(names.end(), more.begin(), more.end());
        return names;
    }

    // Copies the lists above while the program's globals are set up, which happens in order of
    // definition within a file, so those lists must stay above this table.
    const Required Skeletons[] = {
        {"Explosionred", {"animation"}, {}, {}},
        {"BackOfShip", HullMoves, Broken, {}},
        {"MidOfShip", HullMoves, {}, {}},
        {"FrontOfShip", With(HullMoves, {"shootFlamethrower"}), Broken, {}},
        {"JawsBackShip", With(HullMoves, {"shootFlamethrower"}), Broken, {}},
        {"RearSailsShip", HullMoves, Broken, {}},
        {"HelixesShip", {"idle"}, Broken, {}},
        {"StationCannon", {"idle", "shooting"}, StationSkins, {}},
        {"StationEngine", {"idle"}, StationSkins, {}},
        {"StationReload", {"idle", "Reload"}, StationSkins, {}},
        {"StationRudder", {"idle"}, StationSkins, {}},
        {"StationWheel", {"idle"}, StationSkins, {}},
        {"StationDash", {"idle", "Red", "Orange", "Yellow", "Green"}, StationSkins, {}},
        {"StationFlamethrower", {"idle"}, StationSkins, {}},
        {"FlameBarrel", FlameMoves, {}, {"nozzle"}},
        {"FlameHeat", FlameMoves, {}, {}},
        {"Auspoa", {"idle", "flame"}, {}, {}},
        {"Grunt", {"walking Cycle", "Landing", "flying_Idle", "First atack", "Dead While Flying", "Dead Walk"}, {}, {}},
        {"Bomber", {"Walk", "Idle", "Attack", "Attack Inside Boat", "Death"}, {}, {}},
        {"Kamikaze", {"flight", "attack anticipation"}, {}, {"eslabon1", "eslabon2", "eslabon3", "eslabon 4", "eslabon5", "eslabon6"}},
        {"Archer", {"Attack", "Idle", "Death", "Death Loop"}, {}, {}},
        {"ScaredGrunt", {"Idle", "Growl", "Death"}, {}, {}},
        {"BombBlast", {"animation"}, {}, {}},
        {"Mine", {"idle"}, {}, {}},
        {"MineBalloon", {"idle"}, {}, {}},
        {"PowerUp", {"idle"}, {}, {}},
        {"BossHead", BossMoves, {}, {}},
        {"BossSegment", BossMoves, {}, {}},
        {"BossSegmentEnd", BossMoves, {}, {}},
        {"BossCharge", {"Carga"}, {}, {}},
        {"BossGrowl", {"animation"}, {}, {}},
        {"BossFire", {"animation"}, {}, {}},
        {"BossExplosion", {"animation"}, {}, {}},
        {"King", {"idle", "talk"}, {}, {}},
        {"Dwarf", {"idle", "talk"}, {}, {}},
        {"CityNPC", {"idle", "talk"}, {}, {}},
        {"ShopKeeper", {"idle", "talk"}, {}, {}},
        {"Mecanica", {"idle", "talk"}, {}, {}},
        {"Bocata", {"appear"}, {}, {}},
        {"HangarMid", {"OpenMainDoor"}, {}, {}},
        {"HangarFront", {"OpenMainDoor"}, {}, {}},
        {"Lever", {"OpenDoor"}, {}, {}},
    };

    // Counts pages and checks their images exist, without a GL context.
    class PageCheck : public Rig::PageTextureHooks
    {
    public:
        void* CreatePageTexture(Rig::AtlasPage&, const std::string& imagePath) override
        {
            // Adds 1 when the image is absent and 0 when it exists.
            missing += !std::filesystem::exists(imagePath);
            ++pages;
            return this;
        }
        // Creating a page allocated nothing, so there is nothing to release.
        void DisposePageTexture(Rig::AtlasPage&) override {}
        int pages = 0;
        int missing = 0;
    };
}

// One test walks the whole table, so a new row is covered without further code.
TEST(ShippedSkeletons, LoadWithEveryNameTheScriptsPlay)
{
    const std::string folder = std::string(DORVEL_SOURCE_DIR) + "/Assets/SpineAtlas/";
    for (const Required& required : Skeletons)
    {
        SCOPED_TRACE(required.source);
        // A fresh capture for each row, made before the load, so a line is reported under the
        // skeleton being loaded.
        LogCapture log;
        // Declared before the source that receives its address, so it is destroyed after it and
        // the pointer stays valid throughout.
        PageCheck pages;
        const SpineSource source(folder + required.source + ".atlas", folder + required.source + ".json", &pages);
        // Fatal, since the bone check below dereferences this pointer. It ends the whole test, so
        // the rows after a failed load are not tried; the other checks let the loop go on.
        ASSERT_NE(source.GetSkeletonData(), nullptr);
        // Without this, an atlas that asked for no page at all would pass the next check with zero
        // missing.
        EXPECT_GT(pages.pages, 0);
        EXPECT_EQ(pages.missing, 0);
        for (const std::string& animation : required.animations)
            EXPECT_TRUE(source.HasAnimation(animation)) << "animation \"" << animation << "\"";
        for (const std::string& skin : required.skins)
            EXPECT_TRUE(source.HasSkin(skin)) << "skin \"" << skin << "\"";
        for (const std::string& bone : required.bones)
            EXPECT_NE(source.GetSkeletonData()->FindBone(bone), nullptr) << "bone \"" << bone << "\"";
        for (const std::string& line : log.Lines())
            ADD_FAILURE() << "log line: " << line;
    }
}
