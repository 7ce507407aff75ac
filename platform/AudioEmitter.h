#pragma once
// Gives a sound a place in the world: the emitter's voice gets louder as the object named
// "Listener" comes closer, full inside minDistance and silent beyond maxDistance. Two child
// objects named "Min" and "Max" (drawn as unit circles) are scaled to show the two radii.
//
// The emitter holds one voice from the pool for its whole life; the pool keeps a held voice
// out of its recycling, so no other caller is ever handed it, and gets it back when the
// emitter is destroyed.
#include "core/Component.h"

class Transform2D;
class Voice;

class AudioEmitter : public Component
{
    DORVEL_COMPONENT(AudioEmitter)

    // Takes the emitter's voice from the pool (none when the pool is empty).
    AudioEmitter();
    // Stops the voice and gives it back to the pool.
    ~AudioEmitter() override;
    AudioEmitter(const AudioEmitter&) = delete;
    AudioEmitter& operator=(const AudioEmitter&) = delete;

    // Finds the own transform and the "Min" and "Max" markers among the descendants.
    void Init() override;
    // Debug play on key u, marker scales, then the volume from the listener's distance.
    void Update() override;
    // "Minimum distance" and "Maximum distance" fields.
    void OnEditor() override;
    // {"AudioEmitter": {"minDistance", "maxDistance"}}.
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // The volume at distance d: 1 up to minDistance, 0 beyond maxDistance, linear between.
    float VolumeAt(float distance) const;

    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    Transform2D* mListener = nullptr;
    Transform2D* mTransform = nullptr;
    Transform2D* mMaxMarker = nullptr;
    Transform2D* mMinMarker = nullptr;
    // Held for the emitter's life; not owned.
    Voice* mVoice = nullptr;
};
