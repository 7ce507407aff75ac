/*
 * Flips the active state of one named object on a timer and logs the result, which needs this
 * script to sit on another object that keeps updating.
 */
#include "game/levels/checkingActivate.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "game/levels/LevelLinks.h"

DORVEL_REGISTER_COMPONENT(checkingActivate, Script)

namespace
{
    constexpr float TogglePeriod = 2.0f;
}

void checkingActivate::OnAwake() { mCheckTarget = LevelLinks::Find("checkTarget", "checkingActivate"); }

void checkingActivate::Update()
{
    mToggleTimer += DeltaTime;
    // Without a target the timer just runs on and nothing is toggled.
    if (mToggleTimer <= TogglePeriod || !mCheckTarget)
        return;
    if (mCheckTarget->mActive)
        mCheckTarget->Deactivate();
    else
        mCheckTarget->Activate();
    // Reads the flag back after the call, so the log shows the state the engine really ended up
    // in.
    Log::Line(std::string("mActive: ") + (mCheckTarget->mActive ? "1" : "0"));
    mToggleTimer = 0.0f;
}

// Written with no keys, so that a saved test level keeps its probe.
void checkingActivate::ToJson(Json::Value& componentMap) const { componentMap["checkingActivate"] = Json::Value(); }

void checkingActivate::FromJson(const Json::Value&) {}
