#pragma once
// The ship does not move along the level: the level moves past the ship. Every object of
// the scrolling world carries a WorldMovement, which each frame shifts it left by the
// ship's travel of the frame (times mSpeed) plus a speed of its own. The file also holds
// the editor's operations over all of them: recording "Store" objects as spawn records
// when a run starts, the fast-forward, and resetting every speed to 1.
#include "core/Script.h"

class GameObject;
class StationInterface;
class Transform2D;

class WorldMovement : public Script
{
    DORVEL_COMPONENT(WorldMovement)

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Factor on the ship's travel: 1 scrolls with the ship, 0.5 at half its rate, 0 not at all.
    float mSpeed = 0.0f;
    // Extra leftward speed in units per second.
    float mIndependentSpeed = 0.0f;
    // Switched by other scripts; not stored.
    bool mScrolling = true;

private:
    Transform2D* mTransform = nullptr;
    GameObject* mPlayer = nullptr;
    StationInterface* mShip = nullptr;
};

// Moves every WorldMovement of the world as if t seconds had passed at the ship's speed
// (1 when the ship stands still), ignoring bodies and the scrolling flag.
void MoveWorld(float t);
// Records a "Store"-tagged object (not "DontSerialize") as a spawn record.
void StoreObject(GameObject* object);
// Every WorldMovement's mSpeed back to 1.
void ResetWorldMovementSpeeds();
