#pragma once
// A circle about the owner's world position plus an offset that neither scales nor turns;
// its radius follows the owner's world x scale.
#include "physics/ColliderComponent.h"

#include <glm/vec3.hpp>

class CircleCollider : public ColliderComponent
{
    DORVEL_COMPONENT(CircleCollider)

    CircleCollider();

    void Init() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    void DebugDraw() override;
    glm::vec3 GetWorldCenter() const override;
    glm::vec3 GetWorldSize() const override;

    // mRadiusMultiplier times the owner's world x scale.
    float GetRadius() const;

    glm::vec3 mOffset{0.0f};
    float mRadiusMultiplier = 0.5f;
};
