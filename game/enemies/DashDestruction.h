#pragma once
// A laser-like blast for a boss animation: switched on, the skeleton draws through the
// "Explosion" program in the "BossLaser" layer, its glow grows with the effect's time, and
// spinning "Cone" shards scatter from it every mConeInterval seconds. The fight does not
// call for it, so it rests from the start and draws its skeleton plainly; the shards it
// scattered go with it when it is switched off, so none is left drifting.
#include "core/Script.h"

#include <cstdint>
#include <vector>

class SpineAnimation;
class Transform2D;

class DashDestruction : public Script
{
    DORVEL_COMPONENT(DashDestruction)

public:
    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;

    /// Turns the blast on (the explosion program, its layer and depth, timers at 0) or off
    /// (the plain program, the default layer, the shards removed). Without the program the
    /// skeleton keeps its own and only the shards show.
    void Switch(bool on);

    float mEffectTime = 0.0f;
    float mConeTimer = 0.0f;
    float mConeInterval = 0.2f;

    // Depths of the skeleton while the blast is on and after it.
    static constexpr float BlastDepth = -11.0f;
    static constexpr float RestDepth = 0.1f;

private:
    void SpawnCone();

    SpineAnimation* mSpine = nullptr;
    Transform2D* mTransform = nullptr;
    std::vector<uint32_t> mCones;   // ids of the shards scattered since the switch-on
    bool mConeMissingLogged = false;
};
