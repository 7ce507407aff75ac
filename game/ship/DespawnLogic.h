#pragma once
// Removes a scrolling object once it has fallen behind the camera on the left or below the
// level, and carries the enemies' shared death: KillEnemy marks the object dead, throws it
// with gravity, brings it to the front, switches its behaviour off and plays the death of
// its kind; the object then fades out and is removed a few seconds later.
#include "core/Script.h"

class Camera;
class SpineAnimation;
class SpriteComponent;
class Transform2D;
class Voice;

class DespawnLogic : public Script
{
    DORVEL_COMPONENT(DespawnLogic)

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;

    void KillEnemy();

    // The x at or left of which an object is removed, for a camera at x with view width w.
    static float LeftLimit(float cameraX, float viewWidth) { return cameraX - 2.0f * viewWidth - 20.0f; }
    // The camera every instance measures against; forgotten at the end of a level.
    static void ForgetCamera();

    float mDeathTimer = 5.0f;
    bool mDead = false;
    float mLeftLimit = 0.0f;
    bool mUsesSprite = false;

private:
    void SetAlphaDown(float amount);

    Transform2D* mTransform = nullptr;
    SpriteComponent* mSprite = nullptr;
    SpineAnimation* mSpine = nullptr;
    Voice* mVoice = nullptr;
};
