/*
 * Drives MainLoop pass by pass with fake levels, services and a fake clock, and checks the order
 * of calls and the global state it changes. Levels, services and hooks write to one journal, and
 * time moves only by the ticks a fake level adds in Init or Update. The tests show a restart
 * spread over two passes: the level is freed at the end of one and initialised at the start of the
 * next. A level switch is completed at the end of a single pass.
 */
#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/MainLoop.h"
#include "core/Manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
    // Everything the fakes do goes into one journal, so tests can check the exact order.
    struct Journal
    {
        std::vector<std::string> calls;
        uint64_t now = 0;
        // DeltaTime as each Update found it, which is the frame time measured by the pass before.
        std::vector<float> deltaSeenByUpdate;
        void Add(const std::string& call) { calls.push_back(call); }
    };

    // A level that records its calls and lets a test act inside a pass.
    class FakeLevel : public GameState
    {
    public:
        FakeLevel(Journal& journal, std::string name) : mJournal(journal), mName(std::move(name)) {}
        // Journals the deletion, so a test can see when the loop deletes a level and that it does
        // so once.
        ~FakeLevel() override { mJournal.Add(mName + ".~"); }

        void Load() override { mJournal.Add(mName + ".Load"); }
        void Init() override
        {
            mJournal.Add(mName + ".Init");
            mJournal.now += initTicks;
        }
        void HandleInput() override { mJournal.Add(mName + ".HandleInput"); }
        void Update() override
        {
            mJournal.Add(mName + ".Update");
            mJournal.deltaSeenByUpdate.push_back(DeltaTime);
            mJournal.now += updateTicks;
            // Runs after the journal entries of this pass, so an action that looks at
            // deltaSeenByUpdate.size() already counts the current pass.
            if (onUpdate)
                onUpdate();
        }
        void Render() override { mJournal.Add(mName + ".Render"); }

        std::function<void()> onUpdate;
        uint64_t updateTicks = 100000; // 10 ms
        uint64_t initTicks = 0;

    private:
        Journal& mJournal;
        std::string mName;
    };

    // MainLoop works on global variables, so SetUp gives them known values for each test. Several
    // differ on purpose from what a restart or a switch sets, so that the change can be seen:
    // ShipLife is 3 and becomes 12, NextObjectId is 40 and becomes 0.
    class MainLoopTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            Running = true;
            EditorMode = true;
            RestartLevel = false;
            CurrentLevel = NextLevel = 0;
            DeltaTime = 0.0f;
            LevelTime = ShipDistance = 0.0;
            ShipLife = 3.0f;
            ShipLifeThreshold = 2;
            NextObjectId = 40;
            Log::SetSink([this](const std::string& line) { lines.push_back(line); });
            GameHooks::ResetSpawner = [] { sJournal->Add("ResetSpawner"); };
            EditorHooks::ClearSpawnPreviews = [] { sJournal->Add("ClearSpawnPreviews"); };
            sJournal = &journal;
        }
        void TearDown() override
        {
            Log::SetSink(nullptr);
            // Empty functions replace the journaling ones, because sJournal points into this
            // fixture and must not be used after it is gone.
            GameHooks::ResetSpawner = [] {};
            EditorHooks::ClearSpawnPreviews = [] {};
            GameHooks::ShipFrameTravel = [](GameObject&) { return 0.0f; };
            if (World)
                Manager::ClearWorld();
            Running = true;
            EditorMode = true;
        }

        MainLoop::Services Services()
        {
            MainLoop::Services services;
            services.CreateLevel = [this](uint32_t level) -> GameState* {
                journal.Add("Create " + std::to_string(level));
                // Null is how the service says that a level cannot be created.
                if (refuseCreate)
                    return nullptr;
                // The loop takes ownership and deletes the level; created only lets a test compare
                // pointers.
                created = new FakeLevel(journal, "L" + std::to_string(level));
                return created;
            };
            services.FreeLevel = [this] { journal.Add("FreeLevel"); };
            services.UnloadForNextLevel = [this] { journal.Add("Unload"); };
            services.LevelObjectPath = [](uint32_t level) { return "Assets\\Levels\\L" + std::to_string(level) + ".json"; };
            return services;
        }

        // A loop over a first level "L0" whose clock is the journal's; each step is noted.
        MainLoop& Loop()
        {
            first = new FakeLevel(journal, "L0");
            // A sleep would appear as an extra entry in the exact call lists. The functions hold
            // this, which is fine as the fixture owns the loop.
            FrameTimer timer([this] { return journal.now; }, [this](uint32_t ms) { journal.Add("Sleep " + std::to_string(ms)); });
            loop = std::make_unique<MainLoop>(first, Services(), std::move(timer));
            return *loop;
        }

        // Has to stay above loop: members are destroyed in reverse order, and a level deleted
        // along with the loop still writes its "~" entry here.
        Journal journal;
        FakeLevel* first = nullptr;
        FakeLevel* created = nullptr;
        bool refuseCreate = false;
        std::unique_ptr<MainLoop> loop;
        std::vector<std::string> lines;
        static Journal* sJournal; // the hooks are plain function pointers
    };
    Journal* MainLoopTest::sJournal = nullptr;

    using Calls = std::vector<std::string>;
}

