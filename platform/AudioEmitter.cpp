/*
 * Sets the held voice's volume from the distance between this object and the listener. Init
 * gathers the transforms that Update needs, except the listener's, which Update looks up by name
 * and then keeps. VolumeAt turns the distance into a value from 0 to 1.
 */
#include "platform/AudioEmitter.h"

#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "platform/InputManager.h"
#include "platform/NewAudioManager.h"

#include <imgui.h>

#include <glm/geometric.hpp>

DORVEL_REGISTER_COMPONENT(AudioEmitter, Component)

namespace
{
    // Null when the child is missing or has no transform; Update tests for that before using a
    // marker.
    Transform2D* TransformOfDescendant(const GameObject* owner, const char* name)
    {
        const GameObject* child = owner->FindChild(name);
        return child ? child->GetComponent<Transform2D>() : nullptr;
    }
}

AudioEmitter::AudioEmitter() : mVoice(AcquireVoice())
{
}

AudioEmitter::~AudioEmitter()
{
    ReleaseVoice(mVoice);
}

void AudioEmitter::Init()
{
    if (!mOwnerObj)
        return;
    // Each pointer is looked up only while null, so one already set survives a further Init.
    if (!mTransform)
        mTransform = mOwnerObj->GetComponent<Transform2D>();
    if (!mMaxMarker)
        mMaxMarker = TransformOfDescendant(mOwnerObj, "Max");
    if (!mMinMarker)
        mMinMarker = TransformOfDescendant(mOwnerObj, "Min");
}

void AudioEmitter::Update()
{
    if (mVoice && KeyboardStates[SDLK_u] == KeyStates::Pressed && !IsPlaying(mVoice))
        Play2DSound("Intro", mVoice, 0, "SoundEffect");

    if (mMinMarker && mMaxMarker)
    {
        // The scale is a diameter, so the radius is doubled: a minDistance of 3 gives a scale of
        // 6.
        mMinMarker->SetWorldScale({2.0f * minDistance, 2.0f * minDistance, 0.0f});
        mMaxMarker->SetWorldScale({2.0f * maxDistance, 2.0f * maxDistance, 0.0f});
    }

    if (!mListener || !mMinMarker || !mMaxMarker)
    {
        if (GameObject* listener = Manager::FindObject("Listener"))
            mListener = listener->GetComponent<Transform2D>();
        return;
    }
    // The voice has no channel to set a volume on until something has been played through it.
    if (!mTransform || !mVoice || !mVoice->mChannel)
        return;

    // Only x and y count, so a difference in z does not make the sound quieter.
    const glm::vec2 own(mTransform->mWorldTransform.mPosition);
    const glm::vec2 listener(mListener->mWorldTransform.mPosition);
    mVoice->SetVolume(VolumeAt(glm::distance(own, listener)));
}

float AudioEmitter::VolumeAt(float distance) const
{
    // Beyond the outer radius is silent even when the radii were entered the wrong way round.
    if (distance > maxDistance)
        return 0.0f;
    if (distance < minDistance)
        return 1.0f;
    // Equal radii leave no ramp between them: full volume up to the radius, silence past it.
    if (maxDistance <= minDistance)
        return distance <= minDistance ? 1.0f : 0.0f;
    // With minDistance 2 and maxDistance 10, a distance of 4 gives 1 - 2 / 8 = 0.75. The test
    // above keeps the divisor greater than zero.
    return 1.0f - (distance - minDistance) / (maxDistance - minDistance);
}

void AudioEmitter::OnEditor()
{
    ImGui::InputFloat("Minimum distance", &minDistance, 1.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Maximum distance", &maxDistance, 1.0f, 0.0f, "%.3f");
}

void AudioEmitter::ToJson(Json::Value& componentMap) const
{
    Json::Value& own = componentMap["AudioEmitter"];
    JsonWrite(minDistance, own["minDistance"]);
    JsonWrite(maxDistance, own["maxDistance"]);
}

void AudioEmitter::FromJson(const Json::Value& value)
{
    JsonRead(minDistance, JsonMember(value, "minDistance"));
    JsonRead(maxDistance, JsonMember(value, "maxDistance"));
}
