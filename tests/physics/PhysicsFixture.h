#pragma once
// A small level for physics tests: three collision groups ("!default" against itself,
// "enemy" against "player"), objects made on demand and deleted at the end, a script that
// records every contact it hears of, and the log captured.
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Script.h"
#include "core/Transform2D.h"
#include "physics/ColliderComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Writes "<kind> <receiver>-<other>" for each contact into the shared event list.
class Recorder : public Script
{
    DORVEL_COMPONENT(Recorder)
    void Initialize() override {}
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override { Record("Started", event); }
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override { Record("Persisted", event); }
    void OnCollisionEnded(const EventSystem::CollisionEvent* event) override { Record("Ended", event); }

    static std::vector<std::string> Events;

private:
    void Record(const char* kind, const EventSystem::CollisionEvent* event);
};

class PhysicsTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // An object directly in the level (or under parent) at the given world position.
    GameObject* MakeObject(const std::string& name, float x, float y, GameObject* parent = nullptr);
    // Attaches a collider of class T (after reading json, when given) and initialises it.
    template <class T>
    T* AddCollider(GameObject* object, const Json::Value& json = Json::Value())
    {
        T* collider = new T();
        object->AttachComponent(collider);
        if (!json.isNull())
            collider->FromJson(json);
        collider->Init();
        return collider;
    }
    // Attaches a Recorder to an object that already has its collider.
    Recorder* AddRecorder(GameObject* object);
    // Makes the collider's body dynamic with the given inverse mass.
    static void MakeDynamic(ColliderComponent* collider, float inverseMass = 1.0f);
    static glm::vec3 Position(GameObject* object);
    static void MoveTo(GameObject* object, float x, float y);

    std::vector<std::string> mLog;

private:
    std::vector<GameObject*> mObjects;
};
