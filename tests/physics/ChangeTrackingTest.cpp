// The collision pass reads again only the colliders that told of a change. Each way a
// collider can move or change its shape must reach it: every case below brings a far box
// onto a standing one between two passes, with the checking mode off (it would mend what
// the tracking missed), and the second pass must see them start touching.
#include "PhysicsFixture.h"

#include "core/EngineGlobals.h"
#include "physics/BoxCollider.h"
#include "physics/ColliderChanges.h"
#include "physics/CollisionSystem.h"
#include "physics/OBBCollider.h"
#include "physics/RigidBody.h"

#include <algorithm>
#include <functional>

namespace
{
    struct Route
    {
        const char* name;
        // Sets the mover up (before the first pass), then brings it onto the standing box.
        std::function<ColliderComponent*(PhysicsTest&, GameObject* mover)> make;
        std::function<void(ColliderComponent* mover)> bring;
    };
}

class ChangeTrackingTest : public PhysicsTest
{
protected:
    void SetUp() override
    {
        PhysicsTest::SetUp();
        ColliderChanges::SetChecking(false);
        World = MakeObject("World", 0, 0);
    }
    void TearDown() override
    {
        World = nullptr;
        PhysicsTest::TearDown();
    }

    using PhysicsTest::AddCollider;
    using PhysicsTest::MakeObject;

    // Whether the standing box heard the mover start touching it.
    static bool Met()
    {
        const auto& events = Recorder::Events;
        return std::find(events.begin(), events.end(), "Started standing-mover") != events.end() ||
               std::find(events.begin(), events.end(), "Started mover-standing") != events.end();
    }

    void PlaceStanding()
    {
        GameObject* standing = MakeObject("standing", 0, 0, World);
        AddCollider<BoxCollider>(standing);
        AddRecorder(standing);
    }

public:
    // For the routes' set-up.
    template <class T>
    T* Add(GameObject* object)
    {
        return AddCollider<T>(object);
    }
    GameObject* Child(const std::string& name, float x, float y, GameObject* parent)
    {
        return MakeObject(name, x, y, parent);
    }
};

namespace
{
    Transform2D* TransformOf(ColliderComponent* collider)
    {
        return collider->mOwnerObj->GetComponent<Transform2D>();
    }

    ChangeTrackingTest& Test(PhysicsTest& test)
    {
        return static_cast<ChangeTrackingTest&>(test);
    }

    ColliderComponent* PlainBox(PhysicsTest& test, GameObject* mover)
    {
        return Test(test).Add<BoxCollider>(mover);
    }

    const std::vector<Route>& Routes()
    {
        static const std::vector<Route> routes = {
            {"SetWorldPos", PlainBox, [](ColliderComponent* c) { TransformOf(c)->SetWorldPos({0.5f, 0.0f, 0.0f}); }},
            {"SetWorldScale", PlainBox, [](ColliderComponent* c) { TransformOf(c)->SetWorldScale({12.0f, 1.0f, 1.0f}); }},
            {"SetWorldRotation",
             [](PhysicsTest& test, GameObject* mover) -> ColliderComponent* {
                 // A long bar lying above the box, which stands up onto it.
                 auto* bar = Test(test).Add<OBBCollider>(mover);
                 bar->mSizeMultiplier = {12.0f, 0.2f};
                 TransformOf(bar)->SetWorldPos({0.0f, 6.0f, 0.0f});
                 return bar;
             },
             [](ColliderComponent* c) { TransformOf(c)->SetWorldRotation(1.5707964f); }},
            {"local write, whole-tree recomputation", PlainBox,
             [](ColliderComponent* c) {
                 TransformOf(c)->mLocalTransform.mPosition = {0.5f, 0.0f, 0.0f};
                 Manager::UpdateWorldTransforms();
             }},
            {"parent moved, child recomputed",
             [](PhysicsTest& test, GameObject* mover) -> ColliderComponent* {
                 GameObject* child = Test(test).Child("mover", 0.0f, 0.0f, mover);
                 mover->mName = "carrier";
                 return Test(test).Add<BoxCollider>(child);
             },
             [](ColliderComponent* c) {
                 TransformOf(c)->GetParentTransform()->SetWorldPos({0.5f, 0.0f, 0.0f});
                 Manager::UpdateWorldTransforms();
             }},
            {"shape field and ShapeChanged", PlainBox,
             [](ColliderComponent* c) {
                 static_cast<BoxCollider*>(c)->mSizeMultiplier = {12.0f, 1.0f};
                 c->ShapeChanged();
             }},
            {"FromJson (undo and redo)", PlainBox,
             [](ColliderComponent* c) {
                 Json::Value json;
                 c->ToJson(json);
                 json["BoxCollider"]["mOffset"]["x"] = -5.5f;
                 c->FromJson(json["BoxCollider"]);
             }},
            {"group change",
             [](PhysicsTest& test, GameObject* mover) -> ColliderComponent* {
                 auto* box = Test(test).Add<BoxCollider>(mover);
                 box->ChangeCollisionTable("enemy");
                 TransformOf(box)->SetWorldPos({0.5f, 0.0f, 0.0f});
                 return box;
             },
             [](ColliderComponent* c) { c->ChangeCollisionTable("!default"); }},
        };
        return routes;
    }
}

