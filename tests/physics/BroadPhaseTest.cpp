/*
 * Checks the broad phase by setting its results beside slower ways of getting the same answer.
 * CandidatePairs is compared with the exact shape test, with overlapping bounds and with a call
 * that has no memory; the whole collision pass is compared with plain loops over every pair. A
 * SweepOrder carries knowledge from one call to the next, so most scenes are moved or edited
 * between calls to show that nothing stale survives. The random scenes use fixed seeds. The pass
 * tests work on global groups, contacts and recorded events, which each run has to clear for the
 * next.
 */
#include "PhysicsFixture.h"

#include "physics/BoxCollider.h"
#include "physics/BroadPhase.h"
#include "physics/CircleCollider.h"
#include "physics/CollisionSystem.h"
#include "physics/ContactManifold.h"
#include "physics/OBBCollider.h"
#include "physics/RigidBody.h"
#include "physics/collision_event_dispatcher.h"

#include "core/EngineGlobals.h"

#include <functional>
#include <random>

using BroadPhaseTest = PhysicsTest;

// The candidates may hold more pairs than really touch but must not lack one, so the loop below
// goes from the touching pairs to the list and not the other way round.
TEST_F(BroadPhaseTest, EveryTouchingPairIsACandidate)
{
    // A crowded random scene of all three shapes: the broad phase must never rule out a
    // pair that the exact test finds touching.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(0.0f, 6.0f), size(0.1f, 2.0f), angle(0.0f, 6.3f);
    std::vector<ColliderComponent*> colliders;
    for (int i = 0; i < 60; ++i)
    {
        GameObject* object = MakeObject("o", place(random), place(random));
        object->GetComponent<Transform2D>()->mLocalTransform.mOrientation = angle(random);
        // The orientation was written straight into the local transform, so the world transform is
        // brought up to date by hand.
        object->GetComponent<Transform2D>()->UpdateWorldTransform();
        if (i % 3 == 0)
        {
            auto* circle = AddCollider<CircleCollider>(object);
            // Half of the drawn size, because it scales a radius: circles come out about as wide
            // as the boxes.
            circle->mRadiusMultiplier = size(random) * 0.5f;
            colliders.push_back(circle);
        }
        else if (i % 3 == 1)
        {
            auto* box = AddCollider<BoxCollider>(object);
            box->mSizeMultiplier = {size(random), size(random)};
            // Moves the box off its object's origin, so bounds taken around the object's position
            // alone would not do.
            box->mOffset = {0.3f, -0.2f};
            colliders.push_back(box);
        }
        else
        {
            auto* box = AddCollider<OBBCollider>(object);
            box->mSizeMultiplier = {size(random), size(random)};
            colliders.push_back(box);
        }
    }
    const std::vector<ColliderComponent*> first(colliders.begin(), colliders.begin() + 30);
    const std::vector<ColliderComponent*> second(colliders.begin() + 30, colliders.end());

    std::vector<IndexPair> within, across;
    // With true a list is paired with itself and each pair is listed once, smaller index first.
    // With false the two numbers of a pair are indexes into the first and the second list.
    CandidatePairs(colliders, colliders, true, {}, {}, within);
    CandidatePairs(first, second, false, {}, {}, across);
    auto listed = [](const std::vector<IndexPair>& pairs, uint32_t x, uint32_t y) {
        // A binary search needs sorted pairs, so this also relies on the output being in ascending
        // order.
        return std::binary_search(pairs.begin(), pairs.end(), IndexPair(x, y));
    };
    int touching = 0;
    for (uint32_t x = 0; x < colliders.size(); ++x)
    {
        for (uint32_t y = x + 1; y < colliders.size(); ++y)
        {
            if (!colliders[x]->Collide(colliders[y], nullptr))
                continue;
            ++touching;
            EXPECT_TRUE(listed(within, x, y)) << x << " " << y;
            // Only a pair with one collider in each half can appear in the second result, where
            // the later index counts from the start of its own list: the pair (5, 42) is listed
            // there as (5, 12).
            if (x < 30 && y >= 30)
            {
                EXPECT_TRUE(listed(across, x, y - 30)) << x << " " << y;
            }
        }
    }
    // Makes sure the scene is crowded enough for the checks above to mean something.
    EXPECT_GT(touching, 20);
    // Sixty colliders form 1770 pairs and the limit is 885, so more than half must be ruled out.
    // Without this, a broad phase that simply listed every pair would pass.
    EXPECT_LT(within.size(), colliders.size() * (colliders.size() - 1) / 4);
}

