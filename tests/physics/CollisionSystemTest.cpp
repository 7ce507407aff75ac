/*
 * Runs whole collision passes over small scenes and checks the events sent, the pushes and
 * impulses applied, and the group table that decides which pairs are tested. UpdateCollisions
 * compares the pairs touching now with PreviousContacts, so what a test expects depends on the
 * passes before it; Recorder::Events is cleared between passes to see each one alone. A recorded
 * line names the kind, then the recorder's own object, then the other one. Several scripts defined
 * here change the scene from inside a handler, which tests that the running pass copes with it.
 * The last parts cover editing, saving and loading the table, and the ContactSet container.
 */
#include "PhysicsFixture.h"

#include "data/FileSystem.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"
#include "physics/CollisionSystem.h"
#include "physics/ContactManifold.h"
#include "physics/ContactSet.h"
#include "physics/RigidBody.h"
#include "physics/collision_event_dispatcher.h"
#include "support/TempFolder.h"

#include <cmath>
#include <cstdlib>

using namespace CollisionSystem;

namespace
{
    using Events = std::vector<std::string>;

    // Describes an active collider of the given group. Both multipliers are written out as 1, so a
    // box read from this is one unit wide at scale 1, which the distances in the tests rely on.
    Json::Value Group(const char* name)
    {
        Json::Value json;
        json["mActive"] = true;
        json["mCollisionGroup"] = name;
        json["mSizeMultiplier"]["x"] = 1.0;
        json["mSizeMultiplier"]["y"] = 1.0;
        return json;
    }
}

using CollisionPassTest = PhysicsTest;

// A new contact raises Started and Persisted in the same pass, each sent to both sides before the
// next kind. Later passes raise only Persisted, and Ended comes once, in the first pass that tests
// the pair and finds it apart.
TEST_F(CollisionPassTest, StartedPersistedEndedOverFrames)
{
    GameObject* a = MakeObject("a", 0, 0);
    GameObject* b = MakeObject("b", 0.5f, 0);
    AddCollider<BoxCollider>(a);
    AddCollider<BoxCollider>(b);
    AddRecorder(a);
    AddRecorder(b);

    UpdateCollisions();
    EXPECT_EQ(Recorder::Events, (Events{"Started a-b", "Started b-a", "Persisted a-b", "Persisted b-a"}));
    Recorder::Events.clear();
    UpdateCollisions();
    EXPECT_EQ(Recorder::Events, (Events{"Persisted a-b", "Persisted b-a"}));
    Recorder::Events.clear();
    MoveTo(b, 5, 0);
    UpdateCollisions();
    EXPECT_EQ(Recorder::Events, (Events{"Ended a-b", "Ended b-a"}));
    Recorder::Events.clear();
    UpdateCollisions();
    EXPECT_TRUE(Recorder::Events.empty());
}

// Ended needs a pair that is tested and found apart. After the change "!default" and "enemy" share
// no entry in the table, so the pair is dropped from PreviousContacts silently, although the boxes
// still overlap. Scripts cannot count on an Ended for every Started.
TEST_F(CollisionPassTest, PairThatStopsBeingTestedGetsNoEnded)
{
    GameObject* a = MakeObject("a", 0, 0);
    GameObject* b = MakeObject("b", 0.5f, 0);
    AddCollider<BoxCollider>(a);
    auto* other = AddCollider<BoxCollider>(b);
    AddRecorder(a);
    UpdateCollisions();
    Recorder::Events.clear();
    other->ChangeCollisionTable("enemy");
    UpdateCollisions();
    EXPECT_TRUE(Recorder::Events.empty());
    EXPECT_TRUE(PreviousContacts.empty());
}

// Both bodies are dynamic and the solid one moves towards the ghost, so a response would show in
// position or velocity. One ghost in the pair is enough to suppress it, while all three kinds of
// event still arrive.
TEST_F(CollisionPassTest, GhostRaisesEventsWithoutPushing)
{
    GameObject* ghost = MakeObject("ghost", 0, 0);
    GameObject* solid = MakeObject("solid", 0.5f, 0);
    auto* ghostCollider = AddCollider<BoxCollider>(ghost);
    auto* solidCollider = AddCollider<BoxCollider>(solid);
    ghostCollider->mGhost = true;
    MakeDynamic(ghostCollider);
    MakeDynamic(solidCollider);
    solidCollider->mBody->mVelocity = {-3, 0, 0};
    AddRecorder(ghost);

    UpdateCollisions();
    MoveTo(solid, 3, 0);
    UpdateCollisions();
    EXPECT_EQ(Recorder::Events, (Events{"Started ghost-solid", "Persisted ghost-solid", "Ended ghost-solid"}));
    EXPECT_EQ(Position(ghost), glm::vec3(0.0f));
    EXPECT_EQ(solidCollider->mBody->mVelocity, glm::vec3(-3, 0, 0));
}

