/*
 * Puts the collision system's global state into a known condition before each physics test and
 * takes the test's objects down afterwards. MakeObject builds an object with a placed transform,
 * to which colliders, bodies and recorders are then attached. It also notes the object in
 * mObjects, the list from which TearDown deletes.
 */
#include "PhysicsFixture.h"

#include "core/EngineGlobals.h"
#include "core/Log.h"
#include "data/LvlSettings.h"
#include "physics/ColliderChanges.h"
#include "physics/CollisionSystem.h"
#include "physics/RigidBody.h"

DORVEL_DEFINE_TYPE_RECORD(Recorder, "class", Component)

std::vector<std::string> Recorder::Events;

// Both colliders must still have their owner objects when the event arrives, since the names are
// read through them. A contact between "box" and "ball" gives "Started box-ball".
void Recorder::Record(const char* kind, const EventSystem::CollisionEvent* event)
{
    Events.push_back(std::string(kind) + " " + event->mReceiver->mOwnerObj->mName + "-" +
                     event->mOther->mOwnerObj->mName);
}

void PhysicsTest::SetUp()
{
    using namespace CollisionSystem;
    GroupNames = {"!default", "enemy", "player"};
    // Row i lists the groups that group i is tested against. The enemy and player pair stands in
    // the enemy row alone, so the player row stays empty.
    CollisionTable = {{0}, {2}, {}};
    GroupColliders.assign(3, {});
    AllColliders.clear();
    PreviousContacts.clear();
    CollisionIterations = 1;
    // With no time passing, bodies stay where a test puts them until it sets a step.
    DeltaTime = 0.0f;
    LvlSettings::Instance()->mWorkingXDrawLimLeft = -100.0f;
    LvlSettings::Instance()->mWorkingXDrawLimRight = 200.0f;
    Recorder::Events.clear();
    Log::SetSink([this](const std::string& line) { mLog.push_back(line); });
    ColliderChanges::SetChecking(true);
}

void PhysicsTest::TearDown()
{
    // Children first, so no object outlives its parent.
    for (auto it = mObjects.rbegin(); it != mObjects.rend(); ++it)
        delete *it;
    CollisionSystem::ClearColliders();
    // Read while checking is still on, after the objects are gone, so that the whole test is
    // covered.
    EXPECT_EQ(ColliderChanges::StaleFound(), 0u) << "a collider moved or changed its shape unseen";
    ColliderChanges::SetChecking(false);
    // The sink captured this fixture, so it must be gone before the fixture is destroyed.
    Log::SetSink(nullptr);
}

GameObject* PhysicsTest::MakeObject(const std::string& name, float x, float y, GameObject* parent)
{
    GameObject* object = Manager::CreateObject(name, parent);
    if (parent != nullptr)
        parent->mChildList.push_back(object);
    auto* transform = new Transform2D();
    object->AttachComponent(transform);
    // This is the local position. Under a parent at x = 10 with scale 2, an x of 1 lands at world
    // 12.
    transform->mLocalTransform.mPosition = {x, y, 0.0f};
    transform->UpdateWorldTransform();
    // A parent has to exist before its child can be made, so creation order reversed is a valid
    // order of deletion.
    mObjects.push_back(object);
    return object;
}

Recorder* PhysicsTest::AddRecorder(GameObject* object)
{
    auto* recorder = new Recorder();
    object->AttachComponent(recorder);
    recorder->Init();
    return recorder;
}

void PhysicsTest::MakeDynamic(ColliderComponent* collider, float inverseMass)
{
    collider->mBody->mIsStatic = false;
    collider->mBody->mInvMass = inverseMass;
}

glm::vec3 PhysicsTest::Position(GameObject* object)
{
    return object->GetComponent<Transform2D>()->mWorldTransform.mPosition;
}

void PhysicsTest::MoveTo(GameObject* object, float x, float y)
{
    Transform2D* transform = object->GetComponent<Transform2D>();
    transform->mLocalTransform.mPosition = {x, y, 0.0f};
    // Writing the local position alone would leave the world position, which Position reads, at
    // the old place.
    transform->UpdateWorldTransform();
}
