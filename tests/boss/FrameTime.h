#pragma once
// Sets the frame's DeltaTime for a scope and puts the old one back.
#include "core/EngineGlobals.h"

struct FrameTime
{
    explicit FrameTime(float seconds) : saved(DeltaTime) { DeltaTime = seconds; }
    ~FrameTime() { DeltaTime = saved; }
    float saved;
};
