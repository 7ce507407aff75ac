#pragma once
// Splinters flying off the hull when a rock hits it: three sets of five emitters along the
// ship ("BrokenWood1" with "BrokenWood11".."BrokenWood15", and so on), one set picked at
// random per hit, each emitter switched off again after mWoodTime seconds.
#include "core/Script.h"

class ParticleSystem;

class WoodParticles : public Script
{
    DORVEL_COMPONENT(WoodParticles)

    static constexpr int Sets = 5;      // sets 4 and 5 have no emitters; a burst never picks them
    static constexpr int FilledSets = 3;
    static constexpr int Slots = 5;

    void Initialize() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Switches one random splinter set on (a set missing one of its first three emitters is skipped).
    void Burst();

    // How long a set emits, seconds.
    float mWoodTime = 0.0f;

private:
    void FindEmitters();

    ParticleSystem* mEmitters[Sets][Slots] = {};
    float mTimers[Sets][Slots] = {};
};
