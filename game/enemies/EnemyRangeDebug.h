#pragma once
// Shows an enemy's active range as a translucent shape on its child "Range": a circle of the
// range's radius, or a rectangle from range to the left to rightExtent to the right and
// rangeY above and below. Made from the archetype "Range" when the enemy has no such child.
#include "core/Script.h"

#include <string>

class SpriteComponent;
class Transform2D;

class EnemyRangeDebug : public Script
{
    DORVEL_COMPONENT(EnemyRangeDebug)

    void Initialize() override;
    void OnAwake() override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;

    // Sizes and places the "Range" child for the range given.
    void SetRange(float range, float rightExtent, float rangeY, bool rect);

    std::string mRectSpritePath = "Assets\\Sprites\\WhiteRect.png";
    std::string mCircleSpritePath = "Assets\\Sprites\\WhiteCircle.png";

private:
    Transform2D* mTransform = nullptr;
    Transform2D* mRangeTransform = nullptr;
    SpriteComponent* mRangeSprite = nullptr;
    bool mMissingLogged = false;
};
