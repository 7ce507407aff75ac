/*
 * Exercises colliders directly: their world-space geometry, the CollisionSystem lists they join,
 * what Collide reports for pairs of shapes, and what survives a trip through JSON. The tests build
 * objects through the shared fixture, write to the local transform or the collider's own fields,
 * and read the outcome from the collider, the log or the global lists. Group numbers come from the
 * fixture's table, where 0 is "!default", 1 is "enemy" and 2 is "player". A direct write to a
 * local transform must be followed by UpdateWorldTransform before geometry is read, and a moved
 * collider is listed or unlisted when its Update runs.
 */
#include "PhysicsFixture.h"

#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"
#include "physics/CollisionSystem.h"
#include "physics/ContactManifold.h"
#include "physics/OBBCollider.h"
#include "physics/RigidBody.h"

#include <cmath>
#include <numbers>

namespace
{
    constexpr float kPi = std::numbers::pi_v<float>;

    Json::Value GroupJson(const char* group)
    {
        Json::Value json;
        json["mActive"] = true;
        json["mCollisionGroup"] = group;
        return json;
    }
}

using ColliderTest = PhysicsTest;

// World size is world scale times multiplier, axis by axis: 3 * 2 = 6 and 4 * 0.5 = 2. The
// circle's radius of 1.5 is half of the 3, not of the 4, and a circle reports a zero world size.
TEST_F(ColliderTest, GeometryFollowsWorldScaleAndTurn)
{
    GameObject* scaled = MakeObject("scaled", 0, 0);
    Transform2D* transform = scaled->GetComponent<Transform2D>();
    transform->mLocalTransform.mScale = {3, 4, 1};
    transform->UpdateWorldTransform();
    auto* box = AddCollider<BoxCollider>(scaled);
    box->mSizeMultiplier = {2, 0.5f};
    EXPECT_EQ(box->GetWorldSize(), glm::vec3(6, 2, 1));

    GameObject* other = MakeObject("other", 0, 0);
    other->GetComponent<Transform2D>()->mLocalTransform.mScale = {3, 4, 1};
    other->GetComponent<Transform2D>()->UpdateWorldTransform();
    auto* circle = AddCollider<CircleCollider>(other);
    EXPECT_FLOAT_EQ(circle->GetRadius(), 1.5f);
    EXPECT_EQ(circle->GetWorldSize(), glm::vec3(0.0f));

    // A quarter turn keeps the box aligned but turns its offset.
    GameObject* turned = MakeObject("turned", 5, 5);
    turned->GetComponent<Transform2D>()->mLocalTransform.mOrientation = kPi / 2;
    turned->GetComponent<Transform2D>()->UpdateWorldTransform();
    auto* turnedBox = AddCollider<BoxCollider>(turned);
    turnedBox->mOffset = {1, 0};
    // The offset (1, 0) turned by 90 degrees becomes (0, 1), so the centre moves from (5, 5) to
    // (5, 6). The comparison needs a tolerance because the cosine of a rounded quarter turn is not
    // exactly zero.
    EXPECT_NEAR(turnedBox->GetWorldCenter().x, 5.0f, 1e-5f);
    EXPECT_NEAR(turnedBox->GetWorldCenter().y, 6.0f, 1e-5f);
    EXPECT_EQ(turnedBox->GetWorldSize(), glm::vec3(1, 1, 1));
}

// The parent's scale stretches the child's position but not the collider's offset: x is 10 + 2 * 1
// = 12, while y gains 1 and not 2. The offset's z of 7 must not reach the centre.
TEST_F(ColliderTest, NestedCircleCentreIsTheWorldPositionPlusOffset)
{
    GameObject* parent = MakeObject("parent", 10, 0);
    parent->GetComponent<Transform2D>()->mLocalTransform.mScale = {2, 2, 1};
    parent->GetComponent<Transform2D>()->UpdateWorldTransform();
    GameObject* child = MakeObject("child", 1, 0, parent);
    auto* circle = AddCollider<CircleCollider>(child);
    circle->mOffset = {0, 1, 7};
    EXPECT_EQ(circle->GetWorldCenter(), glm::vec3(12, 1, 0));
    EXPECT_EQ(circle->mParentTransform, parent->GetComponent<Transform2D>());
}

TEST_F(ColliderTest, InitMakesAStaticBodyAndJoinsGroupOnlyInsideLimits)
{
    GameObject* inside = MakeObject("inside", 50, 0);
    auto* listed = AddCollider<BoxCollider>(inside);
    ASSERT_NE(listed->mBody, nullptr);
    EXPECT_TRUE(listed->mBody->mIsStatic);
    EXPECT_TRUE(listed->IsListed());

    // Placed under a parent far outside: the world x, not the local one, decides.
    GameObject* far = MakeObject("far", 500, 0);
    GameObject* child = MakeObject("child", 0, 0, far);
    auto* unlisted = AddCollider<OBBCollider>(child);
    EXPECT_FALSE(unlisted->IsListed());
    // Being unlisted does not mean being forgotten: the far collider is absent from its group's
    // list, yet AllColliders still counts both.
    EXPECT_EQ(CollisionSystem::GroupColliders[0], std::vector<ColliderComponent*>{listed});
    EXPECT_EQ(CollisionSystem::AllColliders.size(), 2u);
}

