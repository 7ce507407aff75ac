#pragma once
// An axis-aligned box. Its offset turns and scales with the owner, its size scales but
// never turns: the box stays aligned with the axes whatever the owner's orientation.
#include "physics/ColliderComponent.h"

#include <glm/vec2.hpp>

class BoxCollider : public ColliderComponent
{
    DORVEL_COMPONENT(BoxCollider)

    BoxCollider();

    void Init() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    void DebugDraw() override;
    glm::vec3 GetWorldCenter() const override;
    glm::vec3 GetWorldSize() const override;

    glm::vec2 mOffset{0.0f};
    glm::vec2 mSizeMultiplier{1.0f};
};
