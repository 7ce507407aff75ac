#pragma once
// Measures each pass of the main loop and paces it. The clock and the sleep are injected so
// the pacing can be tested without real time; the defaults are the steady clock and a
// thread sleep.
//
// With CapFps on and VSync off a short frame sleeps for the rest of 1/FPS (in whole
// milliseconds) and counts as exactly 1/FPS. An FPS of 0 means no cap: the target would be
// infinite. Whatever was measured, no frame counts as more than MaxDeltaTime.
#include <cstdint>
#include <functional>

class FrameTimer
{
public:
    // The current time in ticks of 100 nanoseconds.
    using Clock = std::function<uint64_t()>;
    // Sleeps for the given whole number of milliseconds.
    using Sleeper = std::function<void(uint32_t milliseconds)>;

    static constexpr float MaxDeltaTime = 0.05f;
    static constexpr double TicksPerSecond = 10000000.0;

    FrameTimer();
    FrameTimer(Clock clock, Sleeper sleeper);

    // Notes the start tick of a pass.
    void StartFrame();
    // Stores the length of the pass in DeltaTime, applying the cap of the settings (CapFps,
    // VSync, FPS) and the MaxDeltaTime limit; returns it.
    float EndFrame();
    // The same with the cap given directly.
    float EndFrame(bool capFps, bool vSync, uint8_t fps);

    uint64_t StartTick() const { return mStartTick; }

    // The steady clock in 100-nanosecond ticks.
    static uint64_t SystemTicks();

private:
    Clock mClock;
    Sleeper mSleeper;
    uint64_t mStartTick = 0;
};
