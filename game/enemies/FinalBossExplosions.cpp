/*
 * Hides and pauses its spine in Initialize, then lets Update count a random delay down and start
 * it once, with mStarted stopping later updates from doing it again.
 */
#include "game/enemies/FinalBossExplosions.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "graphics/SpineAnimation.h"

DORVEL_REGISTER_COMPONENT(FinalBossExplosions, Script)

void FinalBossExplosions::Initialize()
{
    // A draw of 0.5 gives 0.1 + 0.7 * 0.5 = 0.45.
    mDelay = ShortestDelay + DelaySpread * Random::Unit();
    mSpine = mOwnerObj->GetOrAddComponent<SpineAnimation>();
    mSpine->mPaused = true;
    mSpine->mActive = false;
    mSpine->mVisible = false;
    mStarted = false;
}

void FinalBossExplosions::Update()
{
    if (mStarted)
        return;
    mDelay -= DeltaTime;
    if (mDelay >= 0.0f)
        return;
    mStarted = true;
    mSpine->mActive = true;
    mSpine->mPaused = false;
    mSpine->mVisible = true;
}

void FinalBossExplosions::ToJson(Json::Value& componentMap) const
{
    componentMap["FinalBossExplosions"] = Json::Value(Json::objectValue);
}
