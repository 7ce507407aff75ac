#pragma once
// A script for the fixture levels: it counts its updates (in all and per object name) and
// walks its object one unit to the right per update, so a test sees that objects run,
// which of them run, and where a restart puts them back. It can also ask for a restart
// from inside a pass, as the game's scripts do.
#include "core/Script.h"

#include <map>
#include <string>

class TestProbe : public Script
{
    DORVEL_COMPONENT(TestProbe)

    TestProbe() { ++sAlive; }
    ~TestProbe() override { --sAlive; }
    void Initialize() override {}
    void Update() override;
    void OnAwake() override { ++sAwakes; }
    void OnCollisionStarted(const EventSystem::CollisionEvent*) override { ++sCollisionsStarted; }

    // Clears the counters (not sAlive, which follows the live probes).
    static void Reset();

    static inline int sAlive = 0;
    static inline int sUpdates = 0;
    static inline int sAwakes = 0;
    static inline int sCollisionsStarted = 0;
    static inline bool sRequestRestart = false;
    static inline std::map<std::string, int> sUpdatesByName;
};