TEST_F(CollisionPassTest, TwoStaticBodiesRaiseEventsOnly)
{
    GameObject* a = MakeObject("a", 0, 0);
    GameObject* b = MakeObject("b", 0.5f, 0);
    AddCollider<BoxCollider>(a);
    AddCollider<BoxCollider>(b);
    AddRecorder(a);
    UpdateCollisions();
    EXPECT_EQ(Recorder::Events, (Events{"Started a-b", "Persisted a-b"}));
    EXPECT_EQ(Position(a), glm::vec3(0.0f));
    EXPECT_EQ(Position(b), glm::vec3(0.5f, 0, 0));
}

// All three boxes overlap one another, so distance excludes no pair and the table alone explains
// the bystander's silence.
TEST_F(CollisionPassTest, GroupsCollideOnlyAsTheTableSays)
{
    GameObject* enemy = MakeObject("enemy", 0, 0);
    GameObject* player = MakeObject("player", 0.5f, 0);
    GameObject* bystander = MakeObject("bystander", 0.2f, 0);
    AddCollider<BoxCollider>(enemy, Group("enemy"));
    AddCollider<BoxCollider>(player, Group("player"));
    AddCollider<BoxCollider>(bystander, Group("!default"));
    AddRecorder(enemy);
    AddRecorder(bystander);
    UpdateCollisions();
    // Only "enemy" against "player"; "!default" has no one else in its group.
    EXPECT_EQ(Recorder::Events, (Events{"Started enemy-player", "Persisted enemy-player"}));

    // A pair listed in both rows is processed twice per pass.
    CollisionTable = {{0}, {2}, {1}};
    // The contact is still known from the first pass, so Started does not come again. Rows 1 and 2
    // now name each other, and each visit to the pair raises its own Persisted.
    Recorder::Events.clear();
    UpdateCollisions();
    EXPECT_EQ(Recorder::Events, (Events{"Persisted enemy-player", "Persisted enemy-player"}));
}

// Two dynamic unit boxes overlapping by 0.1 along x, closing in at 2 each.
class HeadOnTest : public PhysicsTest
{
protected:
    // Both velocities point at the other box, giving a closing speed of 4 along x. Each test in
    // this fixture changes at most one property of this scene before running its single pass.
    void SetUp() override
    {
        PhysicsTest::SetUp();
        a = MakeObject("a", 0, 0);
        b = MakeObject("b", 0.9f, 0);
        left = AddCollider<BoxCollider>(a);
        right = AddCollider<BoxCollider>(b);
        MakeDynamic(left);
        MakeDynamic(right);
        left->mBody->mVelocity = {2, 0, 0};
        right->mBody->mVelocity = {-2, 0, 0};
    }
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    BoxCollider* left = nullptr;
    BoxCollider* right = nullptr;
};

// The impulse takes only 1 off each speed, so the boxes are still closing in at 2 afterwards. The
// position correction works separately from it: each box moves by 0.05, which leaves them exactly
// touching, 1 apart.
TEST_F(HeadOnTest, ImpulseKeepsMomentumWithSquaredShares)
{
    UpdateCollisions();
    // vn = -4; each side changes by 4 * 0.5^2 = 1, and the total stays 0.
    EXPECT_FLOAT_EQ(left->mBody->mVelocity.x, 1.0f);
    EXPECT_FLOAT_EQ(right->mBody->mVelocity.x, -1.0f);
    // The overlap of 0.1 is shared half and half.
    EXPECT_NEAR(Position(a).x, -0.05f, 1e-6f);
    EXPECT_NEAR(Position(b).x, 0.95f, 1e-6f);
    EXPECT_TRUE(left->mBody->mCollided && right->mBody->mCollided);
}

TEST_F(HeadOnTest, BouncinessIsTheMeanOfBothBodies)
{
    left->mBody->mBounciness = 1.0f;
    UpdateCollisions();
    // j = -(0.5 + 1) * -4 = 6; each side 6 / 4 = 1.5.
    EXPECT_FLOAT_EQ(left->mBody->mVelocity.x, 0.5f);
    EXPECT_FLOAT_EQ(right->mBody->mVelocity.x, -0.5f);
}

