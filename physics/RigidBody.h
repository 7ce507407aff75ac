#pragma once
// Moves its object by velocity and force once per play-mode frame, and is what the
// collision pass pushes apart and bounces. Scripts read and set the fields directly. A body
// made by a collider's Init keeps the defaults: static until data or a script says otherwise.
#include "core/Component.h"

#include <glm/vec3.hpp>

class Transform2D;

class RigidBody : public Component
{
    DORVEL_COMPONENT(RigidBody)

    // The integration step each body uses; nothing chooses another than Euler yet.
    enum Integrator : int
    {
        Euler = 0,                 // explicit Euler with drag
        ConstantAcceleration = 1,  // exact under constant acceleration, no drag
        Verlet = 2,                // position Verlet; velocity is the last step's displacement
    };

    RigidBody() = default;
    ~RigidBody() override;

    // Takes the owner's transform (created when missing) and its current world position.
    void Init() override;
    // One physics step: gravity into the force, then Integrate.
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Moves the body by its velocity and force over DeltaTime and clears the force. Nothing
    // happens (and the force stays) while DeltaTime is 0, the inverse mass is 0 or the body
    // is static.
    void Integrate();

    Transform2D* mTransform = nullptr;
    glm::vec3 mPrevPosition{0.0f};
    glm::vec3 mVelocity{0.0f};
    glm::vec3 mForce{0.0f};
    glm::vec3 mGravity{0.0f, -2.5f, 0.0f};
    float mInvMass = 1.0f;
    float mDrag = 0.99f;
    float mBounciness = 0.0f;
    bool mIsStatic = true;
    bool mHasGrav = false;
    // Set by the collision response, read and cleared by the Verlet step.
    bool mCollided = false;
    int mIntegrator = Euler;

    // Called by the panel before it changes a field, once per changed field, so the editor
    // can record the edit for undo. Does nothing until the editor sets it.
    static void (*RecordEdit)(Component& component);
};
