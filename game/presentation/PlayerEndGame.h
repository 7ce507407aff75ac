#pragma once
// Dezira's part of the end level: blocked input until the hangar, the two doorways she walks
// out through (each tells the camera once and closes behind her, so she cannot walk back),
// and the way home: after the credits a pause, a fade to black and the hub level. While she
// stands in the ship's hull the front cover is held hidden, and shown again once she is out.
#include "core/Script.h"

#include <glm/vec3.hpp>

class Transform2D;
struct CreditsEnded;
struct TranslateToHangarEvent;

class PlayerEndGame : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(PlayerEndGame)

    PlayerEndGame();
    ~PlayerEndGame() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;
    void OnCollisionEnded(const EventSystem::CollisionEvent* event) override;

    void OnTranslateToHangar(const TranslateToHangarEvent*);
    void OnCreditsEnded(const CreditsEnded*);

    static constexpr float WaitAfterCredits = 6.0f;
    static constexpr float FadeSpeed = 0.3f;

    glm::vec3 mPosOnHangar{0.0f};
    float mFadeTimer = 0.0f;
    bool mWaiting = false;

private:
    // Whether the player walked out of the doorway toward the left, closing it if so.
    bool LeftThrough(const EventSystem::CollisionEvent* event) const;
    // Holds the ship's front cover shown or hidden when the contact is with it.
    static void HoldCover(const EventSystem::CollisionEvent* event, bool shown);
    // The market's chickens start trotting after her, each at its own pace and distance.
    void WakeChickens() const;

    Transform2D* mTransform = nullptr;
    bool mLeaving = false;
};
