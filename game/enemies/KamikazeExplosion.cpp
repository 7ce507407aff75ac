/*
 * Checks the particle system on its own object each frame and clears its mActive once no free
 * particle is left; without a particle system it does nothing.
 */
#include "game/enemies/KamikazeExplosion.h"

#include "core/GameObject.h"
#include "graphics/ParticleSystem.h"

DORVEL_REGISTER_COMPONENT(KamikazeExplosion, Script)

void KamikazeExplosion::Initialize()
{
    mParticles = mOwnerObj->GetComponent<ParticleSystem>();
}

void KamikazeExplosion::Update()
{
    if (mParticles && mParticles->FreeCount() == 0)
        mParticles->mActive = false;
}

void KamikazeExplosion::ToJson(Json::Value& componentMap) const
{
    componentMap["KamikazeExplosion"] = Json::Value(Json::objectValue);
}
