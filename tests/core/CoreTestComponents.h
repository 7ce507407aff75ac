#pragma once
// Small component classes for the object-model tests. They live in their own namespace and
// borrow names from the record order (game classes that test_core never links) where a test
// needs a known place in that order; the "Probe" classes are outside the order and sort
// after every listed class.
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Script.h"

#include <string>
#include <vector>

namespace coretest
{
    // Every Update, Init, OnAwake and collision call, as "<object>:<class>:<call>".
    std::vector<std::string>& Journal();
    void Note(const Component& component, const std::string& call);

    // A plain data component with one stored value.
    class Bomb : public Component
    {
        DORVEL_COMPONENT(Bomb)
        void Init() override { Note(*this, "Init"); }
        void Update() override { Note(*this, "Update"); }
        void ToJson(Json::Value& componentMap) const override;
        void FromJson(const Json::Value& value) override;
        int mValue = 0;
    };

    class ParallaxIsland : public Component
    {
        DORVEL_COMPONENT(ParallaxIsland)
        void Update() override { Note(*this, "Update"); }
        void ToJson(Json::Value& componentMap) const override;
    };

    // A script that journals its wake-up and initialisation.
    class Shadow : public Script
    {
        DORVEL_COMPONENT(Shadow)
        void Initialize() override { Note(*this, "Initialize"); }
        void OnAwake() override { Note(*this, "OnAwake"); }
        void Update() override { Note(*this, "Update"); }
        void OnCollisionStarted(const EventSystem::CollisionEvent*) override { Note(*this, "Started"); }
        void ToJson(Json::Value& componentMap) const override;
    };

    // A script whose OnAwake adds a child object to its owner.
    class Lever : public Script
    {
        DORVEL_COMPONENT(Lever)
        void Initialize() override {}
        void OnAwake() override;
        void ToJson(Json::Value& componentMap) const override;
    };

    // The one struct of the record order.
    struct PowerUps : public Component
    {
        DORVEL_COMPONENT(PowerUps)
    };

    // Collider stand-ins: the abstract base with a record of its own and one shape.
    class ColliderComponent : public Component
    {
        DORVEL_COMPONENT(ColliderComponent)
    };
    class LineCollider : public ColliderComponent
    {
        DORVEL_COMPONENT(LineCollider)
        void ToJson(Json::Value& componentMap) const override;
    };

    // Outside the record order.
    class ZetaProbe : public Component
    {
        DORVEL_COMPONENT(ZetaProbe)
        void Update() override { Note(*this, "Update"); }
    };
    class AlphaProbe : public Component
    {
        DORVEL_COMPONENT(AlphaProbe)
        void Update() override { Note(*this, "Update"); }
    };
}
