#pragma once
// Lets an explosion's particle emitter fire its pool once: as soon as every particle of the
// pool has been emitted, the emitter is switched off.
#include "core/Script.h"

class ParticleSystem;

class KamikazeExplosion : public Script
{
    DORVEL_COMPONENT(KamikazeExplosion)

    void Initialize() override;
    void Update() override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;

private:
    ParticleSystem* mParticles = nullptr;
};
