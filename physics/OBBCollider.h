#pragma once
// A box turned by the owner's world orientation plus its own angle. Its centre and size
// follow the same rules as BoxCollider's.
#include "physics/ColliderComponent.h"

#include <glm/vec2.hpp>

class OBBCollider : public ColliderComponent
{
    DORVEL_COMPONENT(OBBCollider)

    OBBCollider();

    void Init() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    void DebugDraw() override;
    glm::vec3 GetWorldCenter() const override;
    glm::vec3 GetWorldSize() const override;

    // The owner's world orientation plus mOrientation, in radians.
    float GetAngle() const;

    glm::vec2 mOffset{0.0f};
    glm::vec2 mSizeMultiplier{1.0f};
    float mOrientation = 0.0f;   // radians
};
