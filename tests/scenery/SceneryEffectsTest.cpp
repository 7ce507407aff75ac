// Splinters and confetti on a small ship level: a burst switches on one whole splinter set
// for its time, never a set with a missing emitter; confetti fires each colour at its period.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "game/GameFixture.h"
#include "game/levels/Confetti.h"
#include "game/levels/WoodParticles.h"
#include "graphics/ParticleSystem.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    // Takes the fields of a default ParticleSystem from its own ToJson, so the emitter has a full
    // set of them without listing any here.
    Json::Value Emitter(const std::string& name)
    {
        Json::Value object = GameFixture::Object(name, {0.0f, 0.0f});
        Json::Value map;
        ParticleSystem().ToJson(map);
        // Emitters start switched off, so one found on later was switched on by the component
        // under test.
        map["ParticleSystem"]["mActive"] = false;
        object["mComponentMap"]["ParticleSystem"] = map["ParticleSystem"];
        return object;
    }

    // The lookup is not checked for null, so asking for the emitter left out of set 3 would crash
    // the test.
    ParticleSystem& Particles(const std::string& name)
    {
        return *Manager::FindObject(name)->GetComponent<ParticleSystem>();
    }

    class SceneryEffects : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            GameFixture::Level level = GameFixture::ShipLevel();
            // Sets 1 and 2 whole, set 3 without its second emitter.
            Json::Value wood = GameFixture::Object("Splinters", {0.0f, 0.0f});
            wood["mComponentMap"]["WoodParticles"]["mWoodTime"] = 0.5f;
            for (int k = 1; k <= 3; ++k)
            {
                Json::Value group = GameFixture::Object("BrokenWood" + std::to_string(k), {0.0f, 0.0f});
                // Emitters are named by set and position, from BrokenWood11 to BrokenWood35, with
                // BrokenWood32 left out.
                for (int j = 1; j <= 5; ++j)
                    if (k != 3 || j != 2)
                        GameFixture::AddChild(group, Emitter("BrokenWood" + std::to_string(k) + std::to_string(j)));
                GameFixture::AddChild(wood, group);
            }
            level.objects.push_back(wood);
            Json::Value party = GameFixture::Object("Party", {0.0f, 0.0f});
            Json::Value& confetti = party["mComponentMap"]["Confetti"];
            // Equal ends leave a random range just one value. A period of 100 seconds keeps these
            // colours quiet for the whole test.
            for (const char* range : {"mRandRed", "mRandGreen", "mRandBlue", "mRandYellow"})
            {
                confetti[range]["x"] = 100.0f;
                confetti[range]["y"] = 100.0f;
            }
            // Red alone gets a short period, so its bursts can be counted.
            confetti["mRandRed"]["x"] = confetti["mRandRed"]["y"] = 0.26f;
            for (const char* colour : {"red", "green", "blue", "yellow"})
                GameFixture::AddChild(party, Emitter(colour));
            level.objects.push_back(party);
            GameFixture::Write(mHarness.Folder(), level);
            ASSERT_TRUE(mHarness.Start());
            mHarness.RunFrames(2);
        }

        LogCapture mLog;
        LevelHarness mHarness{""};
    };
}

TEST_F(SceneryEffects, ABurstLightsOneWholeSetForItsTime)
{
    WoodParticles& wood = *Manager::FindObject("Splinters")->GetComponent<WoodParticles>();
    // Indexed by set number, so entry 0 stays unused.
    int lit[4] = {};
    // Repeated bursts give the incomplete set many chances to be picked by mistake.
    for (int round = 0; round < 30; ++round)
    {
        wood.Burst();
        for (int k = 1; k <= 3; ++k)
        {
            const std::string set = "BrokenWood" + std::to_string(k);
            // The first emitter stands for its set and the others must agree with it. The
            // comparison starts at 3 because set 3 has no second emitter to look up.
            const bool on = Particles(set + "1").mActive;
            for (int j = 3; j <= 5; ++j)
                EXPECT_EQ(Particles(set + std::to_string(j)).mActive, on) << set;
            lit[k] += on ? 1 : 0;
        }
        // Runs past the 0.5 seconds of mWoodTime. At 60 frames a second that is about 30 frames,
        // and 3 more cover the rounding down.
        mHarness.RunFrames(static_cast<int>(0.5f / DeltaTime) + 3);
        for (int k = 1; k <= 3; ++k)
            EXPECT_FALSE(Particles("BrokenWood" + std::to_string(k) + "1").mActive);
    }
    // Which of the two whole sets a burst picks is left open; only the sum has to be above zero.
    EXPECT_GT(lit[1] + lit[2], 0);
    EXPECT_EQ(lit[3], 0);
}

TEST_F(SceneryEffects, ConfettiFiresEachColourAtItsPeriodWhilePlaying)
{
    Confetti& confetti = *Manager::FindObject("Party")->GetComponent<Confetti>();
    mHarness.RunFrames(30);
    EXPECT_FALSE(Particles("red").mActive);   // not playing yet

    // A burst once the delay has run out, then the delay again from the next frame.
    confetti.mPlaying = true;
    // The number of frames that first exceeds the delay. At 60 frames a second 0.26 seconds is
    // 15.6 frames, so the period is 16 and the test runs 64 frames.
    const int period = static_cast<int>(0.26f / DeltaTime) + 1, frames = 4 * period;
    int bursts = 0;
    for (int frame = 0; frame < frames; ++frame)
    {
        ParticleSystem& red = Particles("red");
        // Cleared before each frame, so a set flag afterwards means that red fired in this very
        // frame and no burst is counted twice.
        red.mActive = false;
        mHarness.RunFrames(1);
        bursts += red.mActive ? 1 : 0;
    }
    // One burst for each period. A delay that restarted a frame earlier or later would drift away
    // from the 16-frame rhythm.
    EXPECT_EQ(bursts, 4);
    EXPECT_FALSE(Particles("green").mActive);
}
