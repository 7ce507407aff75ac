#pragma once
// Pins an object to a bone of a Spine skeleton elsewhere in the level: a lantern on a
// swinging mast, a flag on a waving pole. The object takes the bone's position (each axis
// scaled by its correction factor, for a parent of another size), its angle and its scale,
// as chosen.
#include "core/Script.h"

#include <string>

class SpineAnimation;
class Transform2D;
namespace Rig
{
    class Bone;
}

class AtSpineBone : public Script
{
    DORVEL_COMPONENT(AtSpineBone)

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    std::string mSpineObjName;
    std::string mBoneName;
    bool mLockPos = true;
    bool mLockRot = true;
    bool mLockScal = false;
    float mPosCorrX = 0.0f;
    float mPosCorrY = 0.0f;

private:
    Transform2D* mTransform = nullptr;
    SpineAnimation* mSpine = nullptr;
    Rig::Bone* mBone = nullptr;
};