// The crate sinks 0.2 into the ground. Two dynamic bodies would share that, but a static one may
// not move, so the crate takes all of it and goes from 0.8 to 1.0.
TEST_F(CollisionPassTest, BodyRestingOnStaticOneMovesByTheWholePenetration)
{
    GameObject* ground = MakeObject("ground", 0, 0);
    GameObject* crate = MakeObject("crate", 0, 0.8f);
    auto* groundCollider = AddCollider<BoxCollider>(ground);
    auto* crateCollider = AddCollider<BoxCollider>(crate);
    MakeDynamic(crateCollider);
    crateCollider->mBody->mVelocity = {0, -4, 0};
    UpdateCollisions();
    EXPECT_NEAR(Position(crate).y, 1.0f, 1e-6f);
    EXPECT_EQ(Position(ground), glm::vec3(0.0f));
    // The static body counts with its own inverse mass: a quarter of 4.
    EXPECT_FLOAT_EQ(crateCollider->mBody->mVelocity.y, -3.0f);
    EXPECT_EQ(groundCollider->mBody->mVelocity, glm::vec3(0.0f));
}

// Collide gives a normal pointing at the circle for this pair, the reverse of the other
// combinations. The pass has to allow for that, or the ball would be pushed down into the floor;
// here it rises by its penetration of 0.2.
TEST_F(CollisionPassTest, CircleOnBoxIsTurnedSoBodiesSeparateProperly)
{
    GameObject* ball = MakeObject("ball", 0, 0.8f);
    GameObject* floor = MakeObject("floor", 0, 0);
    auto* circle = AddCollider<CircleCollider>(ball);
    AddCollider<BoxCollider>(floor);
    MakeDynamic(circle);
    AddRecorder(ball);
    UpdateCollisions();
    EXPECT_NEAR(Position(ball).y, 1.0f, 1e-5f);
    // The persisted event runs from the box to the circle.
    EXPECT_EQ(Recorder::Events, (Events{"Started ball-floor", "Persisted ball-floor"}));
}

// Two divisions could go wrong at once: by the sum of the inverse masses, which is 0, and by the
// distance between the centres, which is 0 as well. Either would spread NaN or infinity into
// positions and velocities.
TEST_F(CollisionPassTest, ZeroInverseMassesAndCoincidentCirclesStayFinite)
{
    GameObject* a = MakeObject("a", 0, 0);
    GameObject* b = MakeObject("b", 0, 0);
    auto* first = AddCollider<CircleCollider>(a);
    auto* second = AddCollider<CircleCollider>(b);
    MakeDynamic(first, 0.0f);
    MakeDynamic(second, 0.0f);
    second->mBody->mVelocity = {0, -1, 0};
    UpdateCollisions();
    for (GameObject* object : {a, b})
    {
        EXPECT_TRUE(std::isfinite(Position(object).x) && std::isfinite(Position(object).y));
    }
    EXPECT_TRUE(std::isfinite(second->mBody->mVelocity.y));

    // With mass, coincident circles are pushed apart along y.
    first->mBody->mInvMass = 1.0f;
    second->mBody->mInvMass = 1.0f;
    UpdateCollisions();
    // Two radii of 0.5 add up to 1, so the circles end just touching. The positive difference also
    // fixes the direction: the second circle goes up, the first goes down.
    EXPECT_NEAR(Position(b).y - Position(a).y, 1.0f, 1e-5f);
}

TEST_F(CollisionPassTest, DestroyedColliderLeavesNoStaleContact)
{
    GameObject* a = MakeObject("a", 0, 0);
    AddCollider<BoxCollider>(a);
    AddRecorder(a);
    {
        GameObject* doomed = Manager::CreateObject("doomed", nullptr);
        doomed->AttachComponent(new Transform2D());
        auto* collider = new BoxCollider();
        doomed->AttachComponent(collider);
        collider->Init();
        UpdateCollisions();
        ASSERT_EQ(PreviousContacts.size(), 1u);
        // PreviousContacts holds plain pointers, so the destroyed collider's pairs must go at once
        // and not in the next pass. Otherwise a new collider at the reused address would match the
        // old pair and receive Persisted without Started.
        delete doomed;
    }
    EXPECT_TRUE(PreviousContacts.empty());
    Recorder::Events.clear();
    // A new collider in the same place (quite likely at the same address) starts afresh.
    GameObject* fresh = MakeObject("fresh", 0.2f, 0);
    AddCollider<BoxCollider>(fresh);
    UpdateCollisions();
    EXPECT_EQ(Recorder::Events, (Events{"Started a-fresh", "Persisted a-fresh"}));
}

namespace
{
    // Removes the other object's collider outright when a contact starts.
    class Remover : public Script
    {
        DORVEL_COMPONENT(Remover)
        void Initialize() override {}
        void OnCollisionStarted(const EventSystem::CollisionEvent* event) override
        {
            // This destroys a collider of the very pair being handled, so once the event has been
            // sent the pass must not touch the other side before knowing that it still exists.
            event->mOther->mOwnerObj->RemoveComponent<BoxCollider>();
        }
    };
}
DORVEL_DEFINE_TYPE_RECORD(Remover, "class", Component)

