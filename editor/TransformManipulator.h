#pragma once
// Lets the user push its object around with the keyboard (w, a, s, d) or the controller's
// left stick while the level runs; key j (ManipulatorMode) chooses between the two. Its
// rotation (q, e or the right stick) and scaling (j, l, i, k or buttons A and B) steps act
// only in edit mode with no GUI window focused. Nothing of it is stored: its JSON member is
// null.
#include "core/Component.h"

class Transform2D;

class TransformManipulator : public Component
{
    DORVEL_COMPONENT(TransformManipulator)

    // Takes the owner's transform (not created when missing).
    void Init() override;
    // One step of moving, turning and scaling by the held keys or the sticks.
    void Update() override;
    void OnEditor() override {}
    // {"TransformManipulator": null}.
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value&) override {}

    Transform2D* mTransform = nullptr;
    float mMoveSpeed = 10.0f;    // local units per second
    float mRotateSpeed = 0.6f;   // radians per second
    float mScaleSpeed = 1.2f;    // scale units per second
};
