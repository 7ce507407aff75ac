#pragma once
// A blinking warning sign for one station: it shows while that station is broken, sized
// to the camera. Ids above 9 blink always (a sign that only draws attention). When the
// ship sinks or the HUD goes away the sign fades out and rests until ActivateHUD brings
// it back.
#include "core/Script.h"

#include <glm/vec3.hpp>

class SpriteComponent;
class StationInterface;
class Transform2D;
struct ActivateHUD;

class Warning : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(Warning)

    Warning();
    ~Warning() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    void OnActivateHUD(const ActivateHUD* event);

    // The station's slot (0 cannon, 1 engine, 2 reload, 3 rudder, 4 dash, 5 flamethrower);
    // 10 or more: always shown.
    int32_t mStationId = 2;
    bool mEnabled = true;

private:
    float BlinkAlpha() const;

    Transform2D* mTransform = nullptr;
    SpriteComponent* mSprite = nullptr;
    StationInterface* mShip = nullptr;
    Transform2D* mCamera = nullptr;
    glm::vec3 mStartScale{1.0f};
    bool mCameraLogged = false;
};