// Leaving and joining use different bounds, so a collider hovering at the limit does not flip in
// and out on each Update. At 209 it stays, at 211 it leaves, and coming back to 200 is not enough;
// it rejoins at 199.
TEST_F(ColliderTest, ListedColliderLeavesOnlyBeyondTheMargin)
{
    GameObject* object = MakeObject("mover", 190, 0);
    auto* collider = AddCollider<CircleCollider>(object);
    ASSERT_TRUE(collider->IsListed());

    MoveTo(object, 209, 0);   // beyond the right limit 200, within the margin of 10
    collider->Update();
    EXPECT_TRUE(collider->IsListed());
    MoveTo(object, 211, 0);
    collider->Update();
    EXPECT_FALSE(collider->IsListed());
    MoveTo(object, 200, 0);   // on the limit: joining needs strictly inside
    collider->Update();
    EXPECT_FALSE(collider->IsListed());
    MoveTo(object, 199, 0);
    collider->Update();
    EXPECT_TRUE(collider->IsListed());
    // Rejoining must leave one entry, not a second one beside a stale first.
    EXPECT_EQ(CollisionSystem::GroupColliders[0].size(), 1u);
}

TEST_F(ColliderTest, CollideDispatchGivesNormalsTheDocumentedWay)
{
    // Each shape at the origin, the other shape to its right: the normal points right
    // from this to the other, except circle against a box, where it points at the circle.
    struct Case
    {
        // Shape codes used by make below: 0 is a circle, 1 an aligned box, 2 an oriented box.
        int self, other;
        float expectedX;
    };
    const Case cases[] = {{0, 0, 1}, {0, 1, -1}, {0, 2, -1}, {1, 0, 1}, {1, 1, 1}, {1, 2, 1},
                          {2, 0, 1}, {2, 1, 1}, {2, 2, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.self) + " vs " + std::to_string(c.other));
        GameObject* left = MakeObject("left", 0, 0);
        GameObject* right = MakeObject("right", 0.8f, 0);
        auto make = [this](GameObject* object, int shape) -> ColliderComponent* {
            if (shape == 0)
                return AddCollider<CircleCollider>(object);
            if (shape == 1)
                return AddCollider<BoxCollider>(object);
            auto* obb = AddCollider<OBBCollider>(object);
            // A slight turn keeps the oriented box away from the angles at which it is treated as
            // an aligned one, so the oriented tests themselves are reached.
            obb->mOrientation = 0.2f;
            return obb;
        };
        ColliderComponent* self = make(left, c.self);
        ColliderComponent* other = make(right, c.other);
        ContactManifold manifold;
        ASSERT_TRUE(self->Collide(other, &manifold));
        // The product is positive when the normal has the expected sign. The bound of 0.5 leaves
        // room for the turned box, whose normal need not lie exactly along x.
        EXPECT_GT(manifold.normal.x * c.expectedX, 0.5f);
        other->mActive = false;
        // The shapes still overlap, so only the other collider's inactive state can make this
        // false.
        EXPECT_FALSE(self->Collide(other, nullptr));
    }
}

TEST_F(ColliderTest, OrientedBoxesAtZeroAndHalfTurnUseTheAlignedTest)
{
    // Two long thin boxes crossing: aligned at 0 and 180 degrees they overlap as boxes.
    GameObject* a = MakeObject("a", 0, 0);
    GameObject* b = MakeObject("b", 0, 0.2f);
    auto* first = AddCollider<OBBCollider>(a);
    auto* second = AddCollider<OBBCollider>(b);
    first->mSizeMultiplier = {4, 1};
    second->mSizeMultiplier = {4, 1};
    second->mOrientation = 180.0f * 0.017453292f;
    ContactManifold manifold;
    ASSERT_TRUE(first->Collide(second, &manifold));
    // The boxes overlap by 4 along x but only by 1 - 0.2 = 0.8 along y, so y is the axis of least
    // penetration and the normal points up to the second box.
    EXPECT_FLOAT_EQ(manifold.normal.y, 1.0f);
    // This allows practically no error around zero. A normal taken from an axis turned by a
    // rounded half turn would carry a small x and fail here.
    EXPECT_FLOAT_EQ(manifold.normal.x, 0.0f);
    EXPECT_NEAR(manifold.penetration, 0.8f, 1e-5f);
}