TEST_F(MainLoopTest, PassesRunInputUpdateRenderAndUpdatesSeeThePreviousFrameTime)
{
    MainLoop& mainLoop = Loop();
    mainLoop.RunPass();
    mainLoop.RunPass();
    EXPECT_EQ(journal.calls, (Calls{"L0.HandleInput", "L0.Update", "L0.Render", "L0.HandleInput", "L0.Update", "L0.Render"}));
    ASSERT_EQ(journal.deltaSeenByUpdate.size(), 2u);
    EXPECT_EQ(journal.deltaSeenByUpdate[0], 0.0f); // the very first pass
    // The first pass took 100,000 ticks, or 10 ms, which the second Update sees.
    EXPECT_NEAR(journal.deltaSeenByUpdate[1], 0.01f, 1e-6f);
}

TEST_F(MainLoopTest, RunStopsWhenRunningIsCleared)
{
    MainLoop& mainLoop = Loop();
    int passes = 0;
    // The flag is cleared inside the third Update, and Run must not start a fourth pass.
    first->onUpdate = [&] {
        if (++passes == 3)
            Running = false;
    };
    mainLoop.Run();
    EXPECT_EQ(passes, 3);
}

TEST_F(MainLoopTest, LevelClocksAdvanceOnlyInPlayMode)
{
    MainLoop& mainLoop = Loop();
    mainLoop.RunPass();
    EXPECT_EQ(LevelTime, 0.0);

    // The pass in editor mode left LevelTime at 0; the two passes of 10 ms that follow give 0.02.
    EditorMode = false;
    mainLoop.RunPass();
    mainLoop.RunPass();
    EXPECT_NEAR(LevelTime, 0.02, 1e-6);
    EXPECT_EQ(ShipDistance, 0.0); // no World, no "Player"
}

TEST_F(MainLoopTest, ShipDistanceAddsThePlayersTravel)
{
    World = Manager::CreateObject("World", nullptr);
    GameObject* player = World->AddChild("Player");
    // Returns travel only for an object with the name "Player", so the total also proves which
    // object the loop passed in: two passes of 0.5 make 1.0.
    GameHooks::ShipFrameTravel = [](GameObject& object) { return object.mName == "Player" ? 0.5f : 0.0f; };
    MainLoop& mainLoop = Loop();
    EditorMode = false;
    mainLoop.RunPass();
    mainLoop.RunPass();
    EXPECT_DOUBLE_EQ(ShipDistance, 1.0);

    // The player is looked up by name again in each pass, so after the renaming nothing is added.
    player->mName = "Someone";
    mainLoop.RunPass();
    EXPECT_DOUBLE_EQ(ShipDistance, 1.0);

    // The name fits again, but in editor mode the distance stands still.
    EditorMode = true;
    player->mName = "Player";
    mainLoop.RunPass();
    EXPECT_DOUBLE_EQ(ShipDistance, 1.0);
}

TEST_F(MainLoopTest, RestartFreesAtTheEndOfThePassAndInitsAtTheStartOfTheNext)
{
    MainLoop& mainLoop = Loop();
    EditorMode = false;
    first->onUpdate = [&] {
        // The size is 2 only in the second pass, so the restart is asked for once and takes effect
        // in the third.
        if (journal.deltaSeenByUpdate.size() == 2)
            RestartLevel = true;
    };
    mainLoop.RunPass();
    mainLoop.RunPass();
    // Set between the passes, so the values checked below prove that the restart itself clears
    // them, not the end of the pass before.
    LevelTime = 5.0;
    ShipDistance = 7.0;
    first->initTicks = 3000000; // a 300 ms Init counts into its pass, cut to 0.05
    journal.calls.clear();
    mainLoop.RunPass();
    EXPECT_EQ(journal.calls, (Calls{"L0.Init", "ResetSpawner", "ClearSpawnPreviews", "L0.HandleInput", "L0.Update", "L0.Render"}));
    EXPECT_FALSE(RestartLevel);
    EXPECT_EQ(ShipLife, 12.0f);
    EXPECT_EQ(ShipLifeThreshold, 11);
    EXPECT_NEAR(LevelTime, 0.05, 1e-6); // restarted from 0, then this pass
    EXPECT_EQ(DeltaTime, 0.05f);
    EXPECT_EQ(ShipDistance, 0.0);
}

