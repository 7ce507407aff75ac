#pragma once
// The bomb a bomber leaves on a station: a fuse whose flashes speed up toward the blast.
// Dezira defuses it with a few hits of her attack (it breaks into its "piece" children,
// which fly off away from her); otherwise it explodes, damages and frees its station,
// shakes the camera and stuns her while she stands in the blast.
#include "core/Script.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

class CameraShake;
class PlayerMovement;
class SpriteComponent;
class Station;
class StationInterface;
class Transform2D;

class Bomb : public Script
{
    DORVEL_COMPONENT(Bomb)

    enum State : int { Armed = 0, Exploding = 1, Defused = 2 };

    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnAwake() override;
    void Initialize() override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;

    // Lays the bomb at a world position, on the station (null: no station, no ship damage).
    void Place(Station* station, glm::vec3 position);
    // Kills the second blast and forgets it (a presentation's bomb needs one blast alone).
    void RemoveSecondBlast();

    float mExplodeTime = 4.0f;
    float mStateTimer = -5.0f;
    float mDamage = 1.0f;
    int32_t mLives = 3;
    float mShakeMagnitude = 3.0f;
    float mShakeTime = 1.5f;
    int32_t mShakeType = 1;
    float mFadeTime = 1.0f;
    int mBombState = Armed;
    Station* mStation = nullptr;

private:
    void Explode();
    void Defuse();
    void Flash();
    void SpinPieces();
    void FreeStation();

    Transform2D* mTransform = nullptr;
    SpriteComponent* mSprite = nullptr;
    CameraShake* mCameraShake = nullptr;
    GameObject* mPlayer = nullptr;
    PlayerMovement* mPlayerMovement = nullptr;
    StationInterface* mStationInterface = nullptr;
    GameObject* mExplosion = nullptr;
    GameObject* mExplosion2 = nullptr;
    std::vector<float> mPieceSpins;
    float mFlashInterval = 0.4f;
    float mFlashTimer = 0.4f;
    glm::vec2 mPlacedScale{0.0f};
};