// A known name moves the collider out of the old list and into the new one. An unknown name
// changes nothing but the log, so the collider stays in group 2.
TEST_F(ColliderTest, ChangeCollisionTableMovesBetweenLists)
{
    GameObject* object = MakeObject("object", 0, 0);
    auto* collider = AddCollider<BoxCollider>(object);
    collider->ChangeCollisionTable("player");
    EXPECT_EQ(collider->GetCollisionGroup(), 2);
    EXPECT_TRUE(CollisionSystem::GroupColliders[0].empty());
    EXPECT_EQ(CollisionSystem::GroupColliders[2].size(), 1u);

    collider->ChangeCollisionTable("nothing");
    EXPECT_EQ(collider->GetCollisionGroup(), 2);
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0], "ERROR: In ColliderComponent in function ChangeCollisionTable, nothing not existing collision group");
}

TEST_F(ColliderTest, JsonRoundTripAndUnknownGroups)
{
    GameObject* object = MakeObject("object", 0, 0);
    Json::Value json = GroupJson("enemy");
    json["mGhost"] = true;
    json["mOffset"]["x"] = 1.5;
    json["mSizeMultiplier"]["x"] = 2.0;
    json["mSizeMultiplier"]["y"] = 3.0;
    json["mOrientation"] = 0.5;
    // The group is read before the collider is listed: it ends up in list 1 straight away, with no
    // call to ChangeCollisionTable.
    auto* obb = AddCollider<OBBCollider>(object, json);
    EXPECT_EQ(obb->GetCollisionGroup(), 1);
    EXPECT_TRUE(obb->mGhost);
    EXPECT_EQ(CollisionSystem::GroupColliders[1].size(), 1u);

    Json::Value map;
    obb->ToJson(map);
    const Json::Value& written = map["OBBCollider"];
    EXPECT_EQ(written["mCollisionGroup"].asString(), "enemy");
    EXPECT_FLOAT_EQ(written["mSizeMultiplier"]["y"].asFloat(), 3.0f);
    EXPECT_FLOAT_EQ(written["mOrientation"].asFloat(), 0.5f);
    EXPECT_TRUE(written["mGhost"].asBool());

    // No group key: one line for the empty name, group 0, and group 0's name on writing.
    GameObject* plain = MakeObject("plain", 0, 0);
    Json::Value noGroup;
    noGroup["mActive"] = true;
    auto* circle = AddCollider<CircleCollider>(plain, noGroup);
    EXPECT_EQ(circle->GetCollisionGroup(), 0);
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0], "ERROR: in file ColliderComponent in function FromJson: '' does not name a collision group");
    Json::Value circleMap;
    circle->ToJson(circleMap);
    EXPECT_EQ(circleMap["CircleCollider"]["mCollisionGroup"].asString(), "!default");

    // A group this table lacks is written back as it was read, so saving loses nothing.
    GameObject* stranger = MakeObject("stranger", 0, 0);
    auto* box = AddCollider<BoxCollider>(stranger, GroupJson("boss"));
    Json::Value boxMap;
    box->ToJson(boxMap);
    EXPECT_EQ(boxMap["BoxCollider"]["mCollisionGroup"].asString(), "boss");
}

// With no groups at all there is no list 0 to fall back on, so loading, Update, a group change,
// saving and a whole pass must each manage without indexing the empty tables. The name read from
// JSON is still written back.
TEST_F(ColliderTest, CollidersWithoutAnyGroupTableStayOutOfThePass)
{
    CollisionSystem::GroupNames.clear();
    CollisionSystem::CollisionTable.clear();
    CollisionSystem::GroupColliders.clear();
    GameObject* object = MakeObject("object", 0, 0);
    auto* collider = AddCollider<BoxCollider>(object, GroupJson("!default"));
    EXPECT_FALSE(collider->IsListed());
    collider->Update();
    collider->ChangeCollisionTable("!default");
    Json::Value map;
    collider->ToJson(map);
    EXPECT_EQ(map["BoxCollider"]["mCollisionGroup"].asString(), "!default");
    CollisionSystem::UpdateCollisions();
}

TEST_F(ColliderTest, DeletedScriptLeavesTheCollidersList)
{
    GameObject* a = MakeObject("a", 0, 0);
    GameObject* b = MakeObject("b", 0.5f, 0);
    auto* collider = AddCollider<BoxCollider>(a);
    AddCollider<BoxCollider>(b);
    Recorder* recorder = AddRecorder(a);
    recorder->Init();   // a second Init does not list the script twice
    ASSERT_EQ(collider->mScripts, std::vector<Script*>{recorder});

    a->RemoveComponent<Recorder>();
    EXPECT_TRUE(collider->mScripts.empty());
    // The two boxes do overlap, so this pass has a contact to report. Had the collider kept its
    // pointer to the removed script, the event would be sent to a destroyed object.
    CollisionSystem::UpdateCollisions();
    EXPECT_TRUE(Recorder::Events.empty());
}
