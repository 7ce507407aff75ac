/*
 * Keeps a translucent red child at the size of the enemy's active range. OnAwake finds or makes
 * the child, and SetRange resizes it from the numbers it is given. Initialize has to come first,
 * because the rectangle is placed from the owner's transform.
 */
#include "game/enemies/EnemyRangeDebug.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "graphics/SpriteComponent.h"

DORVEL_REGISTER_COMPONENT(EnemyRangeDebug, Script)

void EnemyRangeDebug::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void EnemyRangeDebug::OnAwake()
{
    GameObject* child = mOwnerObj->FindChild("Range");
    if (!child)
    {
        Archetype* source = FindArchetype("Range");
        child = source ? source->Instantiate(0.0f, 0.0f) : nullptr;
        if (!child)
        {
            if (!mMissingLogged)
                Log::Error(__FILE__, __func__, "no child \"Range\" and no archetype \"Range\": the range is not shown");
            mMissingLogged = true;
            return;
        }
        child->mName = "Range";
    }
    child->mTag.AddTag("DontSerialize");
    mOwnerObj->AttachChild(child);
    child->mLocked = true;
    mRangeTransform = child->GetOrAddComponent<Transform2D>();
    mRangeSprite = child->GetOrAddComponent<SpriteComponent>();
    mRangeSprite->mColor = Color(1.0f, 0.0f, 0.0f, 0.2f);
    mRangeTransform->mLocalTransform.mPosition = glm::vec3(0.0f);
}

void EnemyRangeDebug::SetRange(float range, float rightExtent, float rangeY, bool rect)
{
    // The caller may wake before this component does, so the child is fetched on demand; after a
    // failure each further call tries again.
    if (!mRangeTransform)
        OnAwake();
    if (!mRangeTransform)
        return;
    mRangeTransform->mLocalTransform.mPosition = glm::vec3(0.0f);
    float width = 0.0f, height = 0.0f;
    if (rect)
    {
        mRangeSprite->SetSprite(mRectSpritePath);
        width = range + rightExtent;
        height = 2.0f * rangeY;
        mRangeTransform->UpdateWorldTransform();
        const glm::vec3 owner = mTransform->mWorldTransform.mPosition;
        // With range 50 and rightExtent 10 the width is 60 and the centre lies 20 left of the
        // owner, so the shape runs from 50 left to 10 right.
        mRangeTransform->SetWorldPos(glm::vec3(owner.x - (width * 0.5f - rightExtent), owner.y, owner.z));
    }
    else
    {
        mRangeSprite->SetSprite(mCircleSpritePath);
        width = height = 2.0f * range;
    }
    mRangeTransform->SetWorldScale(glm::vec3(width, height, 1.0f));
}

void EnemyRangeDebug::ToJson(Json::Value& componentMap) const
{
    // The empty object records only that the component is there; the sprite paths are not stored.
    componentMap["EnemyRangeDebug"] = Json::Value(Json::objectValue);
}
