/*
 * Moves the owner by the force gathered in mForce. Update adds gravity and calls Integrate, which
 * turns force into acceleration, lets the chosen integrator change the velocity, passes the
 * displacement to the transform and empties mForce for the next step. Init has to come first,
 * since without a transform neither does anything. Mass is held as its inverse, and an inverse of
 * 0 means that forces do not move the body.
 */
#include "physics/RigidBody.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "physics/ColliderComponent.h"
#include "physics/Integrators.h"
#include "physics/WorldTransforms.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(RigidBody, Component)

void (*RigidBody::RecordEdit)(Component& component) = nullptr;

RigidBody::~RigidBody()
{
    // The editor can remove a body while its object keeps the collider; the collider then
    // carries on without one rather than pushing a deleted body.
    if (mOwnerObj == nullptr)
        return;
    // Every collider of the object shares the one body (a box and a circle, say).
    mOwnerObj->ForEachComponent([this](Component& component) {
        // A collider that already points to another body keeps it.
        auto* collider = dynamic_cast<ColliderComponent*>(&component);
        if (collider != nullptr && collider->mBody == this)
            collider->mBody = nullptr;
    });
}

void RigidBody::Init()
{
    // The transform must be refreshed before its position is copied; a stale position would show
    // up as a false displacement in the first Verlet step.
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    // At load the world transforms are not computed yet; the Verlet step starts from here.
    RefreshWorldTransforms(mOwnerObj);
    mPrevPosition = mTransform->mWorldTransform.mPosition;
}

void RigidBody::Update()
{
    if (mTransform == nullptr)
        return;
    if (mIsStatic)
    {
        // Follows the transform while static, so that a body made dynamic later does not start
        // with a Verlet jump.
        mPrevPosition = mTransform->mWorldTransform.mPosition;
        return;
    }
    // Dividing by the inverse mass multiplies by the mass, which Integrate cancels again: with an
    // inverse of 0.5, gravity -10 adds a force of -20 and yields an acceleration of -10. The test
    // for 0 prevents a division by zero.
    if (mInvMass != 0.0f && mHasGrav)
        mForce += mGravity / mInvMass;
    Integrate();
}

void RigidBody::Integrate()
{
    const float dt = DeltaTime;
    if (dt == 0.0f || mInvMass == 0.0f || mIsStatic || mTransform == nullptr)
        return;

    glm::vec3 displacement(0.0f);
    switch (mIntegrator)
    {
    case Euler:
        // From here mForce holds the acceleration, which is harmless because it is cleared after
        // the step.
        mForce *= mInvMass;
        displacement = Integrators::EulerStep(mVelocity, mForce, mDrag, dt);
        break;
    case ConstantAcceleration:
        mForce *= mInvMass;
        displacement = Integrators::ConstantAccelerationStep(mVelocity, mForce, dt);
        break;
    case Verlet:
        // The last displacement is measured on the position as it stands, before refreshing.
        displacement = Integrators::VerletStep(mTransform->mWorldTransform.mPosition, mPrevPosition, mVelocity,
                                               mForce * mInvMass, mDrag, dt, mCollided);
        break;
    default:
        // An unknown integrator moves nothing, but the force is dropped so that it does not pile
        // up.
        mForce = glm::vec3(0.0f);
        return;
    }
    mTransform->TranslateWorld(displacement);
    mForce = glm::vec3(0.0f);
}

void RigidBody::OnEditor()
{
    // The widgets edit copies, so RecordEdit still finds the old values in the body. Mass is
    // compared with the value shown, not with the stored inverse.
    float mass = mInvMass == 0.0f ? 0.0f : 1.0f / mInvMass;
    float drag = mDrag;
    float bounciness = mBounciness;
    float gravity[2] = {mGravity.x, mGravity.y};
    bool hasGravity = mHasGrav;
    bool isStatic = mIsStatic;
    const float shownMass = mass;

    ImGui::InputFloat("Mass", &mass, 1.0f, 0.0f, "%.3f");
    ImGui::InputFloat("Drag", &drag, 0.001f, 0.0f, "%.3f");
    ImGui::InputFloat("mBounciness", &bounciness, 0.1f, 0.0f, "%.3f");
    ImGui::InputFloat2("Gravity", gravity, "%.1f");
    ImGui::Checkbox("Gravity", &hasGravity);
    ImGui::Checkbox("Static", &isStatic);

    // One undo record per changed field, all taken before anything is written back.
    const bool changed[] = {drag != mDrag, bounciness != mBounciness,
                            gravity[0] != mGravity.x || gravity[1] != mGravity.y, hasGravity != mHasGrav,
                            isStatic != mIsStatic, mass != shownMass};
    if (RecordEdit != nullptr)
    {
        for (bool fieldChanged : changed)
        {
            if (fieldChanged)
                RecordEdit(*this);
        }
    }

    mDrag = drag;
    mBounciness = bounciness;
    mGravity.x = gravity[0];
    mGravity.y = gravity[1];
    mHasGrav = hasGravity;
    mIsStatic = isStatic;
    // A mass of 0 has no inverse and leaves the stored one as it is, which also preserves a body
    // whose inverse is 0.
    if (mass != 0.0f)
        mInvMass = 1.0f / mass;
}

// Only the tuning is saved. Velocity, force and previous position are left out; Init sets the last
// of these anew from the transform.
void RigidBody::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["RigidBody"];
    JsonWrite(mInvMass, member["mInvMass"]);
    JsonWrite(mDrag, member["mDrag"]);
    JsonWrite(mBounciness, member["mBounciness"]);
    JsonWrite(mGravity, member["mGravity"]);
    JsonWrite(mIsStatic, member["mIsStatic"]);
    JsonWrite(mHasGrav, member["mHasGrav"]);
}

void RigidBody::FromJson(const Json::Value& value)
{
    JsonRead(mInvMass, JsonMember(value, "mInvMass"));
    JsonRead(mDrag, JsonMember(value, "mDrag"));
    JsonRead(mBounciness, JsonMember(value, "mBounciness"));
    JsonRead(mGravity, JsonMember(value, "mGravity"));
    JsonRead(mIsStatic, JsonMember(value, "mIsStatic"));
    JsonRead(mHasGrav, JsonMember(value, "mHasGrav"));
}
