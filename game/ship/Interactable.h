#pragma once
// The trigger area of a station: lights the station's outline while the player stands in
// it and may start using the station, or could repair it.
#include "core/Script.h"

class Station;

class Interactable : public Script
{
    DORVEL_COMPONENT(Interactable)

    void Initialize() override {}
    void OnAwake() override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;
    void OnCollisionEnded(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // The outline number to light (1 cannon ... 7 reload).
    int32_t mStation = 0;
    Station* mStationRef = nullptr;
};