// The boxes are far apart, so only the earlier contact can make them a candidate. They have to
// stay one for a further pass, because that is where the pass finds them apart and reports the end
// of the contact.
TEST_F(BroadPhaseTest, PairsThatTouchedBeforeStayCandidates)
{
    GameObject* a = MakeObject("a", 0, 0);
    GameObject* b = MakeObject("b", 50, 0);
    ColliderComponent* first = AddCollider<BoxCollider>(a);
    ColliderComponent* second = AddCollider<BoxCollider>(b);
    const std::vector<ColliderComponent*> slots = {first, second};
    // These indexes refer to slots, not to the lists of the call. The lists below hold the two
    // colliders in the opposite order, so the pair has to be translated: slots 0 and 1 are list
    // entries 1 and 0, given back as (0, 1).
    const std::vector<IndexPair> previous = {IndexPair(0, 1)};
    std::vector<IndexPair> out;
    CandidatePairs({second, first}, {second, first}, true, previous, slots, out);
    EXPECT_EQ(out, std::vector<IndexPair>{IndexPair(0, 1)});
    CandidatePairs({second}, {first}, false, previous, slots, out);
    // With one collider in each list both indexes are 0, and the remembered pair is found although
    // its first collider now stands in the second list.
    EXPECT_EQ(out, std::vector<IndexPair>{IndexPair(0, 0)});
}

TEST_F(BroadPhaseTest, RememberedOrderGivesTheSameCandidates)
{
    // Boxes in a row; after they move past each other the remembered order is wrong, and
    // the candidates must still be those of a fresh sort.
    std::vector<ColliderComponent*> row;
    for (int i = 0; i < 20; ++i)
        row.push_back(AddCollider<BoxCollider>(MakeObject("box", i * 0.8f, 0)));
    SweepOrder memory;
    std::vector<IndexPair> remembered, fresh;
    CandidatePairs(row, row, true, {}, {}, remembered, &memory);
    // At a spacing of 0.8 each box overlaps its neighbour but not the next one at 1.6, so twenty
    // boxes give nineteen pairs.
    EXPECT_EQ(remembered.size(), 19u);
    // Mirrors the row: the first box goes from 0 to 15.2 and the last from 15.2 to 0.1. The extra
    // shift of up to 0.2 makes the spacing uneven.
    for (int i = 0; i < 20; ++i)
        MoveTo(row[i]->mOwnerObj, (19 - i) * 0.8f + (i % 3) * 0.1f, 0);
    CandidatePairs(row, row, true, {}, {}, remembered, &memory);
    CandidatePairs(row, row, true, {}, {}, fresh);
    EXPECT_EQ(remembered, fresh);
    // The memory still knows twenty boxes when it is handed a list of ten, so entries past the new
    // end must not turn up in the pairs.
    std::vector<ColliderComponent*> shorter(row.begin(), row.begin() + 10);
    CandidatePairs(shorter, shorter, true, {}, {}, remembered, &memory);
    CandidatePairs(shorter, shorter, true, {}, {}, fresh);
    EXPECT_EQ(remembered, fresh);
}