TEST_F(CollisionPassTest, ColliderRemovedByAHandlerLeavesThePassSafely)
{
    GameObject* hunter = MakeObject("hunter", 0, 0);
    // The hunter carries a circle because Remover takes away only box colliders. Both boxes
    // overlap it and each other, so removing the first must neither end the walk nor hide the
    // second.
    AddCollider<CircleCollider>(hunter);
    auto* remover = new Remover();
    hunter->AttachComponent(remover);
    remover->Init();
    GameObject* first = MakeObject("first", 0.2f, 0);
    GameObject* second = MakeObject("second", -0.2f, 0);
    AddCollider<BoxCollider>(first);
    AddCollider<BoxCollider>(second);
    UpdateCollisions();
    EXPECT_EQ(first->GetComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(second->GetComponent<BoxCollider>(), nullptr);
    EXPECT_TRUE(PreviousContacts.empty());
    // Only the hunter's circle remains listed; neither removed box may leave its pointer in the
    // group.
    EXPECT_EQ(GroupColliders[0].size(), 1u);
}

namespace
{
    // Does nothing itself; only there to be removed.
    class Bystander : public Script
    {
        DORVEL_COMPONENT(Bystander)
        void Initialize() override {}
    };

    // Removes its object's Bystander, or with removeCollider its object's collider, when a
    // contact starts.
    class OwnRemover : public Script
    {
        DORVEL_COMPONENT(OwnRemover)
        void Initialize() override {}
        void OnCollisionStarted(const EventSystem::CollisionEvent*) override
        {
            if (removeCollider)
                mOwnerObj->RemoveComponent<BoxCollider>();
            else
                mOwnerObj->RemoveComponent<Bystander>();
        }

    public:
        // Off by default, so the script removes the Bystander unless a test sets this before the
        // pass.
        bool removeCollider = false;
    };
}
DORVEL_DEFINE_TYPE_RECORD(Bystander, "class", Component)
DORVEL_DEFINE_TYPE_RECORD(OwnRemover, "class", Component)

namespace
{
    // Moves other colliders to the named groups when its object's first contact starts.
    class GroupMover : public Script
    {
        DORVEL_COMPONENT(GroupMover)
        void Initialize() override {}
        void OnCollisionStarted(const EventSystem::CollisionEvent*) override
        {
            // Each call edits the group lists while the pass is still walking them, which is the
            // situation the test below needs.
            for (const auto& [collider, group] : moves)
                collider->ChangeCollisionTable(group);
            // Emptied after use, so a later Started on the same object does not apply the moves
            // again and disturb the next pass.
            moves.clear();
        }

    public:
        std::vector<std::pair<ColliderComponent*, std::string>> moves;
    };
}
DORVEL_DEFINE_TYPE_RECORD(GroupMover, "class", Component)

// A handler that moves colliders out of and into the group being walked changes nothing of
// the running walk: it goes on over the list as it stood, and the moves count from the next
// pass on.
TEST_F(CollisionPassTest, HandlersMovingCollidersBetweenGroupsLeaveTheWalkAsItStood)
{
    // Neighbours stand 0.6 apart, so a touches b and d, and b also touches c; the other pairs are
    // 1.2 apart and never meet.
    GameObject* a = MakeObject("a", 0, 0);
    GameObject* b = MakeObject("b", 0.6f, 0);
    GameObject* c = MakeObject("c", 1.2f, 0);
    GameObject* d = MakeObject("d", -0.6f, 0);
    AddCollider<BoxCollider>(a);
    ColliderComponent* leaving = AddCollider<BoxCollider>(b);
    AddCollider<BoxCollider>(c);
    ColliderComponent* joining = AddCollider<BoxCollider>(d, Group("player"));
    auto* mover = new GroupMover();
    a->AttachComponent(mover);
    mover->Init();
    mover->moves = {{leaving, "player"}, {joining, "!default"}};
    for (GameObject* object : {a, c, d})
        AddRecorder(object);

    UpdateCollisions();
    // The handler runs at a-b, yet b still meets c afterwards because the walk keeps the old list.
    // For the same reason d, already moved to "!default", is not met by a in this pass.
    EXPECT_EQ(Recorder::Events, (Events{"Started a-b", "Persisted a-b", "Started c-b", "Persisted c-b"}));
    Recorder::Events.clear();
    UpdateCollisions();
    // Now the moves count: d meets a for the first time. The pairs a-b and c-b are no longer
    // tested, so they vanish without an Ended.
    EXPECT_EQ(Recorder::Events, (Events{"Started a-d", "Started d-a", "Persisted a-d", "Persisted d-a"}));
}

// The scripts are listed in the order bystander, remover, recorder. When the second removes the
// first, the rest move up one place, and a walk that simply went on to the next index would skip
// the recorder.
TEST_F(CollisionPassTest, ScriptsAfterOneRemovedByAHandlerStillHearTheEvent)
{
    GameObject* a = MakeObject("a", 0, 0);
    AddCollider<BoxCollider>(a);
    AddCollider<BoxCollider>(MakeObject("b", 0.5f, 0));
    auto* bystander = new Bystander();
    auto* remover = new OwnRemover();
    for (Script* script : std::initializer_list<Script*>{bystander, remover})
    {
        a->AttachComponent(script);
        script->Init();
    }
    AddRecorder(a);
    UpdateCollisions();
    EXPECT_EQ(a->GetComponent<Bystander>(), nullptr);
    EXPECT_EQ(Recorder::Events, (Events{"Started a-b", "Persisted a-b"}));
}

// The event goes to a first, and its script destroys a's own collider. The mirrored event for b
// would have to name that collider, so it is not sent, and the pair must not be remembered as a
// contact either.
TEST_F(CollisionPassTest, ColliderThatRemovesItselfSendsNoMirrorNamingIt)
{
    GameObject* a = MakeObject("a", 0, 0);
    AddCollider<BoxCollider>(a);
    auto* remover = new OwnRemover();
    remover->removeCollider = true;
    a->AttachComponent(remover);
    remover->Init();
    GameObject* b = MakeObject("b", 0.5f, 0);
    AddCollider<BoxCollider>(b);
    AddRecorder(b);
    UpdateCollisions();
    EXPECT_EQ(a->GetComponent<BoxCollider>(), nullptr);
    EXPECT_TRUE(Recorder::Events.empty());
    EXPECT_TRUE(PreviousContacts.empty());
}

// One body serves both colliders on the object, so removing it must clear the pointer in each of
// them and not just in the first.
TEST_F(CollisionPassTest, RemovedBodyLeavesItsColliderWithoutOne)
{
    GameObject* a = MakeObject("a", 0, 0);
    GameObject* b = MakeObject("b", 0.5f, 0);
    auto* first = AddCollider<BoxCollider>(a);
    auto* second = AddCollider<BoxCollider>(b);
    MakeDynamic(first);
    MakeDynamic(second);
    AddRecorder(a);
    auto* alsoOnA = AddCollider<CircleCollider>(a);
    a->RemoveComponent<RigidBody>();
    EXPECT_EQ(first->mBody, nullptr);
    EXPECT_EQ(alsoOnA->mBody, nullptr);
    // Switched off so that only the box can touch b and the expected events stay those of one
    // pair.
    alsoOnA->mActive = false;
    UpdateCollisions();
    EXPECT_EQ(Recorder::Events, (Events{"Started a-b", "Persisted a-b"}));
    // Events need no body, but a response needs both. Although b is dynamic and overlaps a, it is
    // not pushed.
    EXPECT_EQ(Position(b), glm::vec3(0.5f, 0, 0));
}

TEST_F(CollisionPassTest, UnknownEventKindReachesOnlyTheReceiver)
{
    GameObject* a = MakeObject("a", 0, 0);
    GameObject* b = MakeObject("b", 9, 0);
    auto* first = AddCollider<BoxCollider>(a);
    auto* second = AddCollider<BoxCollider>(b);
    AddRecorder(a);
    AddRecorder(b);
    // The event is sent directly, without a pass, and the boxes stand far apart. Kind 7 has no
    // mirrored form, so b gets nothing and a single line is logged.
    trigger_event(EventSystem::CollisionEvent(first, second, 7));
    EXPECT_TRUE(Recorder::Events.empty());   // no handler for the base class
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0], "ERROR: in file collision_event_dispatcher in function trigger_event: Collision Event Type "
                       "not recognized ( 7 )");
}