TEST_F(ChangeTrackingTest, EveryRouteOfAChangeReachesThePass)
{
    for (const Route& route : Routes())
    {
        SCOPED_TRACE(route.name);
        PlaceStanding();
        GameObject* mover = MakeObject("mover", 6.0f, 0.0f, World);
        ColliderComponent* collider = route.make(*this, mover);
        CollisionSystem::UpdateCollisions();
        CollisionSystem::UpdateCollisions();
        ASSERT_FALSE(Met());
        route.bring(collider);
        CollisionSystem::UpdateCollisions();
        EXPECT_TRUE(Met());
        // The next route starts from an empty level.
        for (GameObject* object : World->mChildList)
        {
            for (GameObject* child : object->mChildList)
                child->RemoveComponent<BoxCollider>();
            object->RemoveComponent<BoxCollider>();
            object->RemoveComponent<OBBCollider>();
        }
        CollisionSystem::UpdateCollisions();
        Recorder::Events.clear();
    }
}

TEST_F(ChangeTrackingTest, CheckingModeReportsAndMendsAnUntoldChange)
{
    ColliderChanges::SetChecking(true);
    PlaceStanding();
    auto* mover = AddCollider<BoxCollider>(MakeObject("mover", 6.0f, 0.0f, World));
    CollisionSystem::UpdateCollisions();
    mover->mSizeMultiplier = {12.0f, 1.0f};   // no ShapeChanged
    CollisionSystem::UpdateCollisions();
    EXPECT_TRUE(Met());
    EXPECT_EQ(ColliderChanges::StaleFound(), 1u);
    EXPECT_EQ(std::count(mLog.begin(), mLog.end(),
                         "ERROR: in file BroadPhase in function Update: the collider of 'mover' moved or changed its "
                         "shape without telling the collision pass"),
              1);
    ColliderChanges::SetChecking(false);
}

TEST_F(ChangeTrackingTest, DestroyedTransformsLeaveNothingBehind)
{
    // A moved transform whose object is deleted before the pass, and a transform removed
    // before its collider: the pass and the collider's end must not reach either.
    PlaceStanding();
    GameObject* gone = MakeObject("gone", 6.0f, 0.0f, World);
    AddCollider<BoxCollider>(gone);
    GameObject* stripped = MakeObject("stripped", 8.0f, 0.0f, World);
    AddCollider<BoxCollider>(stripped);
    CollisionSystem::UpdateCollisions();
    gone->GetComponent<Transform2D>()->SetWorldPos({0.5f, 0.0f, 0.0f});
    gone->RemoveComponent<BoxCollider>();
    gone->RemoveComponent<Transform2D>();
    stripped->GetComponent<Transform2D>()->SetWorldPos({0.5f, 0.0f, 0.0f});
    stripped->RemoveComponent<Transform2D>();
    stripped->RemoveComponent<BoxCollider>();
    CollisionSystem::UpdateCollisions();
    EXPECT_FALSE(Met());
    // A new transform may take a freed key; a collider on it is tracked as any other.
    GameObject* late = MakeObject("mover", 6.0f, 0.0f, World);
    AddCollider<BoxCollider>(late);
    CollisionSystem::UpdateCollisions();
    late->GetComponent<Transform2D>()->SetWorldPos({0.5f, 0.0f, 0.0f});
    CollisionSystem::UpdateCollisions();
    EXPECT_TRUE(Met());
}