TEST_F(BroadPhaseTest, RememberedOrderHoldsWhenBoxesMoveAcrossBands)
{
    // A tall column and a wide spread of boxes of mixed sizes, moved up, down and sideways
    // by up to several box heights: the remembered entries must give exactly the pairs a
    // fresh sort gives, and those must be the overlapping pairs.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // The first scene is narrow, so that nearly all boxes overlap in x and have to be told apart
    // by y; the second is wide and low.
    for (const auto& [width, height] : {std::pair{2.0f, 60.0f}, std::pair{40.0f, 8.0f}})
    {
        SCOPED_TRACE(width);
        std::vector<ColliderComponent*> boxes;
        for (int i = 0; i < 80; ++i)
        {
            auto* box = AddCollider<BoxCollider>(MakeObject("box", unit(random) * width, unit(random) * height));
            box->mSizeMultiplier = {0.3f + 2.0f * unit(random), 0.3f + 4.0f * unit(random)};
            boxes.push_back(box);
        }
        // Done once per scene, before the new memory is first used. The rounds below run without
        // another reset.
        ResetSweepBands();
        SweepOrder memory;
        std::vector<IndexPair> remembered, fresh;
        CandidatePairs(boxes, boxes, true, {}, {}, remembered, &memory);
        for (int round = 0; round < 3; ++round)
        {
            for (ColliderComponent* box : boxes)
            {
                const glm::vec3 at = Position(box->mOwnerObj);
                // Moves a box by up to 1.5 sideways and up to 6 up or down, more than the tallest
                // box, which is at most 4.3 times the unit height.
                MoveTo(box->mOwnerObj, at.x + (unit(random) - 0.5f) * 3.0f, at.y + (unit(random) - 0.5f) * 12.0f);
            }
            CandidatePairs(boxes, boxes, true, {}, {}, remembered, &memory);
            CandidatePairs(boxes, boxes, true, {}, {}, fresh);
            EXPECT_EQ(remembered, fresh);
            std::vector<IndexPair> overlapping;
            for (uint32_t x = 0; x < boxes.size(); ++x)
            {
                for (uint32_t y = x + 1; y < boxes.size(); ++y)
                {
                    const Bounds a = ColliderBounds(boxes[x]), b = ColliderBounds(boxes[y]);
                    // Bounds that merely share an edge count as overlapping.
                    if (a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY)
                        overlapping.emplace_back(x, y);
                }
            }
            // The pairs are collected in ascending order and compared as whole lists, so a missing
            // pair, an extra one or a different order would fail.
            EXPECT_EQ(fresh, overlapping);
        }
    }
}

TEST_F(BroadPhaseTest, RememberedListsFollowEditsBetweenCalls)
{
    // The memories keep their grids and pairs from call to call; whatever happens to the
    // lists in between (colliders joining, leaving, swapped, emptied, moved far away or
    // grown large), the remembered candidates must equal those of a fresh call.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<ColliderComponent*> pool;
    for (int i = 0; i < 60; ++i)
    {
        auto* box = AddCollider<BoxCollider>(MakeObject("box", unit(random) * 12.0f, unit(random) * 12.0f));
        box->mSizeMultiplier = {0.5f + unit(random) * 1.5f, 0.5f + unit(random) * 1.5f};
        pool.push_back(box);
    }
    std::vector<ColliderComponent*> a(pool.begin(), pool.begin() + 20), b(pool.begin() + 20, pool.begin() + 40);
    using Edit = std::function<void()>;
    // The edits run in this order and each one works on the lists the earlier ones left behind, so
    // moving an entry changes which boxes the later ones touch. They hold references to the lists,
    // the pool and the random generator.
    const std::vector<std::pair<const char*, Edit>> edits = {
        {"nothing", [] {}},
        {"one joins at the end", [&] { a.push_back(pool[40]); }},
        {"several join the other list", [&] { b.insert(b.end(), pool.begin() + 41, pool.begin() + 45); }},
        {"one leaves from the middle", [&] { a.erase(a.begin() + 5); }},
        {"one is swapped for another", [&] { b[3] = pool[50]; }},
        {"one is blanked", [&] { a[2] = nullptr; }},
        {"one is teleported far away", [&] { MoveTo(a[0]->mOwnerObj, 4000.0f, -9000.0f); }},
        {"one comes back into the crowd", [&] { MoveTo(a[0]->mOwnerObj, 6.0f, 6.0f); }},
        {"one grows over the whole level", [&] {
             static_cast<BoxCollider*>(b[1])->mSizeMultiplier = {40.0f, 40.0f};
             // The size was written straight into the field after the memories had already seen
             // the box, so the change has to be announced.
             b[1]->ShapeChanged();
         }},
        {"one changes list", [&] { b.push_back(a[4]); a.erase(a.begin() + 4); }},
        {"every box moves a little", [&] {
             for (ColliderComponent* box : pool)
             {
                 const glm::vec3 at = Position(box->mOwnerObj);
                 MoveTo(box->mOwnerObj, at.x + unit(random) - 0.5f, at.y + unit(random) - 0.5f);
             }
         }},
        {"a list empties", [&] { b.clear(); }},
        {"the list fills again", [&] { b.assign(pool.begin() + 30, pool.end()); }},
    };
    SweepOrder memoryA, memoryB;
    std::vector<IndexPair> remembered, fresh;
    // Fills both memories before the first edit. The first list's memory serves two kinds of call,
    // against itself and against the other list, and has to stay right for both.
    CandidatePairs(a, a, true, {}, {}, remembered, &memoryA);
    CandidatePairs(a, b, false, {}, {}, remembered, &memoryA, &memoryB);
    for (const auto& [name, edit] : edits)
    {
        SCOPED_TRACE(name);
        edit();
        // The same output vector is used for every call, so each call has to replace what the one
        // before left in it.
        CandidatePairs(a, a, true, {}, {}, remembered, &memoryA);
        CandidatePairs(a, a, true, {}, {}, fresh);
        EXPECT_EQ(remembered, fresh);
        CandidatePairs(a, b, false, {}, {}, remembered, &memoryA, &memoryB);
        CandidatePairs(a, b, false, {}, {}, fresh);
        EXPECT_EQ(remembered, fresh);
        CandidatePairs(b, b, true, {}, {}, remembered, &memoryB);
        CandidatePairs(b, b, true, {}, {}, fresh);
        EXPECT_EQ(remembered, fresh);
    }
}

