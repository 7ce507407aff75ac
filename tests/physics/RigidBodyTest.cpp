/*
 * Follows a RigidBody through Update: the integration step, the conditions that hold it back, and
 * the way the result reaches the object's transform. Update takes its step length from the global
 * DeltaTime, which the fixture sets to 0, so a test has to set it before a body can move. The last
 * test covers the JSON form of the body.
 */
#include "PhysicsFixture.h"

#include "core/EngineGlobals.h"
#include "physics/RigidBody.h"

#include <cmath>

namespace
{
    RigidBody* AddBody(GameObject* object)
    {
        auto* body = new RigidBody();
        object->AttachComponent(body);
        // Init comes after attaching because it takes the starting mPrevPosition from the object's
        // world transform.
        body->Init();
        body->mIsStatic = false;
        return body;
    }
}

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, EulerStepUnderGravity)
{
    GameObject* object = MakeObject("body", 0, 10);
    RigidBody* body = AddBody(object);
    body->mHasGrav = true;
    DeltaTime = 0.02f;
    body->Update();
    // The defaults are a gravity of -2.5 and a drag of 0.99 per second, so this is the same figure
    // as for a bare Euler step. The body sinks by about 0.001.
    const float velocity = -0.05f * static_cast<float>(std::pow(0.99, 0.02));
    EXPECT_FLOAT_EQ(body->mVelocity.y, velocity);
    EXPECT_FLOAT_EQ(Position(object).y, 10.0f + velocity * 0.02f);
    EXPECT_EQ(body->mForce, glm::vec3(0.0f));
}

TEST_F(RigidBodyTest, AccelerationDoesNotDependOnMass)
{
    GameObject* object = MakeObject("heavy", 0, 0);
    RigidBody* body = AddBody(object);
    body->mHasGrav = true;
    body->mInvMass = 2.0f;
    body->mDrag = 1.0f;
    DeltaTime = 0.1f;
    body->Update();
    // Gravity is an acceleration: -2.5 * 0.1 = -0.25. If the inverse mass of 2 were applied to it,
    // the result would be -0.5.
    EXPECT_FLOAT_EQ(body->mVelocity.y, -0.25f);
}

TEST_F(RigidBodyTest, ForceWaitsWhileTimeStandsOrTheBodyIsStatic)
{
    GameObject* object = MakeObject("body", 0, 0);
    RigidBody* body = AddBody(object);
    body->mForce = {3, 0, 0};
    // A step of no length must not use up the force, or a push given during a pause would be lost.
    DeltaTime = 0.0f;
    body->Update();
    EXPECT_EQ(body->mForce, glm::vec3(3, 0, 0));

    body->mIsStatic = true;
    DeltaTime = 0.1f;
    MoveTo(object, 5, 1);
    body->Update();
    EXPECT_EQ(body->mForce, glm::vec3(3, 0, 0));
    EXPECT_EQ(Position(object), glm::vec3(5, 1, 0));
    // While static, the body keeps mPrevPosition level with its place. Had it stayed at the
    // origin, the Verlet step below would read a movement of (5, 1) and carry the body on to about
    // (10, 2).
    EXPECT_EQ(body->mPrevPosition, glm::vec3(5, 1, 0));   // a Verlet body turned dynamic does not jump

    body->mIsStatic = false;
    body->mIntegrator = RigidBody::Verlet;
    body->mForce = glm::vec3(0.0f);
    body->Update();
    EXPECT_EQ(Position(object), glm::vec3(5, 1, 0));
}

TEST_F(RigidBodyTest, ZeroInverseMassNeverMoves)
{
    GameObject* object = MakeObject("body", 0, 0);
    RigidBody* body = AddBody(object);
    body->mInvMass = 0.0f;
    body->mHasGrav = true;
    body->mVelocity = {1, 0, 0};
    DeltaTime = 0.1f;
    body->Update();
    // The velocity of 1 alone would have moved the body by 0.1, so a zero inverse mass stops
    // existing motion as well as gravity.
    EXPECT_EQ(Position(object), glm::vec3(0.0f));
}

TEST_F(RigidBodyTest, ChildBodyMovesInWorldSpace)
{
    GameObject* parent = MakeObject("parent", 10, 0);
    parent->GetComponent<Transform2D>()->mLocalTransform.mScale = {2, 2, 1};
    // The child's world position is worked out from this transform when it is made, so the new
    // scale has to be in place first.
    parent->GetComponent<Transform2D>()->UpdateWorldTransform();
    GameObject* child = MakeObject("child", 1, 0, parent);
    RigidBody* body = AddBody(child);
    EXPECT_EQ(body->mPrevPosition, glm::vec3(12, 0, 0));
    body->mVelocity = {1, 0, 0};
    body->mDrag = 1.0f;
    DeltaTime = 0.5f;
    body->Update();
    EXPECT_FLOAT_EQ(Position(child).x, 12.5f);
    // The body moves 1 * 0.5 in world units, from 12 to 12.5. Taken back into the parent's space,
    // that is (12.5 - 10) / 2 = 1.25.
    EXPECT_FLOAT_EQ(child->GetComponent<Transform2D>()->mLocalTransform.mPosition.x, 1.25f);
}

TEST_F(RigidBodyTest, JsonRoundTripAndMissingKeys)
{
    GameObject* object = MakeObject("body", 0, 0);
    RigidBody* body = AddBody(object);
    body->mInvMass = 0.5f;
    body->mBounciness = 0.3f;
    body->mGravity = {0, -9, 0};
    body->mHasGrav = true;
    Json::Value map;
    body->ToJson(map);
    // ToJson nests the fields under the type name, while FromJson expects the inner object,
    // without that key.
    const Json::Value& written = map["RigidBody"];
    EXPECT_FLOAT_EQ(written["mInvMass"].asFloat(), 0.5f);
    EXPECT_FLOAT_EQ(written["mGravity"]["y"].asFloat(), -9.0f);
    EXPECT_FALSE(written["mIsStatic"].asBool());

    GameObject* copy = MakeObject("copy", 0, 0);
    RigidBody* read = AddBody(copy);
    read->FromJson(written);
    EXPECT_FLOAT_EQ(read->mBounciness, 0.3f);
    EXPECT_TRUE(read->mHasGrav);
    // Missing keys are read as zero and overwrite what the body held; they neither keep the old
    // value nor restore the default. The inverse mass goes from 0.5 to 0, which makes the body
    // immovable.
    read->FromJson(Json::Value(Json::objectValue));
    EXPECT_EQ(read->mInvMass, 0.0f);
    EXPECT_EQ(read->mDrag, 0.0f);
}
