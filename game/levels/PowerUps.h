#pragma once
// A pick-up floating ahead of the ship: when the hull runs into it, it refills the cannon or
// repairs a broken station, then vanishes. Its kind shows in the colour of its skeleton.
#include "core/Script.h"

class RigidBody;

struct PowerUps : public Script
{
    DORVEL_COMPONENT(PowerUps)

    enum Type : int32_t { AutoReload = 0, FixStation = 1, TypeCount = 2 };
    // The kinds' names as stored in the level files, by type.
    static const char* const PowerUpTypeNames[TypeCount];

    void Initialize() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;

    // Tints the skeleton with the colour of the current kind.
    void Recolour();

    int32_t mType = AutoReload;

private:
    void ApplyEffect();

    RigidBody* mBody = nullptr;
};
