#pragma once
// A test-level probe: every two seconds it switches the object "checkTarget" off or on and
// prints the new state, to watch how the engine treats inactive objects.
#include "core/Script.h"

class checkingActivate : public Script
{
    DORVEL_COMPONENT(checkingActivate)

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    float mToggleTimer = 0.0f;
    GameObject* mCheckTarget = nullptr;
};
