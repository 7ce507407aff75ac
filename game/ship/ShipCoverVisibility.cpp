/*
 * Decides every frame whether the ship's cover should be seen and moves its alpha one step that
 * way. The two event handlers only change mMode; the fading itself happens in Update, so a change
 * of mode in the middle of a fade carries on from the current alpha.
 */
#include "game/ship/ShipCoverVisibility.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "game/GameEvents.h"
#include "game/presentation/CameraLogic.h"
#include "game/ship/StationInterface.h"
#include "graphics/SpineAnimation.h"

#include <algorithm>

DORVEL_REGISTER_COMPONENT(ShipCoverVisibility, Script)

namespace
{
    constexpr float FadeRate = 3.0f;   // alpha per second
}

ShipCoverVisibility::ShipCoverVisibility()
{
    GameEvents::Listen(this, &ShipCoverVisibility::OnShow);
    GameEvents::Listen(this, &ShipCoverVisibility::OnHide);
}

// Each Listen of the constructor needs its Unlisten here, or events would still be sent to a
// destroyed object.
ShipCoverVisibility::~ShipCoverVisibility()
{
    GameEvents::Unlisten<ShowFront>(this);
    GameEvents::Unlisten<HideFront>(this);
}

void ShipCoverVisibility::OnShow(const ShowFront*)
{
    mMode = Shown;
}

void ShipCoverVisibility::OnHide(const HideFront*)
{
    mMode = Hidden;
}

void ShipCoverVisibility::OnAwake()
{
    if (!mPlayer)
        if (GameObject* player = Manager::FindObject("Player"))
        {
            mPlayer = player->GetComponent<Transform2D>();
            mShip = player->GetComponent<StationInterface>();
        }
    if (GameObject* ship = Manager::FindObject("Ship"))
        mShipTransform = ship->GetComponent<Transform2D>();
}

// Moves at a fixed rate, so a full fade takes a third of a second. The clamp stops it at the end:
// 0.98 plus 3 * 0.016 would be 1.028 and becomes 1.
float ShipCoverVisibility::Fade(float alpha, bool show, float deltaTime)
{
    if (show)
        return alpha < 1.0f ? std::min(1.0f, alpha + FadeRate * deltaTime) : alpha;
    return alpha > 0.0f ? std::max(0.0f, alpha - FadeRate * deltaTime) : alpha;
}

bool ShipCoverVisibility::PlayerInside() const
{
    // With the player or the ship missing, the player counts as outside, so the automatic mode
    // shows the cover.
    if (!mPlayer || !mShipTransform)
        return false;
    return CameraLogic::InShipBox(mPlayer->mWorldTransform.mPosition, mShipTransform->mWorldTransform.mPosition.y);
}

void ShipCoverVisibility::Update()
{
    if (!mShip)
        return;
    // The position matters only in automatic mode; Shown and Hidden override it.
    const bool show = mMode == Shown || (mMode == Automatic && !PlayerInside());
    // Each part fades from its own alpha, so the two may differ for a while, and a null part is
    // skipped.
    for (SpineAnimation* part : {mShip->mShipParts.front, mShip->mShipParts.jaws})
        if (part)
            part->mColor.a = Fade(part->mColor.a, show, DeltaTime);
}

void ShipCoverVisibility::ToJson(Json::Value& componentMap) const
{
    componentMap["ShipCoverVisibility"] = Json::objectValue;
}
