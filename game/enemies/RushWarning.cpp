/*
 * Blinks three warning bars between two game events. StartRushShip makes the bars visible at zero
 * alpha, lines them up with the ship and turns Update on; Update then swings the alpha up and down
 * until EndRushShipAnticip hides them. OnAwake must run first, since it finds the sprites and
 * remembers their full alphas.
 */
#include "game/enemies/RushWarning.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "game/GameEvents.h"
#include "graphics/SpriteComponent.h"

DORVEL_REGISTER_COMPONENT(RushWarning, Script)

namespace
{
    const char* const BarNames[3] = {"TopBar", "BotBar", "MidBar"};
}

RushWarning::RushWarning()
{
    // Listening starts here rather than in OnAwake and does not depend on mActive: the start event
    // has to reach a script that is switched off. The destructor removes both entries so that no
    // event goes to a dead object.
    GameEvents::Listen(this, &RushWarning::OnStart);
    GameEvents::Listen(this, &RushWarning::OnEnd);
}

RushWarning::~RushWarning()
{
    GameEvents::Unlisten<StartRushShip>(this);
    GameEvents::Unlisten<EndRushShipAnticip>(this);
}

void RushWarning::OnAwake()
{
    for (size_t i = 0; i < mBars.size(); ++i)
    {
        GameObject* bar = mOwnerObj->FindChild(BarNames[i]);
        mBars[i] = bar ? bar->GetComponent<SpriteComponent>() : nullptr;
        if (!mBars[i])
            Log::Error("RushWarning", "OnAwake", std::string("no bar \"") + BarNames[i] + "\" with a sprite: it stays unseen");
        // The alpha set in the level counts as full strength; SetBars scales it, so a bar of alpha
        // 0.6 at share 0.5 shows 0.3.
        mBarAlphas[i] = mBars[i] ? mBars[i]->mColor.a : 0.0f;
        if (mBars[i])
            mBars[i]->mVisible = false;
    }
    // Nothing shows until the boss winds up a rush.
    mActive = false;
}

void RushWarning::SetBars(bool visible, float share)
{
    for (size_t i = 0; i < mBars.size(); ++i)
        if (mBars[i])
        {
            mBars[i]->mVisible = visible;
            mBars[i]->mColor.a = share * mBarAlphas[i];
        }
}

void RushWarning::OnStart(const StartRushShip*)
{
    mActive = true;
    SetBars(true, 0.0f);
    mFadingIn = true;
    mTimer = 0.0f;
    GameObject* ship = Manager::FindObject("Ship");
    Transform2D* shipTransform = ship ? ship->GetComponent<Transform2D>() : nullptr;
    // Only the height follows the ship, and only at the start: a ship at y 10 puts the bars at 6.
    if (Transform2D* own = mOwnerObj->GetComponent<Transform2D>(); own && shipTransform)
        own->mLocalTransform.mPosition.y = shipTransform->mLocalTransform.mPosition.y - BelowShip;
}

void RushWarning::Update()
{
    mTimer += DeltaTime;
    // A period of 0 would blink every frame: the bars then just show.
    const float k = mBlinkPeriod > 0.0f ? mTimer / mBlinkPeriod : 1.0f;
    // With a period of 1 and a timer of 0.25, the share is 0.25 while fading in and 0.75 while
    // fading out.
    SetBars(true, mFadingIn ? k : 1.0f - k);
    if (mTimer > mBlinkPeriod)
    {
        mTimer = 0.0f;
        mFadingIn = !mFadingIn;
    }
}

void RushWarning::OnEnd(const EndRushShipAnticip*)
{
    mActive = false;
    for (SpriteComponent* bar : mBars)
        if (bar)
            bar->mVisible = false;
}

void RushWarning::ToJson(Json::Value& componentMap) const
{
    componentMap["RushWarning"] = Json::Value(Json::objectValue);
}