// The first list is asked about itself in every pass, which keeps its own memory current, while
// the pairs between the two lists are asked for only now and then. Only boxes of the first list
// move, so those are the moves the idle pairs have to catch up on.
TEST_F(BroadPhaseTest, PairMemoriesLeftIdleFollowMovesMadeMeanwhile)
{
    // A list's boxes jump about every pass while one of its pair memories goes unused for
    // several passes: the moves it missed must all be found when it is asked again, however
    // many of them the list has seen and forgotten since. The list's log of changes names
    // each box once, however often it moved.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<ColliderComponent*> a, b;
    for (int i = 0; i < 40; ++i)
    {
        auto* box = AddCollider<BoxCollider>(MakeObject("box", unit(random) * 10.0f, unit(random) * 10.0f));
        (i < 20 ? a : b).push_back(box);
    }
    SweepOrder memoryA, memoryB;
    std::vector<IndexPair> remembered, fresh;
    for (int round = 0; round < 40; ++round)
    {
        SCOPED_TRACE(round);
        for (ColliderComponent* box : a)
            MoveTo(box->mOwnerObj, unit(random) * 10.0f, unit(random) * 10.0f);
        BeginPass();
        CandidatePairs(a, a, true, {}, {}, remembered, &memoryA);
        CandidatePairs(a, a, true, {}, {}, fresh);
        EXPECT_EQ(remembered, fresh);
        // Idle for one pass, then for two, ... up to eight.
        if (round % 9 == 0 || round % 9 == round / 9 + 1)
        {
            // Reached in rounds 0, 1, 9, 11, 18, 21, 27, 31 and 36, so the passes missed in
            // between number 0, 7, 1, 6, 2, 5, 3 and 4.
            CandidatePairs(a, b, false, {}, {}, remembered, &memoryA, &memoryB);
            CandidatePairs(a, b, false, {}, {}, fresh);
            EXPECT_EQ(remembered, fresh);
        }
        EndPass();
        // The first list holds twenty boxes and all of them move in each of the forty rounds, so a
        // log with one entry per move would pass this limit in the second round.
        EXPECT_LE(memoryA.changeLog.size(), a.size());
    }
}

namespace
{
    using namespace CollisionSystem;

