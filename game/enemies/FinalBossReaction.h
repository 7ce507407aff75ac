#pragma once
// Keeps its object at the ship's height: once the object has been off that height for a
// short delay it moves vertically toward it at a set speed. It rests during a rush, and
// follows again at once when the rush ends.
#include "core/Script.h"

class Transform2D;
struct EndRushShip;
struct StartRushShip;

class FinalBossReaction : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(FinalBossReaction)

    FinalBossReaction();
    ~FinalBossReaction() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    // Closer than this to the ship's height counts as at it.
    static constexpr float Tolerance = 0.004f;

    float mReactionVel = 2.0f;
    float mReactionTime = 0.3f;
    float mTimer = 0.0f;

private:
    void OnStartRush(const StartRushShip* event);
    void OnEndRush(const EndRushShip* event);

    Transform2D* mTransform = nullptr;
    Transform2D* mShipTransform = nullptr;
};
