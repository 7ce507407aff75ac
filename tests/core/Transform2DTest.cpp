/*
 * Checks the link between a transform's local and world values in both directions:
 * UpdateWorldTransform derives world from local through the parent, and the world setters work
 * back to the local value. The tree tests hang their objects under World and start from a parent
 * that is moved, turned and scaled, so a wrong order of those steps gives a wrong number. The
 * later tests cover the JSON record, where x is corrected for scroll, and the editor panel, which
 * must leave unedited values bit for bit equal. The log sink, hooks and distance globals outlive a
 * test, so whoever sets them puts them back.
 */
#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Factory.h"
#include "support/PanelFrames.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <imgui.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
    constexpr float kQuarterTurn = glm::half_pi<float>();

    // The tolerance is absolute, so it suits the small coordinates used here. A failure is
    // reported at these lines and not at the caller's.
    void ExpectNear(const glm::vec3& actual, const glm::vec3& expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-5f);
        EXPECT_NEAR(actual.y, expected.y, 1e-5f);
        EXPECT_NEAR(actual.z, expected.z, 1e-5f);
    }

    // A small tree under World: World > Parent > Child > Grandchild, each with a transform.
    class TransformTree : public ::testing::Test
    {
    protected:
        // The sink goes in last, so lines holds only what is logged after the tree is built. It
        // captures this and must be gone before the fixture is destroyed.
        void SetUp() override
        {
            World = Manager::CreateObject("World", nullptr);
            parentObject = World->AddChild("Parent");
            childObject = parentObject->AddChild("Child");
            parent = parentObject->GetOrAddComponent<Transform2D>();
            child = childObject->GetOrAddComponent<Transform2D>();
            Log::SetSink([this](const std::string& line) { lines.push_back(line); });
        }
        // Runs even when an ASSERT has ended the test early, so the globals do not leak into the
        // next test. The sink goes first, so nothing logged while the world is cleared reaches
        // lines.
        void TearDown() override
        {
            Log::SetSink(nullptr);
            GameHooks::ReadScrollFields = [](const GameObject&) { return GameHooks::ScrollFields{}; };
            ShipDistance = 0.0;
            LevelTime = 0.0;
            Manager::ClearWorld();
        }
        // The parent of the edge cases: at (10, 0), a quarter turn, scale 2.
        void TurnedParent()
        {
            // Under this parent a local offset of (1, 0) is scaled to (2, 0), turned to (0, 2) and
            // moved to (10, 2), a figure that several tests expect.
            parent->mLocalTransform.mPosition = glm::vec3(10, 0, 0);
            parent->mLocalTransform.mOrientation = kQuarterTurn;
            parent->mLocalTransform.mScale = glm::vec3(2, 2, 1);
            parent->UpdateWorldTransform();
        }

        // Plain pointers into the tree under World: the fixture deletes none of them, and they
        // must not be used after ClearWorld.
        GameObject* parentObject = nullptr;
        GameObject* childObject = nullptr;
        Transform2D* parent = nullptr;
        Transform2D* child = nullptr;
        std::vector<std::string> lines;
    };
}

// The offset (1, 0) becomes (2, 0) by the parent's scale, (0, 2) by its turn and (10, 2) by its
// position. Scales multiply per axis, 2 * 0.5 and 2 * 3, and angles add. Depth is not composed: z
// 5 and 4 give 0, and scale z 3 and 9 give 1.
TEST(TransformData, ComposeScalesTheOffsetAlongTheTurnedAxes)
{
    TransformData parent;
    parent.mPosition = glm::vec3(10, 0, 5);
    parent.mOrientation = kQuarterTurn;
    parent.mScale = glm::vec3(2, 2, 3);
    TransformData local;
    local.mPosition = glm::vec3(1, 0, 4);
    local.mScale = glm::vec3(0.5f, 3, 9);
    local.mOrientation = 0.25f;

    const TransformData world = TransformData::Compose(parent, local);
    ExpectNear(world.mPosition, glm::vec3(10, 2, 0));
    ExpectNear(world.mScale, glm::vec3(1, 6, 1));
    EXPECT_FLOAT_EQ(world.mOrientation, kQuarterTurn + 0.25f);
}

