#include "PhysicsFixture.h"

#include "physics/BoxCollider.h"
#include "physics/BroadPhase.h"
#include "physics/CircleCollider.h"
#include "physics/OBBCollider.h"

#include <random>

using BroadPhaseTest = PhysicsTest;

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
        object->GetComponent<Transform2D>()->UpdateWorldTransform();
        if (i % 3 == 0)
        {
            auto* circle = AddCollider<CircleCollider>(object);
            circle->mRadiusMultiplier = size(random) * 0.5f;
            colliders.push_back(circle);
        }
        else if (i % 3 == 1)
        {
            auto* box = AddCollider<BoxCollider>(object);
            box->mSizeMultiplier = {size(random), size(random)};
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
    CandidatePairs(colliders, colliders, true, {}, 0, within);
    CandidatePairs(first, second, false, {}, 0, across);
    auto listed = [](const std::vector<IndexPair>& pairs, uint32_t x, uint32_t y) {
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
            if (x < 30 && y >= 30)
            {
                EXPECT_TRUE(listed(across, x, y - 30)) << x << " " << y;
            }
        }
    }
    EXPECT_GT(touching, 20);
    EXPECT_LT(within.size(), colliders.size() * (colliders.size() - 1) / 4);
}

TEST_F(BroadPhaseTest, PairsThatTouchedBeforeStayCandidates)
{
    GameObject* a = MakeObject("a", 0, 0);
    GameObject* b = MakeObject("b", 50, 0);
    ColliderComponent* first = AddCollider<BoxCollider>(a);
    ColliderComponent* second = AddCollider<BoxCollider>(b);
    first->mPassSlot = 0;
    second->mPassSlot = 1;
    const std::vector<IndexPair> previous = {IndexPair(0, 1)};
    std::vector<IndexPair> out;
    CandidatePairs({second, first}, {second, first}, true, previous, 2, out);
    EXPECT_EQ(out, std::vector<IndexPair>{IndexPair(0, 1)});
    CandidatePairs({second}, {first}, false, previous, 2, out);
    EXPECT_EQ(out, std::vector<IndexPair>{IndexPair(0, 0)});
    first->mPassSlot = second->mPassSlot = ColliderComponent::NoPassSlot;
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
    CandidatePairs(row, row, true, {}, 0, remembered, &memory);
    EXPECT_EQ(remembered.size(), 19u);
    for (int i = 0; i < 20; ++i)
        MoveTo(row[i]->mOwnerObj, (19 - i) * 0.8f + (i % 3) * 0.1f, 0);
    CandidatePairs(row, row, true, {}, 0, remembered, &memory);
    CandidatePairs(row, row, true, {}, 0, fresh);
    EXPECT_EQ(remembered, fresh);
    std::vector<ColliderComponent*> shorter(row.begin(), row.begin() + 10);
    CandidatePairs(shorter, shorter, true, {}, 0, remembered, &memory);
    CandidatePairs(shorter, shorter, true, {}, 0, fresh);
    EXPECT_EQ(remembered, fresh);
}