    // The pass as plain double loops over every pair, without any broad phase: what the
    // real pass must match event for event and push for push.
    void PlainPass(std::set<CollisionPair>& previous)
    {
        std::set<CollisionPair> current;
        auto process = [&](ColliderComponent* a, ColliderComponent* b) {
            // The key is made before the two may be swapped below, so a pair keeps the same key
            // from pass to pass.
            const CollisionPair key(a, b);
            // A pair is pushed apart only if neither is a ghost and at least one can move. Other
            // touching pairs still raise events, and need no manifold.
            const bool solid = !a->mGhost && !b->mGhost && !(a->mBody->mIsStatic && b->mBody->mIsStatic);
            ContactManifold manifold;
            if (!a->Collide(b, solid ? &manifold : nullptr))
            {
                if (previous.count(key) != 0)
                    trigger_event(EventSystem::OnCollisionEndedEvent(a, b));
                return;
            }
            if (previous.count(key) == 0)
                trigger_event(EventSystem::OnCollisionStartedEvent(a, b));
            current.insert(key);
            // Puts the circle second for the push. The persisted event below then names the pair
            // in that order too, whereas the started and ended events keep the order of the
            // groups.
            if (solid && a->GetShape() == ColliderShape::Circle && b->GetShape() != ColliderShape::Circle)
                std::swap(a, b);
            if (solid)
            {
                // Bodies are moved at once, so pairs handled later see the new positions. The
                // outcome therefore depends on the order of the pairs, and the real pass has to
                // visit them in the same one.
                SeparateBodies(a->mBody, b->mBody, manifold);
                ApplyImpulse(a->mBody, b->mBody, manifold);
            }
            trigger_event(EventSystem::OnCollisionPersistedEvent(a, b));
        };
        for (std::size_t i = 0; i < CollisionTable.size(); ++i)
        {
            for (uint8_t j : CollisionTable[i])
            {
                // Both lists are copied, so a script that changes a group during an event does not
                // disturb the loops.
                const std::vector<ColliderComponent*> first = GroupColliders[i], second = GroupColliders[j];
                for (std::size_t x = 0; x < first.size(); ++x)
                {
                    // Within one group the inner loop starts behind the outer one, so no collider
                    // meets itself and no pair comes up twice.
                    for (std::size_t y = (i == j ? x + 1 : 0); y < second.size(); ++y)
                        process(first[x], second[y]);
                }
            }
        }
        // Keeps just the pairs that touched in this pass. A pair whose collider has left the
        // groups is no longer visited, so it drops out here without an ended event from this
        // function.
        previous = std::move(current);
    }

    // What two runs are compared by. The positions are compared exactly, without a tolerance, so
    // even a push applied in another order can show.
    struct Outcome
    {
        std::vector<std::string> events;
        std::vector<glm::vec3> positions;
    };
}

// Plays the same scene twice, once through the plain loops and once through the real pass, and
// expects equal results.
class PassEquivalenceTest : public PhysicsTest
{
protected:
    // Between frames the scene changes as a level does: an object is teleported away and
    // back, a standing one is switched off and on, colliders change group, one is removed,
    // and a new one joins the crowd.
    void EditBetweenFrames(int frame, std::vector<GameObject*>& objects)
    {
        // The object numbers fit the shapes Run hands out by i % 3: 3 is a circle, 7 and 10 are
        // boxes and 2 is an oriented box. If that rule changes, these lookups ask for a shape the
        // object does not have.
        switch (frame)
        {
        // Away during frames 5 to 8 and back in the crowd at frame 9, so its contacts have to end
        // and then start afresh.
        case 5: MoveTo(objects[4], 300.0f, 300.0f); break;
        // A standing collider is switched off and on again while its contacts stand.
        case 7: objects[3]->GetComponent<CircleCollider>()->mActive = false; break;
        case 10: objects[3]->GetComponent<CircleCollider>()->mActive = true; break;
        case 9: MoveTo(objects[4], 2.5f, 2.5f); break;
        case 12: objects[7]->GetComponent<BoxCollider>()->ChangeCollisionTable("player"); break;
        case 15: objects[2]->GetComponent<OBBCollider>()->ChangeCollisionTable("!default"); break;
        // Only the collider goes. The body stays, since Run updates the body of every object in
        // each frame.
        case 18: objects[10]->RemoveComponent<BoxCollider>(); break;
        case 21:
        {
            GameObject* object = MakeObject("late", 2.0f, 2.0f);
            Json::Value json;
            json["mActive"] = true;
            json["mCollisionGroup"] = "enemy";
            auto* box = AddCollider<BoxCollider>(object, json);
            box->mSizeMultiplier = {2.0f, 2.0f};
            MakeDynamic(box);
            // Joins the caller's list, so its body is updated from this frame on and its position
            // is part of the outcome.
            objects.push_back(object);
            break;
        }
        default: break;
        }
    }

