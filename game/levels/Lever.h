#pragma once
// The hangar lever. Once the rudder works, Dezira pulls it with the interact key: the hangar
// doors swing open, sparks fly, the arrow points to the wheel and the sail-out trigger at
// the wheel goes live. The open door (its collider a ghost) is the lever's only state, so a
// second pull does nothing.
#include "core/Script.h"

class Lever : public Script
{
    DORVEL_COMPONENT(Lever)

    void Initialize() override {}
    void ToJson(Json::Value& componentMap) const override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;

private:
    void OpenHangar();
};
