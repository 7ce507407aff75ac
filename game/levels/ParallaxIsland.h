#pragma once
// A layer that follows the camera by a share of its motion (an island or a city far off
// that drifts as the view moves). Its follow switch is turned on by the level's scripts
// when the layer comes into play; the last camera position is refreshed every frame, on or
// off, so switching it on never makes the layer jump.
#include "core/Script.h"

class Transform2D;

class ParallaxIsland : public Script
{
    DORVEL_COMPONENT(ParallaxIsland)

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Share of the camera's motion on x and y the layer follows.
    float mParallaxlevelX = 0.0f;
    float mParallaxlevelY = 0.0f;
    // The follow switch, apart from the component's active flag (Component::mActive).
    bool mActive = false;
    // The camera position seen on the previous frame.
    float mLastCameraX = 0.0f;
    float mLastCameraY = 0.0f;

private:
    Transform2D* mTransform = nullptr;
    Transform2D* mCamera = nullptr;
};

// The editor's previews: the active islands slide as if t seconds passed at the ship's
// speed; every island moves by its share of a world shift dx.
void ScrollParallaxIslands(float t);
void ShiftParallaxIslands(float dx);