// A body pushed out of one collider into another that it did not reach before the pass:
// the later pair is met touching, as a plain loop over all pairs would meet it.
TEST_F(CollisionPassTest, PushIntoAnotherColliderStartsThatContactInTheSamePass)
{
    // The two rounds cover both ways a pair can arise: within one group, and between two groups
    // joined by the table, where "enemy" lists "player".
    for (const char* wallGroup : {"!default", "enemy"})
    {
        SCOPED_TRACE(wallGroup);
        const char* playerGroup = std::string(wallGroup) == "enemy" ? "player" : "!default";
        GameObject* floor = MakeObject("floor", 0, 0);
        GameObject* player = MakeObject("player", 0.6f, 0);
        // At 0.6 the player's right edge is at 1.1 and the wall starts at 1.45, so they are apart
        // when the pass begins. The floor pushes the player to 1.0, its edge reaches 1.5, and the
        // wall sends it back by the new overlap of 0.05.
        GameObject* wall = MakeObject("wall", 1.95f, 0);
        AddCollider<BoxCollider>(floor, Group(wallGroup));
        MakeDynamic(AddCollider<BoxCollider>(player, Group(playerGroup)));
        AddCollider<BoxCollider>(wall, Group(wallGroup));
        AddRecorder(wall);
        UpdateCollisions();
        // Out of the floor to 1.0, then back out of the wall.
        EXPECT_NEAR(Position(player).x, 0.95f, 1e-5f);
        EXPECT_EQ(Recorder::Events, (Events{"Started wall-player", "Persisted wall-player"}));
        for (GameObject* object : {floor, player, wall})
            object->RemoveComponent<BoxCollider>();
        Recorder::Events.clear();
        // Contacts of this round must not carry over, or the next one could find its pair already
        // known and get no Started.
        PreviousContacts.clear();
    }
}

