#pragma once
// The final boss's health bar. When the HUD comes in the bar fades in (once in its life)
// and fills up; every hit on the boss shortens it from the right; when the HUD goes it
// fades out. The boss ignores damage while it rushes the ship, so the bar does too.
#include "core/Script.h"

#include <glm/vec3.hpp>

class SpriteComponent;
class Transform2D;
struct ActivateHUD;
struct EndRushShip;
struct GetDamageBoss;
struct StartRushShip;

class BossHealth : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(BossHealth)

    BossHealth();
    ~BossHealth() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    // Lays the bar out for health v: its left end stays where the full bar's is.
    void LayOut(float value);

    // The health a boss without a readable "mHealth" is given.
    static constexpr float FallbackHealth = 10.0f;
    static constexpr float FadeInTime = 0.2f;
    static constexpr float FillSpeed = 70.0f;

    float mHealth = FallbackHealth;
    float mMaxHealth = FallbackHealth;
    float mFill = 0.0f;
    float mAlphaTimer = 0.0f;
    glm::vec3 mBarPosition{0.0f};
    glm::vec3 mBarScale{1.0f};
    bool mShowing = false;
    float mStartAlpha = 0.0f;
    bool mRushing = false;

private:
    void OnActivateHUD(const ActivateHUD* event);
    void OnDamage(const GetDamageBoss* event);
    void OnStartRush(const StartRushShip* event);
    void OnEndRush(const EndRushShip* event);
    void SetAlpha(float alpha);
    // The boss head's "mHealth", or the fallback (reported) when there is none.
    float ReadBossHealth() const;

    Transform2D* mTransform = nullptr;
    SpriteComponent* mSprite = nullptr;
    SpriteComponent* mBackSprite = nullptr;
    SpriteComponent* mFrontSprite = nullptr;
};