TEST(TransformData, MatricesFlipAndInvert)
{
    TransformData data;
    data.mPosition = glm::vec3(3, -2, 0);
    data.mScale = glm::vec3(2, 4, 1);
    data.mOrientation = 0.7f;
    const glm::vec4 point(1.5f, -0.5f, 0, 1);

    // Going there and back through a turn and unequal scales fails if the inverse undoes the steps
    // in the wrong order.
    const glm::vec4 there = data.GetModelMatrix() * point;
    const glm::vec4 back = data.GetInverseMatrix() * there;
    EXPECT_NEAR(back.x, point.x, 1e-5f);
    EXPECT_NEAR(back.y, point.y, 1e-5f);

    // With no turn the flips can be worked by hand: each negates its scaled offset, so (1, 1)
    // lands at (3 - 2, -2 - 4) instead of (5, 2).
    data.mOrientation = 0.0f;
    const glm::vec4 flipped = data.GetModelMatrix(true, true) * glm::vec4(1, 1, 0, 1);
    EXPECT_NEAR(flipped.x, 3 - 2, 1e-5f);
    EXPECT_NEAR(flipped.y, -2 - 4, 1e-5f);

    // A zero scale inverts to 0, never to infinity.
    data.mScale = glm::vec3(0, 4, 1);
    // y is (2 + 2) / 4 = 1. z comes out as 0 although 5 went in with a z scale of 1, so the
    // inverse drops depth.
    const glm::vec4 inverted = data.GetInverseMatrix() * glm::vec4(7, 2, 5, 1);
    EXPECT_EQ(inverted.x, 0.0f);
    EXPECT_NEAR(inverted.y, 1.0f, 1e-6f);
    EXPECT_EQ(inverted.z, 0.0f);
}

TEST_F(TransformTree, ChildUnderATurnedScaledParent)
{
    TurnedParent();
    child->mLocalTransform.mPosition = glm::vec3(1, 0, 0);
    child->UpdateWorldTransform();
    ExpectNear(child->mWorldTransform.mPosition, glm::vec3(10, 2, 0));

    // Cleared first, so the (1, 0, 0) below can only come from SetWorldPos. It takes (10, 2) minus
    // (10, 0), turns (0, 2) back to (2, 0) and divides by 2.
    child->mLocalTransform.mPosition = glm::vec3(0);
    child->SetWorldPos(glm::vec3(10, 2, 0));
    ExpectNear(child->mLocalTransform.mPosition, glm::vec3(1, 0, 0));

    // The world scale is divided by the parent's, 4 / 2 = 2 on x and y, while the z of 7 is
    // ignored and stays 1 for a child.
    child->SetWorldScale(glm::vec3(4, 4, 7));
    ExpectNear(child->mLocalTransform.mScale, glm::vec3(2, 2, 1));

    // The parent's angle is subtracted without wrapping, so the local angle is about -0.571.
    child->SetWorldRotation(1.0f);
    EXPECT_FLOAT_EQ(child->mLocalTransform.mOrientation, 1.0f - kQuarterTurn);
    EXPECT_TRUE(lines.empty());
}

// TranslateWorld is the refresh and the move in one: exactly what the two steps give, for a
// root and for a child of a turned, scaled parent whose local value was edited meanwhile.
TEST_F(TransformTree, TranslateWorldEqualsRefreshingThenSettingThePosition)
{
    TurnedParent();
    const glm::vec3 displacement(0.25f, -1.5f, 0.0f);
    // The parent goes first, so the child's pass runs under a parent that has just been moved.
    for (Transform2D* moved : {parent, child})
    {
        // Only the local value changes here, which leaves the world value stale. TranslateWorld
        // has to pick up this edit as well as the displacement.
        moved->mLocalTransform.mPosition += glm::vec3(0.5f, 0.125f, 0.0f);
        Transform2D twoSteps = *moved;
        // Without an owner the copy would log an error and act as a root, so it borrows the owner
        // to resolve against the same parent.
        twoSteps.mOwnerObj = moved->mOwnerObj;
        twoSteps.UpdateWorldTransform();
        twoSteps.SetWorldPos(twoSteps.mWorldTransform.mPosition + displacement);
        moved->TranslateWorld(displacement);
        // Compared exactly, not within a tolerance: the combined call has to give the same floats
        // as the two steps.
        EXPECT_EQ(moved->mWorldTransform, twoSteps.mWorldTransform);
        EXPECT_EQ(moved->mLocalTransform, twoSteps.mLocalTransform);
        // The object never held this copy, so the borrowed owner is dropped before the copy's
        // destructor runs.
        twoSteps.mOwnerObj = nullptr;
    }
    EXPECT_TRUE(lines.empty());
}