namespace
{
    // Moves its object to (10, 0) when a contact starts.
    class Jumper : public Script
    {
        DORVEL_COMPONENT(Jumper)
        void Initialize() override {}
        void OnCollisionStarted(const EventSystem::CollisionEvent*) override
        {
            mOwnerObj->GetComponent<Transform2D>()->SetWorldPos({10.0f, 0.0f, 0.0f});
        }
    };
}
DORVEL_DEFINE_TYPE_RECORD(Jumper, "class", Component)

TEST_F(CollisionPassTest, ObjectMovedByAHandlerMeetsItsNewNeighboursInTheSamePass)
{
    // The contact with "start" sends the jumper to x = 10, where it overlaps "landing" by half a
    // unit. Neighbours chosen only from the positions at the beginning of the pass would not
    // include that pair.
    GameObject* jumper = MakeObject("jumper", 0, 0);
    AddCollider<BoxCollider>(jumper);
    auto* script = new Jumper();
    jumper->AttachComponent(script);
    script->Init();
    AddCollider<BoxCollider>(MakeObject("start", 0.5f, 0));
    GameObject* landing = MakeObject("landing", 10.5f, 0);
    AddCollider<BoxCollider>(landing);
    AddRecorder(landing);
    UpdateCollisions();
    EXPECT_EQ(Recorder::Events, (Events{"Started landing-jumper", "Persisted landing-jumper"}));
}

using CollisionTableTest = PhysicsTest;

TEST_F(CollisionTableTest, AddAndRemoveGroupsRenumberEverything)
{
    GameObject* object = MakeObject("p", 0, 0);
    auto* player = AddCollider<BoxCollider>(object, Group("player"));
    // Were the collider recorded twice, adding a group would shift its number twice, from 2 to 4
    // and not to 3.
    player->Init();   // initialised again (components reloaded): still one entry, one shift
    AddCollGroup("bullet");
    EXPECT_EQ(GroupNames, (std::vector<std::string>{"!default", "bullet", "enemy", "player"}));
    // "bullet" sorts in at index 1, so every later number grows by one, both as a row and inside
    // the rows: the "enemy" entry for "player" changes from 2 to 3. The new group starts with an
    // empty row.
    EXPECT_EQ(CollisionTable, (std::vector<std::set<uint8_t>>{{0}, {}, {3}, {}}));
    EXPECT_EQ(player->GetCollisionGroup(), 3);
    EXPECT_EQ(GroupColliders[3], std::vector<ColliderComponent*>{player});

    AddCollGroup("bullet");   // a second group of the same name would merge on saving
    EXPECT_EQ(GroupNames.size(), 4u);

    CollisionTable[3] = {1, 2, 3};
    // Removing "enemy" drops its row and its number from the other rows, then lowers the higher
    // numbers: {1, 2, 3} loses the 2 and its 3 becomes 2.
    RemoveCollGroup(2);
    EXPECT_EQ(GroupNames, (std::vector<std::string>{"!default", "bullet", "player"}));
    EXPECT_EQ(CollisionTable, (std::vector<std::set<uint8_t>>{{0}, {}, {1, 2}}));
    EXPECT_EQ(player->GetCollisionGroup(), 2);

    RemoveCollGroup(2);   // the player's own group: it falls back to group 0, list and all
    EXPECT_EQ(player->GetCollisionGroup(), 0);
    EXPECT_EQ(GroupColliders[0], std::vector<ColliderComponent*>{player});
    // Group 0 cannot be removed, since colliders of removed groups fall back to it, and an index
    // beyond the table is ignored. Both calls leave "!default" and "bullet" in place.
    RemoveCollGroup(0);
    RemoveCollGroup(9);
    EXPECT_EQ(GroupNames.size(), 2u);
}

