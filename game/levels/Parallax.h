#pragma once
// A background layer that slides against the ship's travel at its own rate: the world
// scrolls past the ship at the full rate, a far layer at a share of it, so the scenery
// shows depth. The editor's scrolling preview moves the layers the same way without play.
#include "core/Script.h"

class StationInterface;
class Transform2D;

class Parallax : public Script
{
    DORVEL_COMPONENT(Parallax)

    void Initialize() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Share of the ship's travel the layer slides left by: 1 keeps pace with the world, 0 stands still.
    float mParallaxlevelX = 0.0f;
    // Stored and edited for the level designers; nothing moves by it.
    float mParallaxlevelY = 0.0f;
    // The layer's own switch, apart from the component's active flag.
    bool mActive = false;

private:
    Transform2D* mTransform = nullptr;
    StationInterface* mShip = nullptr;
    bool mShipSearched = false;
};

// The editor's preview: every Parallax slides as if t seconds passed at the ship's speed
// (1 when the ship stands still), and the level's clock and travel count the step.
void ScrollParallax(float t);
// The ship's speed for the scrolling previews: that of "Player", or 1 when it stands still
// or there is none.
float PreviewShipSpeed();