// Depth belongs to the root alone: its z of 3 and z scale of 5 survive, while the child's local z
// of 9 gives world 0 and its z scale is 1.
TEST_F(TransformTree, RootKeepsItsZAndChildrenSitAtZero)
{
    parent->mLocalTransform.mPosition = glm::vec3(1, 2, 3);
    parent->mLocalTransform.mScale = glm::vec3(1, 1, 5);
    child->mLocalTransform.mPosition = glm::vec3(0, 0, 9);
    Manager::UpdateWorldTransforms();
    parent->UpdateWorldTransform();
    child->UpdateWorldTransform();
    ExpectNear(parent->mWorldTransform.mPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(parent->mWorldTransform.mScale.z, 5.0f);
    EXPECT_EQ(child->mWorldTransform.mPosition.z, 0.0f);
    EXPECT_EQ(child->mWorldTransform.mScale.z, 1.0f);
}

// Dividing by the parent's zero x scale would give infinity, so that axis yields 0 for position
// and scale alike. The y axis still divides normally: 4 / 2 = 2 and 3 / 2 = 1.5.
TEST_F(TransformTree, ZeroParentScaleGivesZeroNotInfinity)
{
    parent->mLocalTransform.mScale = glm::vec3(0, 2, 1);
    parent->UpdateWorldTransform();
    child->SetWorldPos(glm::vec3(5, 4, 0));
    EXPECT_EQ(child->mLocalTransform.mPosition.x, 0.0f);
    EXPECT_NEAR(child->mLocalTransform.mPosition.y, 2.0f, 1e-6f);

    child->SetWorldScale(glm::vec3(3, 3, 1));
    EXPECT_EQ(child->mLocalTransform.mScale.x, 0.0f);
    EXPECT_FLOAT_EQ(child->mLocalTransform.mScale.y, 1.5f);
    EXPECT_TRUE(std::isfinite(child->mLocalTransform.mScale.x));
}

TEST_F(TransformTree, KeepWorldTransformAfterAChangeOfParent)
{
    TurnedParent();
    GameObject* other = World->AddChild("Other");
    Transform2D* otherTransform = other->GetOrAddComponent<Transform2D>();
    otherTransform->mLocalTransform.mPosition = glm::vec3(-3, 7, 0);
    otherTransform->mLocalTransform.mOrientation = -0.4f;
    // Unequal scales under a turn would shear in a plain matrix product. Here scales multiply per
    // axis, so a matching local part exists for the new parent.
    otherTransform->mLocalTransform.mScale = glm::vec3(0.5f, 4, 1);
    otherTransform->UpdateWorldTransform();

    child->mLocalTransform.mPosition = glm::vec3(1, 3, 0);
    child->mLocalTransform.mOrientation = 0.3f;
    child->mLocalTransform.mScale = glm::vec3(1.5f, 0.5f, 1);
    child->UpdateWorldTransform();
    // A copy, because the refresh after the move overwrites mWorldTransform.
    const TransformData before = child->mWorldTransform;

    // Move the object by hand, then let the transform re-derive its local part.
    std::erase(parentObject->mChildList, childObject);
    // The link has two ends, the parent's child list and the child's mParent, and both must name
    // the new parent before the local part is derived.
    other->mChildList.push_back(childObject);
    childObject->mParent = other;
    child->KeepWorldTransform();
    // Recomputes world from the new local part. Without it the checks would only read the old
    // world value again.
    child->UpdateWorldTransform();
    ExpectNear(child->mWorldTransform.mPosition, before.mPosition);
    ExpectNear(child->mWorldTransform.mScale, before.mScale);
    EXPECT_NEAR(child->mWorldTransform.mOrientation, before.mOrientation, 1e-5f);
}

TEST_F(TransformTree, GrandchildFollowsTheWholeChain)
{
    TurnedParent();
    child->mLocalTransform.mPosition = glm::vec3(1, 0, 0);
    child->UpdateWorldTransform();
    GameObject* grandchildObject = childObject->AddChild("Grandchild");
    Transform2D* grandchild = grandchildObject->GetOrAddComponent<Transform2D>();
    grandchild->mLocalTransform.mPosition = glm::vec3(0, 1, 0);
    grandchild->UpdateWorldTransform();
    // The child's frame is turned a quarter and scaled by 2: local +y points to world -x.
    ExpectNear(grandchild->mWorldTransform.mPosition, glm::vec3(8, 2, 0));

    // The refresh after each setter rebuilds world from local, so the checks pass only if the
    // setter stored a matching local value.
    grandchild->SetWorldPos(glm::vec3(10, 6, 0));
    grandchild->UpdateWorldTransform();
    ExpectNear(grandchild->mWorldTransform.mPosition, glm::vec3(10, 6, 0));

    // The amount is added in world units: the x scale inherited from the chain is 2, and 2 + 2 =
    // 4, while y stays 2.
    grandchild->AddWorldScale(glm::vec3(2, 0, 0));
    grandchild->UpdateWorldTransform();
    ExpectNear(grandchild->mWorldTransform.mScale, glm::vec3(4, 2, 1));
}

// These conversions turn and move but do not scale, so (1, 0) lands at (10, 1) and not (10, 2).
// LocalToWorld carries z along, WorldToLocal returns 0 for it, and RotateToWorld leaves out the
// position too. TransformPoint does apply the scale, and with a null transform it returns the
// point unchanged.
TEST_F(TransformTree, PointConversionsIgnoreScale)
{
    TurnedParent();
    ExpectNear(parent->LocalToWorld(glm::vec3(1, 0, 2)), glm::vec3(10, 1, 2));
    ExpectNear(parent->WorldToLocal(glm::vec3(10, 1, 7)), glm::vec3(1, 0, 0));
    ExpectNear(parent->RotateToWorld(glm::vec3(1, 0, 0)), glm::vec3(0, 1, 0));

    ExpectNear(TransformPoint(parent, glm::vec3(1, 0, 0)), glm::vec3(10, 2, 0));
    ExpectNear(TransformPoint(nullptr, glm::vec3(1, 2, 3)), glm::vec3(1, 2, 3));
}

TEST(Transform2D, SettersWithoutOwnerLogAndActAsRoot)
{
    std::vector<std::string> lines;
    // The sink refers to a local vector, so it is removed before the checks and well before the
    // vector goes out of scope.
    Log::SetSink([&](const std::string& line) { lines.push_back(line); });
    Transform2D loose(glm::vec2(1, 2), glm::vec2(3, 4), 0.5f);
    ExpectNear(loose.mWorldTransform.mPosition, glm::vec3(1, 2, 0));
    ExpectNear(loose.mWorldTransform.mScale, glm::vec3(3, 4, 1));

    // A missing owner is logged but does not stop the setter: the value is stored as for a root, z
    // included.
    loose.SetWorldPos(glm::vec3(5, 6, 7));
    loose.SetWorldScale(glm::vec3(2, 2, 2));
    loose.SetWorldRotation(1.5f);
    Log::SetSink(nullptr);
    ExpectNear(loose.mLocalTransform.mPosition, glm::vec3(5, 6, 7));
    ExpectNear(loose.mLocalTransform.mScale, glm::vec3(2, 2, 2));
    EXPECT_EQ(loose.mLocalTransform.mOrientation, 1.5f);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "ERROR: in file Transform2D in function SetWorldPos: mOwnerObj is nullptr!",
                         "ERROR: in file Transform2D in function SetWorldScale: mOwnerObj is nullptr!",
                         "ERROR: in file Transform2D in function SetWorldRotation: mOwnerObj is nullptr!"}));
}

