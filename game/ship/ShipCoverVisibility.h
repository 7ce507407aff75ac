#pragma once
// The ship's front cover (the skeleton parts "FrontOfShip" and "JawsBackShip") fades out
// while Dezira is inside the hull, so the player sees her among the stations below deck,
// and back in once she is out. Cutscenes can hold it shown or hidden instead; nothing
// hands it back to the automatic mode. The inside box is the gameplay camera's, so the
// camera and the cover agree on where "inside" is.
#include "core/Script.h"

class SpineAnimation;
class StationInterface;
class Transform2D;
struct HideFront;
struct ShowFront;

class ShipCoverVisibility : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(ShipCoverVisibility)

    enum Mode : int32_t { Shown = 0, Hidden = 1, Automatic = 2 };

    ShipCoverVisibility();
    ~ShipCoverVisibility() override;

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    // The cover's alpha after one frame of fading towards shown or hidden.
    static float Fade(float alpha, bool show, float deltaTime);

    int32_t mMode = Automatic;

private:
    void OnShow(const ShowFront* event);
    void OnHide(const HideFront* event);
    bool PlayerInside() const;

    Transform2D* mPlayer = nullptr;
    StationInterface* mShip = nullptr;
    Transform2D* mShipTransform = nullptr;
};
