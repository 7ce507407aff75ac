#pragma once
// A rock in the ship's way. When it touches one of the ship's hull colliders it damages the
// ship (unless the ship dashes through it), flashes the hull, and breaks: its splinters
// burst, a sound plays, the camera shakes, and the rock flies off spinning, to disappear
// a few seconds later. A rock of several parts ("Siblings") sends all its parts flying;
// parts of a rock hand the break to the rock they belong to.
#include "core/Script.h"

#include <glm/vec2.hpp>

class CameraShake;
class RigidBody;
class Sonar;
class StationInterface;
class Voice;

class RockLogic : public Script
{
    DORVEL_COMPONENT(RockLogic)

    void Initialize() override;
    void Update() override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    void BreakRock();
    bool Broken() const;
    // Whether a contact with the hull collider of that name counts (the fifth, the dash's
    // prow, only while the ship dashes).
    static bool CountsAsHit(const std::string& colliderName, bool dashing);

    // Whether that bomb has exploded; set by the bombs' script (until then bombs break nothing).
    static bool (*BombExploded)(GameObject& bomb);

    float mShakeMagnitude = 0.0f;
    float mShakeTime = 0.0f;
    int32_t mShakeType = 0;
    float mPieceTimer = 10.0f;
    float mPieceLife = 10.0f;
    float mDamage = 1.0f;
    float mSpin = 0.0f;
    glm::vec2 mDrift{0.0f};

private:
    void FindPartners();
    void Fly(bool stone);
    void FlyAsPiece();

    RigidBody* mBody = nullptr;
    StationInterface* mShip = nullptr;
    CameraShake* mCameraShake = nullptr;
    Sonar* mSonar = nullptr;
    Voice* mVoice = nullptr;
};
