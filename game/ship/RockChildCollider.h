#pragma once
// A second collider of a rock, on a child object (a rock's shape seldom fits one box): the
// hits it takes count as hits on the rock itself, so the whole rock breaks and damages the
// ship once, whichever of its boxes the hull touched.
#include "core/Script.h"

class RockLogic;

class RockChildCollider : public Script
{
    DORVEL_COMPONENT(RockChildCollider)

    void Initialize() override {}
    void OnAwake() override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;

private:
    RockLogic* mRock = nullptr;
};