TEST(Transform2D, IsBuiltByItsClassName)
{
    // The caller owns the built component. The cast checks its real type and also gives null for a
    // null result, so the ASSERT stops the test before the pointer is used.
    std::unique_ptr<Component> built(BuildComponent("Transform2D"));
    ASSERT_NE(dynamic_cast<Transform2D*>(built.get()), nullptr);
    EXPECT_EQ(built->GetTypeRecord()->GetName(), "class Transform2D");
}

TEST_F(TransformTree, RecordShapeAndRoundTrip)
{
    child->mLocalTransform.mPosition = glm::vec3(1.5f, -2, 3);
    child->mLocalTransform.mScale = glm::vec3(2, 0.5f, 1);
    child->mLocalTransform.mOrientation = 0.25f;
    Json::Value map;
    // ToJson files the record under the class name, while FromJson below takes the inner record
    // without that key.
    child->ToJson(map);
    const Json::Value& local = map["Transform2D"]["mLocalTransform"];
    EXPECT_EQ(local["mPosition"]["x"].asFloat(), 1.5f);
    EXPECT_EQ(local["mPosition"]["z"].asFloat(), 3.0f);
    EXPECT_EQ(local["mScale"]["y"].asFloat(), 0.5f);
    // asFloat would convert an integer too, so the stored type is checked on its own.
    EXPECT_EQ(local["mOrientation"].type(), Json::realValue);

    Transform2D read;
    read.FromJson(map["Transform2D"]);
    ExpectNear(read.mLocalTransform.mPosition, child->mLocalTransform.mPosition);
    ExpectNear(read.mLocalTransform.mScale, child->mLocalTransform.mScale);
    EXPECT_EQ(read.mLocalTransform.mOrientation, 0.25f);
    ExpectNear(read.mWorldTransform.mPosition, glm::vec3(0)); // not recomputed by reading
}