TEST_F(MainLoopTest, RestartPassOrder)
{
    MainLoop& mainLoop = Loop();
    first->onUpdate = [] { RestartLevel = true; };
    mainLoop.RunPass();
    EXPECT_EQ(journal.calls, (Calls{"L0.HandleInput", "L0.Update", "L0.Render", "FreeLevel"}));
    // Without this the second pass would ask for another restart and end with one more FreeLevel.
    first->onUpdate = nullptr;
    journal.calls.clear();
    mainLoop.RunPass();
    EXPECT_EQ(journal.calls, (Calls{"L0.Init", "ResetSpawner", "ClearSpawnPreviews", "L0.HandleInput", "L0.Update", "L0.Render"}));
}

TEST_F(MainLoopTest, LevelSwitchHappensAfterRenderAndSkipsTheTimer)
{
    MainLoop& mainLoop = Loop();
    EditorMode = false;
    mainLoop.RunPass();
    // The pass that switches never ends its frame on the timer, so DeltaTime has to keep this
    // value although the pass took 200 ms.
    const float previousDelta = DeltaTime;
    LevelTime = 3.0;
    ShipDistance = 4.0;
    first->onUpdate = [] { NextLevel = 2; };
    first->updateTicks = 2000000; // a slow pass that the timer never sees
    journal.calls.clear();
    mainLoop.RunPass();

    // The objects are freed and unloaded while the old level still exists, and it is deleted
    // before the new one is created, so the two never live side by side. Load comes before Init.
    EXPECT_EQ(journal.calls, (Calls{"L0.HandleInput", "L0.Update", "L0.Render", "FreeLevel", "Unload", "L0.~",
                                    "Create 2", "L2.Load", "L2.Init"}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "changing lvl from Assets\\Levels\\L0.json to Assets\\Levels\\L2.json");
    EXPECT_EQ(CurrentLevel, 2u);
    EXPECT_EQ(NextObjectId, 0u);
    // The clock stays at 0 because the pass that switched is not added to the new level's time.
    EXPECT_EQ(LevelTime, 0.0);
    EXPECT_EQ(ShipDistance, 0.0);
    EXPECT_EQ(DeltaTime, previousDelta);
    EXPECT_EQ(mainLoop.State(), created);

    journal.calls.clear();
    mainLoop.RunPass();
    // The switch has already run Init, so the next pass starts with the input.
    EXPECT_EQ(journal.calls, (Calls{"L2.HandleInput", "L2.Update", "L2.Render"}));
}

TEST_F(MainLoopTest, RestartInTheSamePassAsASwitchIsDropped)
{
    MainLoop& mainLoop = Loop();
    first->onUpdate = [] {
        // With both flags set the switch wins. The new level has just been initialised, so the
        // restart flag is cleared, and the next pass shows no second Init and no ResetSpawner.
        NextLevel = 1;
        RestartLevel = true;
    };
    mainLoop.RunPass();
    EXPECT_FALSE(RestartLevel);
    journal.calls.clear();
    mainLoop.RunPass();
    EXPECT_EQ(journal.calls, (Calls{"L1.HandleInput", "L1.Update", "L1.Render"}));
}

TEST_F(MainLoopTest, ALevelThatCannotBeCreatedStopsTheLoopCleanly)
{
    MainLoop& mainLoop = Loop();
    refuseCreate = true;
    // By the time creation fails the old level is already deleted, so the loop is left without a
    // state and has to clear Running.
    first->onUpdate = [] { NextLevel = 3; };
    mainLoop.RunPass();
    EXPECT_FALSE(Running);
    EXPECT_EQ(mainLoop.State(), nullptr);
    mainLoop.RunPass(); // nothing to drive: no crash
    EXPECT_EQ(lines.size(), 3u);
}

TEST_F(MainLoopTest, DestroyStateDeletesTheLevelOnce)
{
    MainLoop& mainLoop = Loop();
    // The level is deleted here, and destroying the loop afterwards must not delete it again,
    // hence a single "L0.~".
    mainLoop.DestroyState();
    loop.reset();
    EXPECT_EQ(journal.calls, (Calls{"L0.~"}));
}
