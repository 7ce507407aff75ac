/*
 * Blinks a sign sprite through its alpha, and fades it out when the ship's life is gone or the HUD
 * is off. Update takes the first case that fits: fading out, a sign that blinks regardless of
 * stations, or one tied to a slot of the player's StationInterface. Once faded, the component
 * switches itself off, and OnActivateHUD switches it on again.
 */
#include "game/presentation/Warning.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/presentation/HudCamera.h"
#include "game/ship/Station.h"
#include "game/ship/StationInterface.h"
#include "graphics/SpriteComponent.h"

#include <imgui.h>

#include <cmath>

DORVEL_REGISTER_COMPONENT(Warning, Script)

namespace
{
    constexpr int AlwaysShownFrom = 10;
    constexpr float FadeOutSpeed = 0.5f;
    constexpr float EngineWidthShare = 0.2f;
    constexpr float OtherWidthShare = 0.1f;
}

Warning::Warning()
{
    // Listening lasts as long as the object, not just while mActive is set, so the event can wake
    // a sign that has switched itself off.
    GameEvents::Listen(this, &Warning::OnActivateHUD);
}

Warning::~Warning()
{
    GameEvents::Unlisten<ActivateHUD>(this);
}

void Warning::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void Warning::OnAwake()
{
    if (!mSprite)
        mSprite = mOwnerObj->GetOrAddComponent<SpriteComponent>();
    if (!mShip)
    {
        GameObject* player = Manager::FindObject("Player");
        mShip = player ? player->GetComponent<StationInterface>() : nullptr;
    }
    if (!mCamera)
        mCamera = HudCamera::Find("Warning", mCameraLogged);
    mStartScale = mTransform->mLocalTransform.mScale;
    mSprite->SetRenderLayer("HUD");
}

void Warning::OnActivateHUD(const ActivateHUD* event)
{
    mEnabled = event->on;
    // Switching the HUD off leaves mActive alone: Update has to go on running for the fade.
    if (event->on)
        mActive = true;
}

float Warning::BlinkAlpha() const
{
    // Swings between 0 and 0.8 around 0.4; one blink takes pi units of LevelTime.
    return 0.4f * static_cast<float>(std::sin(2.0 * LevelTime)) + 0.4f;
}

void Warning::Update()
{
    if (!mSprite)
        return;
    if (ShipLife <= 0.0f || !mEnabled)
    {
        mSprite->mColor.a -= DeltaTime * FadeOutSpeed;
        if (mSprite->mColor.a <= 0.0f)
            mActive = false;
        return;
    }
    // An id read back negative is out of every slot's range too: it blinks always.
    if (mStationId >= AlwaysShownFrom || mStationId < 0)
    {
        mSprite->mColor.a = BlinkAlpha();
        const float grow = static_cast<float>(std::sin(2.0 * LevelTime)) * DeltaTime;
        mTransform->mLocalTransform.mScale = mStartScale + glm::vec3(grow);
        return;
    }
    const Station* station = mShip && mStationId < Station::SlotCount ? mShip->mStations[mStationId] : nullptr;
    if (!station || !station->IsBroken())
    {
        // Hidden through mVisible, not mActive, so that Update keeps watching for the station to
        // break.
        mSprite->mVisible = false;
        return;
    }
    mSprite->mVisible = true;
    mSprite->mColor.a = BlinkAlpha();
    if (mCamera)
    {
        const float share = mStationId == Station::Engine ? EngineWidthShare : OtherWidthShare;
        // At a camera width of 20 the engine's sign gets scale 4 and the others 2.
        mTransform->SetWorldScale(glm::vec3(HudCamera::Width(mCamera) * share));
    }
}

void Warning::OnEditor()
{
    ImGui::Text("0 : Cannon\n1 : Engine\n2 : Reload\n3 : Rudder\n4 : Dash\n5 : Flammer");
    ImGui::Text("> 9 to always display");
    int32_t id = mStationId;
    if (GamePanel::Int(*this, "Station Id", id) && id >= 0)
        mStationId = id;
}

void Warning::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mStationId, componentMap["Warning"]["mStationId"]);
}

void Warning::FromJson(const Json::Value& value)
{
    JsonRead(mStationId, JsonMember(value, "mStationId"));
}
