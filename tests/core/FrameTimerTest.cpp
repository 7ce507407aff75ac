/*
 * Checks the frame times and sleeps of FrameTimer with a clock moved by hand and a sleep that only
 * records its argument, so the pacing tests take no real time. A frame is StartFrame, a move of
 * the clock and EndFrame, which returns the frame time and leaves the same value in DeltaTime. The
 * last test alone reads the system clock.
 */
#include "core/EngineGlobals.h"
#include "core/FrameTimer.h"
#include "data/Settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace
{
    // A clock that stands still until the test moves it, and a sleep that only records.
    struct FakeTime
    {
        // Starts above zero so that a test can turn the clock back by 500 without wrapping the
        // unsigned value.
        uint64_t now = 1000;
        std::vector<uint32_t> sleeps;

        FrameTimer Timer()
        {
            // Both functions hold this, so the FakeTime has to outlive the timer and stay where it
            // is.
            return FrameTimer([this] { return now; }, [this](uint32_t ms) { sleeps.push_back(ms); });
        }
        // One millisecond is 10,000 ticks of 100 ns, so 5 ms move the clock by 50,000.
        void AdvanceMs(double ms) { now += static_cast<uint64_t>(ms * 10000.0); }
    };
}

TEST(FrameTimer, PacingCases)
{
    struct Case
    {
        const char* what;
        bool capFps;
        bool vSync;
        uint8_t fps;
        double frameMs;
        float expected;
        std::vector<uint32_t> sleeps;
    };
    // At 60 FPS the target is 16.67 ms; after 5 ms the remaining 11.67 are cut to a sleep of 11.
    // The fake clock stands still during the sleep, so the expected 1/60 is the target itself. A
    // frame of exactly the target still calls the sleep, with 0, hence {0} and not {}.
    const Case cases[] = {
        {"short capped frame sleeps the rest", true, false, 60, 5.0, 1.0f / 60.0f, {11}},
        {"long capped frame keeps its time", true, false, 60, 30.0, 0.030f, {}},
        {"exactly the target sleeps nothing", true, false, 50, 20.0, 0.020f, {0}},
        {"no cap measures", false, false, 60, 5.0, 0.005f, {}},
        {"vsync paces instead of sleeping", true, true, 60, 5.0, 0.005f, {}},
        {"FPS 0 means no cap", true, false, 0, 5.0, 0.005f, {}},
        {"long frames are cut to 0.05", false, false, 60, 200.0, 0.05f, {}},
        {"capped long frames too", true, false, 10, 200.0, 0.05f, {}},
        {"a target above 0.05 is cut as well", true, false, 10, 5.0, 0.05f, {95}},
    };
    for (const Case& c : cases)
    {
        FakeTime time;
        FrameTimer timer = time.Timer();
        timer.StartFrame();
        time.AdvanceMs(c.frameMs);
        const float result = timer.EndFrame(c.capFps, c.vSync, c.fps);
        EXPECT_NEAR(result, c.expected, 1e-6f) << c.what;
        EXPECT_EQ(DeltaTime, result) << c.what;
        EXPECT_EQ(time.sleeps, c.sleeps) << c.what;
    }
}

TEST(FrameTimer, ReadsTheCapFromTheSettings)
{
    Settings& settings = *Settings::Instance();
    const Settings saved = settings;
    settings.CapFps = true;
    settings.VSync = false;
    settings.FPS = 30;

    FakeTime time;
    FrameTimer timer = time.Timer();
    timer.StartFrame();
    time.AdvanceMs(10.0);
    EXPECT_NEAR(timer.EndFrame(), 1.0f / 30.0f, 1e-6f);
    ASSERT_EQ(time.sleeps.size(), 1u);
    // 33.33 ms less the 10 used leave 23.33, cut to whole milliseconds.
    EXPECT_EQ(time.sleeps[0], 23u);
    settings = saved;
}

TEST(FrameTimer, ClockGoingBackwardsCountsAsZero)
{
    FakeTime time;
    FrameTimer timer = time.Timer();
    timer.StartFrame();
    // The end now lies before the start, where a plain unsigned difference would be a huge number.
    time.now -= 500;
    EXPECT_EQ(timer.EndFrame(false, false, 60), 0.0f);
}

TEST(FrameTimer, SystemTicksAreHundredNanoseconds)
{
    // A sleep lasts at least as long as asked, so 20 ms are at least 200,000 ticks; a clock
    // counting in microseconds or milliseconds would fall short of that.
    const uint64_t first = FrameTimer::SystemTicks();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const uint64_t second = FrameTimer::SystemTicks();
    EXPECT_GE(second - first, 200000u);
    EXPECT_LT(second - first, 100000000u); // and well under ten seconds
}