TEST(Transform2D, ReadingBadRecordsGivesZerosWithoutFailing)
{
    // From a missing key to a root that is an array: looking up a name in a JSON number or array
    // is an error in the library, so the reader has to check types before it descends.
    const char* records[] = {
        R"({})",
        R"({"mLocalTransform": 5})",
        R"({"mLocalTransform": {"mPosition": "here", "mScale": [1, 2], "mOrientation": {}}})",
        R"([1, 2, 3])",
    };
    for (const char* text : records)
    {
        Json::Value value;
        Json::Reader().parse(text, value);
        // Starts at 4 everywhere, so the zeros below show that reading overwrote the old values
        // instead of skipping the bad ones.
        Transform2D transform(glm::vec2(4, 4), glm::vec2(4, 4), 4.0f);
        transform.FromJson(value);
        ExpectNear(transform.mLocalTransform.mPosition, glm::vec3(0));
        ExpectNear(transform.mLocalTransform.mScale, glm::vec3(0));
        EXPECT_EQ(transform.mLocalTransform.mOrientation, 0.0f) << text;
    }
}

// The saved x gains speed * ShipDistance, 2 * 10 = 20, independent speed * LevelTime, 0.5 * 4 = 2,
// or parallax * ShipDistance, 0.25 * 10 = 2.5. An active island subtracts instead: 0.5 * 10 = 5.
TEST_F(TransformTree, WrittenXUndoesTheScrollSinceTheLevelStarted)
{
    struct Case
    {
        const char* what;
        GameHooks::ScrollFields fields;
        float expectedX;
    };
    GameHooks::ScrollFields worldMovement;
    worldMovement.hasWorldMovement = true;
    worldMovement.speed = 2.0f;
    GameHooks::ScrollFields withIndependent = worldMovement;
    withIndependent.independentSpeed = 0.5f;
    GameHooks::ScrollFields parallax;
    parallax.hasParallax = true;
    parallax.parallaxLevelX = 0.25f;
    GameHooks::ScrollFields island;
    island.hasActiveIsland = true;
    island.islandLevelX = 0.5f;
    const Case cases[] = {
        {"nothing scrolls", {}, 1.0f},
        {"world movement", worldMovement, 1.0f + 20.0f},
        {"independent speed uses the level time", withIndependent, 1.0f + 20.0f + 2.0f},
        {"parallax", parallax, 1.0f + 2.5f},
        {"active island moves the other way", island, 1.0f - 5.0f},
    };
    // Static, so the hook can read it without a capture and it still exists when TearDown replaces
    // the hook.
    static GameHooks::ScrollFields sFields;
    GameHooks::ReadScrollFields = [](const GameObject&) { return sFields; };
    ShipDistance = 10.0;
    LevelTime = 4.0;
    child->mLocalTransform.mPosition = glm::vec3(1, 0, 0);
    for (const Case& c : cases)
    {
        sFields = c.fields;
        Json::Value map;
        child->ToJson(map);
        EXPECT_FLOAT_EQ(map["Transform2D"]["mLocalTransform"]["mPosition"]["x"].asFloat(), c.expectedX) << c.what;
    }
    EXPECT_EQ(child->mLocalTransform.mPosition.x, 1.0f); // writing leaves the live value alone

    // Without an owner nothing is corrected.
    sFields = worldMovement;
    // The hook would still report world movement worth 20, but it needs a GameObject to ask about,
    // and this transform has none.
    Transform2D loose;
    loose.mLocalTransform.mPosition.x = 1.0f;
    Json::Value map;
    loose.ToJson(map);
    EXPECT_FLOAT_EQ(map["Transform2D"]["mLocalTransform"]["mPosition"]["x"].asFloat(), 1.0f);
}

