// The boss level in play: after the opening moment the boss rises on its entrance path and
// its body trails the head along the track, without a log line.
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonFile.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
    glm::vec3 WorldAt(const char* name)
    {
        GameObject* object = Manager::FindObject(name);
        Transform2D* transform = object ? object->GetComponent<Transform2D>() : nullptr;
        return transform ? transform->mWorldTransform.mPosition : glm::vec3(0.0f);
    }
}

TEST(BossLevel, TheBodyTrailsTheHeadOnTheEntrance)
{
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    // The shipped settings, with the harness's small window and play mode over them.
    Json::Value shipped;
    ASSERT_TRUE(JsonFile::Load("Assets/Settings/Settings.json", shipped, "BossLevelTest", "Start"));
    for (const std::string& key : harness.mSettings.getMemberNames())
        shipped["Settings"][key] = harness.mSettings[key];
    harness.mSettings = shipped["Settings"];
    Json::Value list;
    ASSERT_TRUE(JsonFile::Load("Assets/Levels/Levels.json", list, "BossLevelTest", "Start"));
    list["FirstLevel"] = 6;
    ASSERT_TRUE(JsonFile::Save("Assets/Levels/Levels.json", list, "BossLevelTest", "Start"));
    ASSERT_TRUE(harness.Start());
    harness.RunFrames(200);
    const glm::vec3 head = WorldAt("Head");
    const glm::vec3 first = WorldAt("Segment1");
    const glm::vec3 tail = WorldAt("SegmentEnd");
    // On screen, with the body spread out behind the head rather than bunched on it.
    EXPECT_LT(head.x, 12.0f);
    EXPECT_GT(glm::length(head - first), 0.5f);
    EXPECT_GT(glm::length(head - tail), 5.0f);
    if (const char* folder = std::getenv("DORVEL_SCREENSHOTS"))
        harness.SaveScreenshot(std::string(folder) + "/boss-entrance.png");
    harness.Stop();
    for (const std::string& line : log.Lines())
        if (line.find("TestProbe") == std::string::npos)   // the harness's own probe
            ADD_FAILURE() << "log line: " << line;
}
