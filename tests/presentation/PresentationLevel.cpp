/*
 * Prepares a run by editing its data before the harness starts: the shipped settings are merged
 * with the test's, and the level list is saved with the wanted level as the first. Objects are
 * then looked up by name in the running level. Screenshots are written only when the environment
 * names a folder.
 */
#include "presentation/PresentationLevel.h"

#include "core/Manager.h"
#include "data/JsonFile.h"

#include <cstdlib>

bool PresentationLevel::Start(LevelHarness& harness, const std::string& objectsFile, glm::ivec2 window)
{
    Json::Value shipped;
    if (!JsonFile::Load("Assets/Settings/Settings.json", shipped, "PresentationLevel", "Start"))
        return false;
    harness.mSettings["ResWidth"] = window.x;
    harness.mSettings["ResHeight"] = window.y;
    harness.mSettings["NoEditor"] = true;
    // The harness's values win over the shipped ones. Window size and NoEditor were set just
    // above, so they also replace what the test had chosen.
    for (const std::string& key : harness.mSettings.getMemberNames())
        shipped["Settings"][key] = harness.mSettings[key];
    harness.mSettings = shipped["Settings"];
    Json::Value list;
    if (!JsonFile::Load("Assets/Levels/Levels.json", list, "PresentationLevel", "Start"))
        return false;
    int index = -1;
    // Matches any part of the path, and the last match counts. Without a match the list is not
    // saved.
    for (Json::ArrayIndex i = 0; i < list["Levels"].size(); ++i)
        if (list["Levels"][i]["Objects"].asString().find(objectsFile) != std::string::npos)
            index = static_cast<int>(i);
    if (index < 0)
        return false;
    list["FirstLevel"] = index;
    return JsonFile::Save("Assets/Levels/Levels.json", list, "PresentationLevel", "Start") && harness.Start();
}

GameObject* PresentationLevel::Object(const char* name)
{
    return Manager::FindObject(name);
}

bool PresentationLevel::TakesShots() { return std::getenv("DORVEL_SCREENSHOTS") != nullptr; }

void PresentationLevel::Shot(const LevelHarness& harness, const std::string& name)
{
    if (const char* folder = std::getenv("DORVEL_SCREENSHOTS"))
        harness.SaveScreenshot(std::string(folder) + "/" + name + ".png");
}