// Rows store group numbers as uint8_t, which can tell apart 256 groups at most, so adding has to
// stop at MaxGroups however many names are offered.
TEST_F(CollisionTableTest, TheGroupLimitHoldsAndFullTablesStillFinish)
{
    for (int i = static_cast<int>(GroupNames.size()); i < 300; ++i)
        AddCollGroup("g" + std::to_string(1000 + i));
    EXPECT_EQ(GroupNames.size(), MaxGroups);
    EXPECT_EQ(GroupColliders.size(), MaxGroups);
    // Every row names the highest possible group. A loop counting groups in a uint8_t could wrap
    // from 255 to 0 at this size and never finish.
    for (std::size_t i = 0; i < CollisionTable.size(); ++i)
        CollisionTable[i] = {static_cast<uint8_t>(MaxGroups - 1)};
    UpdateCollisions();   // terminates
}

TEST_F(CollisionTableTest, SerializeAndDeSerializeRoundTrip)
{
    TempFolder folder;
    const std::string path = folder.File("Collision Tables\\Level_CollTable.json");
    CollisionTable = {{0, 2}, {2}, {}};
    Serialize(path);
    const std::string text = FileSystem::ReadText(path).value_or("");
    // A group that collides with nothing is written as null, not left out, because its key is the
    // only record that the group exists.
    EXPECT_NE(text.find("\"player\" : null"), std::string::npos) << text;

    // The globals are overwritten with something different first, so the checks below can pass
    // only if the file really supplied the values.
    GroupNames = {"other"};
    CollisionTable = {{}};
    GroupColliders = {{}};
    DeSerialize(path);
    EXPECT_EQ(GroupNames, (std::vector<std::string>{"!default", "enemy", "player"}));
    EXPECT_EQ(CollisionTable, (std::vector<std::set<uint8_t>>{{0, 2}, {2}, {}}));
    EXPECT_EQ(GroupColliders.size(), 3u);

    SaveNewCollTable(path);
    // The new table has one group that collides with itself, compared byte for byte. It goes to
    // the same path, so the old content must be replaced entirely.
    EXPECT_EQ(FileSystem::ReadText(path).value_or(""), "{\n\t\"!default\" : \n\t{\n\t\t\"!default\" : 0\n\t}\n}\n");
    EXPECT_TRUE(mLog.empty());
}

TEST_F(CollisionTableTest, GroupNamesThatAreNotUtf8KeepTheirBytes)
{
    TempFolder folder;
    const std::string path = folder.File("Latin1_CollTable.json");
    // Neither byte forms valid UTF-8 here. The literal is split after \xe9 because a hex escape
    // takes in every hex digit that follows, and the b would count as one.
    const std::string name = "n\xe9""buleuse\xff";
    GroupNames = {"!default", name};
    // Row 0 refers to the odd name, so it is written both as a group's own key and as an entry in
    // another group's row.
    CollisionTable = {{1}, {}};
    GroupColliders = {{}, {}};
    Serialize(path);
    GroupNames = {"other"};
    CollisionTable = {{}};
    GroupColliders = {{}};
    DeSerialize(path);
    EXPECT_EQ(GroupNames, (std::vector<std::string>{"!default", name}));
    EXPECT_EQ(CollisionTable, (std::vector<std::set<uint8_t>>{{1}, {}}));
    EXPECT_TRUE(mLog.empty());
}

// A file that cannot be used as a whole leaves the current table as it was and logs one line. A
// file that is an object is loaded, with its bad entries logged and dropped one by one.
TEST_F(CollisionTableTest, BadTablesLogAndNeverCrash)
{
    TempFolder folder;
    const std::vector<std::string> before = GroupNames;

    DeSerialize(folder.File("missing.json"));
    EXPECT_EQ(GroupNames, before);
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0], "ERROR: in file CollisionSystem in function DeSerialize: error can't open file " +
                           folder.File("missing.json"));

    const std::string malformed = folder.File("malformed.json");
    FileSystem::WriteTextAtomically(malformed, "{ \"a\": { ");
    DeSerialize(malformed);
    EXPECT_EQ(GroupNames, before);
    const std::string notObject = folder.File("array.json");
    FileSystem::WriteTextAtomically(notObject, "[1, 2]");
    DeSerialize(notObject);
    EXPECT_EQ(GroupNames, before);
    EXPECT_EQ(mLog.size(), 3u);

    // Entries that name no group, or are no integers, are dropped; bad rows collide with
    // nothing; the good entries stay.
    mLog.clear();
    const std::string odd = folder.File("odd.json");
    FileSystem::WriteTextAtomically(odd, R"({"a": {"a": 0, "b": 1, "x": 7, "y": -1, "z": "one"},
                                             "b": [0], "c": 5})");
    DeSerialize(odd);
    EXPECT_EQ(GroupNames, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(CollisionTable, (std::vector<std::set<uint8_t>>{{0, 1}, {}, {}}));
    // Three lines come from the entries x, y and z, and one each from the rows b and c, which are
    // not objects.
    EXPECT_EQ(mLog.size(), 5u);
    UpdateCollisions();
}

