#pragma once
// Level 2 is told through trigger objects the ship and Dezira touch: the arch, the river,
// the city's entrance, the quay, the character in the city, the grunt's escape and the way
// out. This script turns those contacts into Lvl2Event codes for the level's camera
// director and does the ship's side of each moment. One sits on a ship collider (the
// ship's triggers), one on Dezira (hers).
#include "core/Script.h"

class ColliderComponent;

class Lvl2CollisionEvent : public Script
{
    DORVEL_COMPONENT(Lvl2CollisionEvent)

    // The Lvl2Event codes, by the moment they announce.
    enum Code : int
    {
        ArchExit = 0, FollowShip = 1, CityEntrance = 2, ShipInCity = 3, FollowDezira = 4, MeetNPC = 5,
        GruntEscape = 6, LeaveCity = 7
    };

    void Initialize() override {}
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;
    void OnCollisionEnded(const EventSystem::CollisionEvent* event) override;

    // On Dezira (true) or on the ship (false).
    bool mPlayer = false;
    // Dezira has met the character in the city: the grunt's escape and the wheel work.
    bool mMet = false;

private:
    void PlayerTouches(GameObject* other, ColliderComponent* collider);
    void ShipTouches(GameObject* other);
    void EnterCity();
    void LeaveQuay();
};
