#pragma once
// A hit box of the final boss (the head or a body piece). Touching Dezira hurts her;
// cannon bullets and the flamethrower's flame hurt the boss, and every hit box of the boss
// blinks red together for a moment. Hits are matched by the archetype of what touched it.
#include "core/Script.h"

class SpineAnimation;
struct ActivateBossBlink;
struct EndRushShip;
struct EndRushShipAnticip;

class FinalBossCollision : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(FinalBossCollision)

    FinalBossCollision();
    ~FinalBossCollision() override;

    void Initialize() override;
    void Update() override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    // The damage one hit by a thing of that archetype deals (0: it does not hurt the boss).
    static float DamageOf(const std::string& archetype);

    static constexpr float BulletDamage = 1.0f;
    static constexpr float FlameDamage = 0.03f;

    bool mHead = false;
    float mBlinkTimer = 0.1f;
    bool mBlinkEnabled = true;

private:
    void OnBlink(const ActivateBossBlink* event);
    void OnEndRushShipAnticip(const EndRushShipAnticip* event);
    void OnEndRushShip(const EndRushShip* event);

    SpineAnimation* mSpine = nullptr;
};
