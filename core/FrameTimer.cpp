/*
 * Times a pass from StartFrame to EndFrame, sleeps off the remainder when capped, and publishes
 * the length in the global DeltaTime.
 */
#include "core/FrameTimer.h"

#include "core/EngineGlobals.h"
#include "data/Settings.h"

#include <chrono>
#include <thread>

FrameTimer::FrameTimer()
    : FrameTimer(&FrameTimer::SystemTicks,
                 [](uint32_t milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); })
{
}

FrameTimer::FrameTimer(Clock clock, Sleeper sleeper) : mClock(std::move(clock)), mSleeper(std::move(sleeper))
{
}

uint64_t FrameTimer::SystemTicks()
{
    using Ticks = std::chrono::duration<uint64_t, std::ratio<1, 10000000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void FrameTimer::StartFrame()
{
    mStartTick = mClock();
}

float FrameTimer::EndFrame()
{
    const Settings& settings = *Settings::Instance();
    return EndFrame(settings.CapFps, settings.VSync, settings.FPS);
}

float FrameTimer::EndFrame(bool capFps, bool vSync, uint8_t fps)
{
    const uint64_t now = mClock();
    // A clock reading before the start tick counts as zero, because the unsigned subtraction would
    // wrap to a huge length.
    const uint64_t ticks = now > mStartTick ? now - mStartTick : 0;
    float frameTime = static_cast<float>(static_cast<double>(ticks) / TicksPerSecond);

    if (capFps && !vSync && fps > 0)
    {
        const float target = 1.0f / static_cast<float>(fps);
        if (frameTime <= target)
        {
            // The cast drops the fraction: at 60 FPS a 10 ms pass leaves 6.67 ms and sleeps 6.
            mSleeper(static_cast<uint32_t>((target - frameTime) * 1000.0f));
            frameTime = target;
        }
    }

    // The limit applies after the cap too: at 10 FPS the 0.1 s target is stored as 0.05.
    DeltaTime = frameTime > MaxDeltaTime ? MaxDeltaTime : frameTime;
    return DeltaTime;
}
