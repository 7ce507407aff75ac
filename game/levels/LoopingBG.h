#pragma once
// A repeating background piece: the world's scrolling carries it left, and once it is past
// its left limit it goes round to its right limit (and the other way when the strip slides
// right), so a few tiles cover a long level. The overshoot past a limit is kept, so abutting
// tiles never open a seam.
#include "core/Script.h"

class Transform2D;

class LoopingBG : public Script
{
    DORVEL_COMPONENT(LoopingBG)

    void Initialize() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    float mLeftlimit = 0.0f;
    float mRightlimit = 0.0f;

private:
    Transform2D* mTransform = nullptr;
    bool mBadLimitsLogged = false;
};