// In byte order "!" comes before capitals and capitals before small letters, so "EnemyBullet"
// precedes "bomb". With "player" at 7, its row {1, 4, 6, 8} means EnemyBullet, enemy, platform and
// trigger.
TEST_F(CollisionTableTest, GameTableLoadsInByteOrderAndShippedTablesLoadCleanly)
{
    DeSerialize(std::string(DORVEL_TEST_DATA) + "/physics/GameGroups_CollTable.json");
    EXPECT_EQ(GroupNames, (std::vector<std::string>{"!default", "EnemyBullet", "bomb", "bullet", "enemy", "hull",
                                                    "platform", "player", "trigger"}));
    EXPECT_EQ(CollisionTable[static_cast<std::size_t>(FindGroup("player"))], (std::set<uint8_t>{1, 4, 6, 8}));
    // The player's row already lists the platform. An entry here as well would have the pair
    // processed twice per pass.
    EXPECT_TRUE(CollisionTable[static_cast<std::size_t>(FindGroup("platform"))].empty());

    for (const std::string& file : FileSystem::ListFiles(std::string(DORVEL_SOURCE_DIR) + "/Assets/Collision Tables"))
    {
        SCOPED_TRACE(file);
        DeSerialize(file);
        EXPECT_FALSE(GroupNames.empty());
        EXPECT_EQ(GroupNames[0], DefaultGroupName);
    }
    EXPECT_TRUE(mLog.empty());
}

TEST(ContactSetTest, PairsAreVisitedInTheOrderTheyJoinedThroughGrowthAndRemoval)
{
    // The pass reads its previous pairs in this order and counts on it being loop order.
    // The colliders are only addresses here, never followed.
    static char storage[200];
    auto collider = [](int i) { return reinterpret_cast<ColliderComponent*>(&storage[i]); };
    ContactSet set;
    std::vector<CollisionPair> expected;
    for (int i = 0; i < 150; ++i)   // enough to grow the table twice
    {
        // The first address falls from 199 to 50 while the second stays within 0 to 6, so all
        // pairs differ and visiting them by address would not give the order in which they joined.
        const CollisionPair pair(collider(199 - i), collider(i % 7));
        EXPECT_TRUE(set.insert(pair));
        EXPECT_FALSE(set.insert(pair));
        expected.push_back(pair);
    }
    // Takes out the 21 pairs whose i leaves 3 when divided by 7. They lie scattered through the
    // set, so the rest must close the gaps without changing order and still be found by count.
    set.EraseWith(collider(3));
    std::erase_if(expected, [&](const CollisionPair& pair) {
        return pair.first == collider(3) || pair.second == collider(3);
    });

    std::vector<CollisionPair> visited;
    set.ForEach([&](const CollisionPair& pair) { visited.push_back(pair); });
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(set.size(), expected.size());
    for (const CollisionPair& pair : expected)
        EXPECT_EQ(set.count(pair), 1u);
    EXPECT_EQ(set.count(CollisionPair(collider(3), collider(199))), 0u);

    set.clear();
    visited.clear();
    set.ForEach([&](const CollisionPair& pair) { visited.push_back(pair); });
    EXPECT_TRUE(visited.empty());
}

// A process that ends through exit() while the pass still holds the memories of its groups
// (a library ending the program mid-frame) destroys them among the other objects of static
// duration; none of them may read what another one has already freed. AddressSanitizer
// builds report such a read, which ends the child with another code.
TEST(CollisionPassExitDeathTest, ExitWithTheGroupMemoriesStillHeldIsClean)
{
    // The statement runs in a child process, so the globals it sets do not reach other tests. It
    // builds the smallest table that lets a pass run, one group colliding with itself, and then
    // exit destroys the static objects while the pass still holds what it allocated.
    EXPECT_EXIT(
        {
            GroupNames = {"a"};
            CollisionTable = {{0}};
            GroupColliders.assign(1, {});
            CollisionIterations = 1;
            UpdateCollisions();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
