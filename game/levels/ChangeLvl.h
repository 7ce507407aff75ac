#pragma once
// The trigger that ends a level: when Dezira or a part of the ship touches it, the game
// moves on to the level it names (through GoToLevel, which also raises the progress). In
// the hub the same trigger only moves the hub camera back to its first shot. It works once
// per level load, so a contact that lasts many frames changes the level once.
#include "core/Script.h"

#include <string>

class PlayerMovement;

class ChangeLvl : public Script
{
    DORVEL_COMPONENT(ChangeLvl)

    void Initialize() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;

    // Whether an object of that name (and that parent) sets the trigger off.
    static bool SetsOff(const GameObject* other);

    // The level to go to.
    std::string mLevel;
    // True: the trigger changes the level; false: it moves the hub camera. Stored as
    // "mActive", which is not the component's own active flag.
    bool mChangesLevel = false;
    bool mFired = false;

private:
    void Fire();

    PlayerMovement* mPlayer = nullptr;
};
