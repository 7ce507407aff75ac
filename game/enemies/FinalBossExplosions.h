#pragma once
// One explosion of the boss's death. The death bursts several at once on random pieces of
// the body; each waits its own short moment before it shows and plays, so a burst crackles
// along the body instead of going off as one.
#include "core/Script.h"

class SpineAnimation;

class FinalBossExplosions : public Script
{
    DORVEL_COMPONENT(FinalBossExplosions)

public:
    static constexpr float ShortestDelay = 0.1f;
    static constexpr float DelaySpread = 0.7f;

    void Initialize() override;
    void Update() override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;

    float mDelay = 0.0f;
    bool mStarted = false;

private:
    SpineAnimation* mSpine = nullptr;
};
