#include "game/SeaLevelStart.h"

#include "data/JsonFile.h"
#include "level/LevelHarness.h"

#include <gtest/gtest.h>

void StartSeaLevel(LevelHarness& harness, bool editor)
{
    Json::Value shipped;
    ASSERT_TRUE(JsonFile::Load("Assets/Settings/Settings.json", shipped, "SeaLevelStart", "StartSeaLevel"));
    harness.mSettings["ResWidth"] = 960;
    harness.mSettings["ResHeight"] = 540;
    harness.mSettings["NoEditor"] = !editor;
    for (const std::string& key : harness.mSettings.getMemberNames())
        shipped["Settings"][key] = harness.mSettings[key];
    harness.mSettings = shipped["Settings"];
    Json::Value list;
    ASSERT_TRUE(JsonFile::Load("Assets/Levels/Levels.json", list, "SeaLevelStart", "StartSeaLevel"));
    int index = -1;
    for (Json::ArrayIndex i = 0; i < list["Levels"].size(); ++i)
        if (list["Levels"][i]["Objects"].asString().find("Lvl01.json") != std::string::npos)
            index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    list["FirstLevel"] = index;
    ASSERT_TRUE(JsonFile::Save("Assets/Levels/Levels.json", list, "SeaLevelStart", "StartSeaLevel"));
    ASSERT_TRUE(harness.Start());
}

