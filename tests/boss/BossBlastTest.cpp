// The dash blast on a boss animation in the shipped level: switched on it draws through the
// explosion program in its own layer and scatters spinning shards; switched off it draws
// plainly again and takes its shards along.
#include "core/GameObject.h"
#include "core/Manager.h"
#include "game/SeaLevelStart.h"
#include "game/enemies/DashDestruction.h"
#include "graphics/GraphicSys.h"
#include "graphics/SpineAnimation.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    int LiveCones()
    {
        std::vector<GameObject*> objects;
        Manager::CollectObjects(objects);
        int cones = 0;
        for (GameObject* object : objects)
            if (object->mArchetype == "Cone" && object->mAlive)
                ++cones;
        return cones;
    }
}

TEST(BossBlast, SwitchedOnItScattersShardsAndSwitchedOffItTakesThemAlong)
{
    LogCapture log;
    LevelHarness harness{LevelHarness::RepositoryData};
    StartShippedLevel(harness, "FinalBoss", false);
    harness.RunFrames(2);
    GameObject* root = Manager::FindObject("FinalBoss");
    GameObject* effect = root ? root->FindChild("Explosion") : nullptr;
    ASSERT_NE(effect, nullptr);
    DashDestruction* blast = effect->GetOrAddComponent<DashDestruction>();
    blast->Initialize();
    blast->OnAwake();
    SpineAnimation* spine = effect->GetComponent<SpineAnimation>();
    EXPECT_EQ(spine->mProgram, nullptr);

    blast->Switch(true);
    EXPECT_TRUE(blast->mActive);
    EXPECT_EQ(spine->mProgram, GraphicSys::mShaders["Explosion"]);
    // One shard each time more than mConeInterval has passed: four or five in a second.
    harness.RunFrames(60);
    EXPECT_GE(LiveCones(), 4);
    EXPECT_LE(LiveCones(), 5);
    EXPECT_GT(blast->mEffectTime, 0.15f);
    EXPECT_LT(blast->mEffectTime, 0.25f);

    blast->Switch(false);
    harness.RunFrames(2);
    EXPECT_FALSE(blast->mActive);
    EXPECT_EQ(spine->mProgram, nullptr);
    EXPECT_EQ(LiveCones(), 0);
    harness.Stop();
    for (const std::string& line : log.Lines())
        if (line.find("TestProbe") == std::string::npos)
            ADD_FAILURE() << "log line: " << line;
}
