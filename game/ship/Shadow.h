#pragma once
// Dezira's shadow: her child "Shadow" is put where a ray straight down from her meets the
// nearest platform, and shrinks as she rises (its base size divided by the height), so the
// player sees where she will land. Far above any platform it is put out of sight. The
// platforms are taken from the "Platform" tag every frame: platforms ride in and out with
// the world, and a list kept from the start would point at removed ones.
#include "core/Script.h"

#include <glm/vec3.hpp>

#include <vector>

class ColliderComponent;
class Transform2D;

class Shadow : public Script
{
    DORVEL_COMPONENT(Shadow)

    static constexpr float MaxDistance = 30.0f;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;

private:
    void CollectPlatforms();

    Transform2D* mTransform = nullptr;
    Transform2D* mShadow = nullptr;
    glm::vec3 mDirection{0.0f, -1.0f, 0.0f};
    glm::vec3 mBaseScale{1.0f};
    std::vector<ColliderComponent*> mPlatforms;
};
