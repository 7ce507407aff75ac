/*
 * Shared start-up, squash and outline code for the stations: Initialize records the rest scale
 * that Squash distorts and RecoverSquash eases back to.
 */
#include "game/ship/Station.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "game/GameEvents.h"

DORVEL_ABSTRACT_COMPONENT(Station, Script)

namespace
{
    constexpr float RecoverRate = 3.5f;
    constexpr float SettledWithin = 0.004f;
}

void Station::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    const glm::vec3& scale = mTransform->mLocalTransform.mScale;
    mBaseScale = glm::vec2(scale.x, scale.y);
}

void Station::RecoverSquash()
{
    if (!mTransform)
        return;
    glm::vec3& scale = mTransform->mLocalTransform.mScale;
    if (scale.x == mBaseScale.x && scale.y == mBaseScale.y)
        return;
    // Each frame closes only a fraction of the gap and would not land exactly, so within 0.004 on
    // x the current scale becomes the rest scale and the equality test above ends the work.
    if (scale.x < mBaseScale.x + SettledWithin)
    {
        mBaseScale = glm::vec2(scale.x, scale.y);
        return;
    }
    scale.x -= (scale.x - mBaseScale.x) * RecoverRate * DeltaTime;
    scale.y -= (scale.y - mBaseScale.y) * RecoverRate * DeltaTime;
}

void Station::Squash()
{
    if (!mTransform)
        return;
    mTransform->mLocalTransform.mScale.x *= 1.1f;
    mTransform->mLocalTransform.mScale.y *= 0.9f;
}

void Station::SendOutline(int outline, float duration)
{
    StationOutlineEvent event;
    event.duration = duration;
    event.station = outline;
    GameEvents::Send(event);
}
