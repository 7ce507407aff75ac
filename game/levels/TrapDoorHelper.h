#pragma once
// A trap door Dezira jumps up through: while she rises through it from below, her sideways
// speed pulls her under the door's centre so she comes out on top of it. It reads the door
// and Dezira in the order the level nests the door's objects, hence the panel's warning.
#include "core/Script.h"

class TrapDoorHelper : public Script
{
    DORVEL_COMPONENT(TrapDoorHelper)

    void Initialize() override {}
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;
};
