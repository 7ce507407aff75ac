/*
 * Merges the shipped settings with the harness's own, which win, and writes the wanted level's
 * index into Levels.json as FirstLevel before the harness starts. That order matters, since Start
 * comes last and runs on both. A failed load or save, or an unknown level name, ends the function
 * at an ASSERT before Start.
 */
#include "game/SeaLevelStart.h"

#include "data/JsonFile.h"
#include "level/LevelHarness.h"

#include <gtest/gtest.h>

void StartSeaLevel(LevelHarness& harness, bool editor)
{
    StartShippedLevel(harness, "Lvl01", editor);
}

void StartShippedLevel(LevelHarness& harness, const std::string& level, bool editor)
{
    Json::Value shipped;
    ASSERT_TRUE(JsonFile::Load("Assets/Settings/Settings.json", shipped, "SeaLevelStart", "StartShippedLevel"));
    harness.mSettings["ResWidth"] = 960;
    harness.mSettings["ResHeight"] = 540;
    harness.mSettings["NoEditor"] = !editor;
    for (const std::string& key : harness.mSettings.getMemberNames())
        shipped["Settings"][key] = harness.mSettings[key];
    harness.mSettings = shipped["Settings"];
    Json::Value list;
    ASSERT_TRUE(JsonFile::Load("Assets/Levels/Levels.json", list, "SeaLevelStart", "StartShippedLevel"));
    int index = -1;
    for (Json::ArrayIndex i = 0; i < list["Levels"].size(); ++i)
    {
        const std::string objects = list["Levels"][i]["Objects"].asString();
        // Compares the bare file name: "a\\b/Lvl01.json" gives "Lvl01.json". Without a slash, npos
        // + 1 wraps to 0 and the whole string is compared.
        if (objects.substr(objects.find_last_of("\\/") + 1) == level + ".json")
            index = static_cast<int>(i);
    }
    ASSERT_GE(index, 0);
    list["FirstLevel"] = index;
    ASSERT_TRUE(JsonFile::Save("Assets/Levels/Levels.json", list, "SeaLevelStart", "StartShippedLevel"));
    ASSERT_TRUE(harness.Start());
}

