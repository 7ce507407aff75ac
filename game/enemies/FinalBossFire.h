#pragma once
// The boss's flame. The director switches it on and off with ActivateBossFire; each time it
// comes on it draws up to two of the ship's working stations, and breaks each of them when
// the flame touches its object. The player caught in it is hurt. The flame holds its last
// pose after a second until it is switched off.
#include "core/Script.h"

#include <array>
#include <vector>

class OBBCollider;
class SpineAnimation;
class Voice;
struct ActivateBossFire;

class FinalBossFire : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(FinalBossFire)

public:
    static constexpr float PlayTime = 1.0f;
    static constexpr int NoTarget = -1;

    FinalBossFire();
    ~FinalBossFire() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    // The station object the flame recognises for a station id, or "" for none.
    static const char* StationObjectName(int stationId);
    // Shuffles the working ids and keeps the first two (NoTarget for those missing).
    static std::array<int, 2> DrawTargets(std::vector<int> working);

    std::array<int, 2> mTargets{NoTarget, NoTarget};
    float mTimer = 0.0f;

private:
    void OnActivate(const ActivateBossFire* event);
    // The ids of the stations of "Player"'s ship that are not broken.
    std::vector<int> WorkingStations() const;

    SpineAnimation* mSpine = nullptr;
    OBBCollider* mCollider = nullptr;
    Voice* mFireVoice = nullptr;
};