namespace
{
    // Counts the edits the transform panel records while it lives.
    class RecordedEdits
    {
    public:
        // The count is static because the hook captures nothing, so only one of these may live at
        // a time. Each new one starts again from 0.
        RecordedEdits()
        {
            sCount = 0;
            Transform2D::RecordEdit = [](Component&) { ++sCount; };
        }
        ~RecordedEdits() { Transform2D::RecordEdit = [](Component&) {}; }
        static int sCount;
    };
    int RecordedEdits::sCount = 0;
}

TEST(Transform2D, PanelWithoutEditsChangesNothing)
{
    PanelFrames frames;
    RecordedEdits edits;
    Transform2D transform(glm::vec2(1, 2), glm::vec2(3, 4), 0.5f);
    // Differs from the 0 and 1 the constructor gives z, so a panel that reset z would be noticed.
    transform.mLocalTransform.mPosition.z = 6.0f;
    transform.mLocalTransform.mScale.z = 2.0f;
    const TransformData before = transform.mLocalTransform;
    for (int frame = 0; frame < 2; ++frame)
        frames.Draw([&] { transform.OnEditor(); });

    EXPECT_EQ(RecordedEdits::sCount, 0);
    EXPECT_EQ(transform.mLocalTransform.mPosition, before.mPosition); // z kept
    EXPECT_EQ(transform.mLocalTransform.mScale, before.mScale);
    EXPECT_EQ(transform.mLocalTransform.mOrientation, before.mOrientation);
}

TEST(Transform2D, PanelEditOfThePositionLeavesTheOtherValuesExact)
{
    PanelFrames frames;
    RecordedEdits edits;
    // An angle that degrees-and-back would move by a rounding step.
    float angle = 0.0f;
    // Steps through multiples of 0.001 until one fails to survive the conversion. Angle 0
    // survives, so the search always starts, and the ASSERT catches a search that finds nothing.
    for (int step = 1; step < 1000 && glm::radians(glm::degrees(angle)) == angle; ++step)
        angle = static_cast<float>(step) * 0.001f;
    ASSERT_NE(glm::radians(glm::degrees(angle)), angle);
    Transform2D transform(glm::vec2(1, 2), glm::vec2(3, 4), angle);
    transform.mLocalTransform.mPosition.z = 6.0f;
    const TransformData before = transform.mLocalTransform;

    const auto panel = [&] { transform.OnEditor(); };
    frames.Draw(panel, 0);
    frames.Draw(panel);
    // Queued between frames, so the next Draw is the one that receives it. The 9 replaces the x of
    // 1.
    PanelFrames::Type("9");
    frames.Draw(panel);
    frames.Draw(panel);

    // Another frame follows the typing, yet a single edit is recorded: drawing an unchanged value
    // again must not count.
    EXPECT_EQ(RecordedEdits::sCount, 1);
    EXPECT_EQ(transform.mLocalTransform.mPosition, glm::vec3(9, 2, 6));
    EXPECT_EQ(transform.mLocalTransform.mScale, before.mScale);
    // Exact on purpose: writing the angle back from degrees would change it even though only the
    // position was edited.
    EXPECT_EQ(transform.mLocalTransform.mOrientation, angle);
}
