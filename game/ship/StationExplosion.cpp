/*
 * Explode starts a countdown and switches the circle on; Update runs the countdown and then
 * switches the circle off. The collision handler checks no timer, so it relies on the circle being
 * inactive outside a blast.
 */
#include "game/ship/StationExplosion.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/GameSound.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/DespawnLogic.h"
#include "graphics/SpineAnimation.h"
#include "physics/CircleCollider.h"

DORVEL_REGISTER_COMPONENT(StationExplosion, Script)

void StationExplosion::OnAwake()
{
    mSpine = mOwnerObj->GetComponent<SpineAnimation>();
    mCollider = mOwnerObj->GetComponent<CircleCollider>();
}

void StationExplosion::Explode()
{
    mExplosionTimer = mExplosionTime;
    if (mSpine)
    {
        mSpine->mVisible = true;
        mSpine->mAnimSpeed = 0.5f;
        mSpine->SetSpine("Explosionred");
        mSpine->SetAnimation("animation", false);
    }
    if (mCollider)
        mCollider->mActive = true;
    GameSound::PlayOnce(mVoice, "sfx_kamikaze_explosion", 0.6f);
}

void StationExplosion::Update()
{
    if (mExplosionTimer >= 0.0f)
    {
        mExplosionTimer -= DeltaTime;
        return;
    }
    // AtRest marks a blast already ended, so the circle is switched off once and not at every
    // frame. With 0.03 left and frames of 0.02 the timer goes to 0.01, then -0.01, and the Update
    // after that ends the blast.
    if (mExplosionTimer != AtRest)
    {
        if (mCollider)
            mCollider->mActive = false;
        mExplosionTimer = AtRest;
    }
}

void StationExplosion::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    GameObject* other = CollisionPartner::Other(event);
    if (!other || !other->mTag.HasTag("Enemy"))
        return;
    // An enemy without DespawnLogic survives the blast.
    if (DespawnLogic* despawn = other->GetComponent<DespawnLogic>())
        despawn->mOwnerObj->mAlive = false;
}

void StationExplosion::OnEditor()
{
    GamePanel::Float(*this, "mExplosionTime", mExplosionTime, 3.0f);
}

void StationExplosion::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mExplosionTime, componentMap["StationExplosion"]["mExplosionTime"]);
}

void StationExplosion::FromJson(const Json::Value& value)
{
    JsonRead(mExplosionTime, JsonMember(value, "mExplosionTime"));
}
