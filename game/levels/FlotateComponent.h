#pragma once
// Makes an object bob on two sine waves, one on x and one on y. The waves move the
// object's speed, so it swings by range / frequency on each side of its centre line; each
// object starts at its own point of the waves so a group does not bob in step.
#include "core/Script.h"

class Transform2D;

class FlotateComponent : public Script
{
    DORVEL_COMPONENT(FlotateComponent)

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Speed amplitude (units per second) and angular frequency (radians per second) per axis.
    float mRangeX = 0.0f;
    float mRangeY = 0.0f;
    float mFreqX = 0.0f;
    float mFreqY = 0.0f;
    // Running time of the waves, seconds.
    float mFlotatePhase = 0.0f;

private:
    Transform2D* mTransform = nullptr;
};

// Set from any FlotateComponent panel: the editor then runs the selected object's bobbing
// in edit mode.
extern bool PlayFlotatePreview;
