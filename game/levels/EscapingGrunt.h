#pragma once
// A grunt that runs away from the city along a fixed route once the escape is announced.
// The route is kept relative to the ship, so the grunt flees past the ship wherever the
// ship stands; at the route's end the grunt is gone from sight.
#include "core/Script.h"
#include "game/ship/Path.h"

class Transform2D;
struct ActivateEscapingGrunts;

class EscapingGrunt : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(EscapingGrunt)

    EscapingGrunt();
    ~EscapingGrunt() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    // The route, relative to the ship's world position.
    Path mPath;
    float mElapsed = 0.0f;

private:
    void OnActivate(const ActivateEscapingGrunts* event);

    Transform2D* mTransform = nullptr;
    Transform2D* mShip = nullptr;
};
