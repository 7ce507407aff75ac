/*
 * Keeps a list of running shakes, reduces them each frame to the strength of the strongest one,
 * and places the camera object at its followed position plus a random offset of that size. Shakes
 * enter through AddShake, either directly or from a CameraShakeEvent. Update waits for an object
 * "Player", then lets ComputeShake refresh the strength and offset before it uses them for the
 * position and the rumble.
 */
#include "game/presentation/CameraShake.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "game/GameEvents.h"
#include "game/presentation/CameraLogic.h"
#include "platform/InputManager.h"

#include <imgui.h>

#include <algorithm>

DORVEL_REGISTER_COMPONENT(CameraShake, Script)

CameraShake::CameraShake()
{
    GameEvents::Listen(this, &CameraShake::OnCameraShakeEvent);
}

CameraShake::~CameraShake()
{
    // The listener is registered with this object's address, so it has to go before the object
    // does.
    GameEvents::Unlisten<CameraShakeEvent>(this);
}

void CameraShake::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void CameraShake::OnAwake()
{
    mCameraLogic = mOwnerObj->GetComponent<CameraLogic>();
}

void CameraShake::OnCameraShakeEvent(const CameraShakeEvent* event)
{
    AddShake(event->type, event->magnitude, event->time);
}

void CameraShake::AddShake(int type, float magnitude, float time)
{
    ShakeRecord record;
    record.type = type;
    record.magnitude = magnitude;
    record.time = time;
    // The start value fits the direction ComputeShake moves it in: a ramp up climbs from 0 to the
    // magnitude, a ramp down falls from the magnitude to 0.
    record.current = type == ShakeRecord::RampUp ? 0.0f : magnitude;
    mShakes.push_back(record);
}

void CameraShake::ComputeShake()
{
    // Shakes do not add up; the largest current strength wins. A ramp down of magnitude 4 over 2
    // seconds loses 1 per frame of 0.5 seconds and reaches 0 on the fourth frame.
    if (mShakes.empty())
    {
        mMagnitude = 0.0f;
        return;
    }
    mMagnitude = 0.0f;
    for (ShakeRecord& shake : mShakes)
    {
        // A shake without length is over before it starts.
        const float rate = shake.time > 0.0f ? shake.magnitude / shake.time * DeltaTime : 0.0f;
        if (shake.type == ShakeRecord::RampUp)
            shake.current += rate;
        else if (shake.type == ShakeRecord::RampDown)
            shake.current -= rate;
        // The frame that brings elapsed up to time still counts with its strength, so a ramp up
        // gets to show its peak. The next frame sets the strength to 0.
        if (shake.elapsed < shake.time)
            shake.elapsed += DeltaTime;
        else
            shake.current = 0.0f;
        mMagnitude = std::max(mMagnitude, shake.current);
    }
    // Both conditions are needed: a shake whose time is up but whose strength is not yet 0 stays
    // one more frame. Erasing after the loop keeps the loop's references valid.
    std::erase_if(mShakes, [](const ShakeRecord& shake) { return shake.elapsed >= shake.time && shake.current == 0.0f; });

    if (mMagnitude > 0.0f)
    {
        // Strength 3 gives a span of 7; remainders 0 to 6 minus 3 become -3 to 3, and the division
        // makes that -0.3 to 0.3 units per axis.
        const int span = static_cast<int>(2.0f * mMagnitude + 1.0f);
        mShakeOffset.x = (static_cast<float>(Random::Next() % span) - mMagnitude) / 10.0f;
        mShakeOffset.y = (static_cast<float>(Random::Next() % span) - mMagnitude) / 10.0f;
    }
}

void CameraShake::Update()
{
    if (!mPlayer)
    {
        mPlayer = Manager::FindObject("Player");
        // Returning here also keeps waiting shakes from advancing. The flag limits the error to
        // one entry instead of one per frame.
        if (!mPlayer)
        {
            if (!mPlayerMissingLogged)
                Log::Error("CameraShake", "Update", "no object \"Player\": the camera is not placed until one exists");
            mPlayerMissingLogged = true;
            return;
        }
    }
    ComputeShake();
    // A director's position takes precedence over the gameplay camera. It is read through the
    // pointer each frame, so the camera follows as the director changes it.
    if (mDirectorPosition)
    {
        mTransform->mLocalTransform.mPosition = glm::vec3(mDirectorPosition->x + mShakeOffset.x,
                                                          mDirectorPosition->y + mShakeOffset.y, 0.0f);
    }
    else if (mCameraLogic)
    {
        mTransform->mLocalTransform.mPosition = glm::vec3(mCameraLogic->mCameraPos.x + mShakeOffset.x,
                                                          mCameraLogic->mCameraPos.y + mShakeOffset.y, 0.0f);
    }
    if (mMagnitude > RumbleAbove)
        Rumble(mMagnitude / 7.0f);
}

void CameraShake::OnEditor()
{
    ImGui::Text("Running shakes: %d, strength %.3f", static_cast<int>(mShakes.size()), mMagnitude);
}

void CameraShake::ToJson(Json::Value& componentMap) const
{
    // There are no settings to save; the key alone records that the object has this component.
    componentMap["CameraShake"] = Json::Value(Json::nullValue);
}