    // A crowded scene of moving bodies of all three shapes in two groups, run for a number
    // of frames, through the real pass or the plain loops.
    Outcome Run(bool plain, bool withScripts, bool edits = false)
    {
        // The seed is the same in every run and neither flag draws a number while the scene is
        // built, so the plain and the real pass start from identical scenes.
        std::mt19937 random(11);
        std::uniform_real_distribution<float> place(0.0f, 5.0f), size(0.3f, 1.5f), speed(-2.0f, 2.0f);
        std::vector<GameObject*> objects;
        for (int i = 0; i < 45; ++i)
        {
            GameObject* object = MakeObject("o" + std::to_string(i), place(random), place(random));
            Json::Value json;
            json["mActive"] = true;
            // Group and shape go together, so a pairing of groups is also a pairing of shapes.
            json["mCollisionGroup"] = i % 3 == 0 ? "!default" : i % 3 == 1 ? "enemy" : "player";
            ColliderComponent* collider = nullptr;
            if (i % 3 == 0)
            {
                auto* circle = AddCollider<CircleCollider>(object, json);
                circle->mRadiusMultiplier = size(random) * 0.5f;
                collider = circle;
            }
            else if (i % 3 == 1)
            {
                auto* box = AddCollider<BoxCollider>(object, json);
                box->mSizeMultiplier = {size(random), size(random)};
                collider = box;
            }
            else
            {
                auto* box = AddCollider<OBBCollider>(object, json);
                box->mSizeMultiplier = {size(random), size(random)};
                box->mOrientation = place(random);
                collider = box;
            }
            // Every seventh object is a ghost, starting with the first, so the scene has touching
            // pairs that raise events but are not pushed.
            collider->mGhost = i % 7 == 0;
            if (i % 2 == 0)
            {
                MakeDynamic(collider);
                collider->mBody->mVelocity = {speed(random), speed(random), 0.0f};
            }
            if (withScripts)
                AddRecorder(object);
            objects.push_back(object);
        }
        // Each row lists the groups its own group is tested against: group 0 meets itself and
        // group 1, group 1 meets group 2, and group 2 meets group 0. Only group 0 has pairs within
        // itself.
        CollisionTable = {{0, 1}, {2}, {0}};
        DeltaTime = 0.05f;
        std::set<CollisionPair> previous;
        for (int frame = 0; frame < 30; ++frame)
        {
            // Edits come before the bodies move and before the pass, at the same frames in both
            // kinds of run.
            if (edits)
                EditBetweenFrames(frame, objects);
            for (GameObject* object : objects)
                object->GetComponent<RigidBody>()->Update();
            // The plain loops keep their contacts in the local set, while the real pass keeps its
            // own in PreviousContacts.
            if (plain)
                PlainPass(previous);
            else
                UpdateCollisions();
        }
        Outcome outcome;
        // Copied before the colliders are removed, so nothing recorded by the removal gets into
        // the comparison.
        outcome.events = Recorder::Events;
        for (GameObject* object : objects)
        {
            outcome.positions.push_back(Position(object));
            // An object has at most one of the three shapes. Removing them takes this run's
            // colliders out of play before the next run builds its own.
            object->RemoveComponent<CircleCollider>();
            object->RemoveComponent<BoxCollider>();
            object->RemoveComponent<OBBCollider>();
        }
        Recorder::Events.clear();
        // The remembered contacts refer to colliders that were just removed, and the next run has
        // to start without any.
        PreviousContacts.clear();
        return outcome;
    }
};

TEST_F(PassEquivalenceTest, BroadPhaseChangesNoEventAndNoPush)
{
    for (bool withScripts : {true, false})
    {
        SCOPED_TRACE(withScripts ? "scripts on every object" : "no scripts");
        const Outcome plain = Run(true, withScripts);
        const Outcome swept = Run(false, withScripts);
        if (withScripts)
        {
            // Two empty event lists would be equal as well, so the plain run must have recorded
            // plenty. The run without scripts is left out of this check and rests on the
            // positions.
            EXPECT_GT(plain.events.size(), 200u);
        }
        EXPECT_EQ(swept.events, plain.events);
        EXPECT_EQ(swept.positions, plain.positions);
    }
}

// The runs last 30 frames and the last edit comes at frame 21, so every edit is followed by
// several more passes in which a stale entry would show.
TEST_F(PassEquivalenceTest, EditsBetweenFramesChangeNoEventAndNoPush)
{
    const Outcome plain = Run(true, true, true);
    const Outcome swept = Run(false, true, true);
    EXPECT_GT(plain.events.size(), 200u);
    EXPECT_EQ(swept.events, plain.events);
    EXPECT_EQ(swept.positions, plain.positions);
}
