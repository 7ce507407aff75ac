// The final boss's movement: the head on its path, the body trailing it one tail step per
// piece, the short-way turns, the facing that travels down the body, and the adapted paths.
#include "boss/FrameTime.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "game/enemies/FinalBossPaths.h"
#include "graphics/SpineAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
    // A boss root with a head and the given number of segments, all at the origin.
    struct Boss
    {
        // OnAwake is left to each test, since some fill in paths or change settings around it. The
        // pieces are named from Segment1, so body[0] is Segment1, the piece next to the head.
        explicit Boss(int segments)
        {
            root = Manager::CreateObject("FinalBoss", nullptr);
            root->GetOrAddComponent<Transform2D>();
            head = root->AddChild("Head");
            for (int i = 1; i <= segments; ++i)
                body.push_back(root->AddChild("Segment" + std::to_string(i)));
            paths = head->GetOrAddComponent<FinalBossPaths>();
            paths->mTimeForTakingPos = 0.5f;
            paths->mDefaultDistance = 0.5f;
        }
        ~Boss()
        {
            root->DestroyChildren();
            delete root;
        }
        // The transform is used unchecked, so the object must already have one. The tests call
        // this after OnAwake.
        glm::vec3 At(GameObject* object) const { return object->GetComponent<Transform2D>()->mLocalTransform.mPosition; }
        // Time advances by the frame time in force, so a test sets up its FrameTime before calling
        // this.
        void Frames(int count)
        {
            for (int i = 0; i < count; ++i)
                paths->Update();
        }

        GameObject* root = nullptr;
        GameObject* head = nullptr;
        std::vector<GameObject*> body;
        FinalBossPaths* paths = nullptr;
    };
}

TEST(FinalBossPaths, BodyTrailsTheHeadOneStepPerPiece)
{
    FrameTime frame(0.1f);
    Boss boss(3);
    // 10 units right over 10 s: the head moves 1 unit per second, steps last 0.5 s.
    boss.paths->mPaths[FinalBossPaths::FightStart].AddLinearSegment(10.0f, {0, 0, 0}, {10, 0, 0});
    boss.paths->OnAwake();
    boss.paths->StartPath(FinalBossPaths::FightStart);
    boss.Frames(31);   // 3.1 s
    const float headX = boss.At(boss.head).x;
    EXPECT_NEAR(headX, 3.1f, 1e-3f);
    // Each piece is compared with the one ahead of it, not with the head, so an error in one gap
    // is not carried into the next.
    float previous = headX;
    for (GameObject* piece : boss.body)
    {
        const float x = boss.At(piece).x;
        EXPECT_LT(x, previous) << piece->mName;
        // One step of 0.5 s at 1 unit per second leaves a gap of 0.5, which puts the pieces near
        // 2.6, 2.1 and 1.6. The tolerance is a little over the 0.1 the head covers in one frame.
        EXPECT_NEAR(previous - x, 0.5f, 0.11f) << piece->mName;
        previous = x;
    }
}

TEST(FinalBossPaths, TailStepFollowsTheSegmentsBossTime)
{
    FrameTime frame(0.05f);
    struct Case { float bossTime; float expected; };
    // A negative time means the segment sets none, and the boss's own 0.5 s applies. The -0.6 case
    // shows that this holds for other negative values than -1. A time of 0.25 is taken as it is.
    for (const Case& c : {Case{-1.0f, 0.5f}, Case{-0.6f, 0.5f}, Case{0.25f, 0.25f}})
    {
        Boss boss(1);
        Path& path = boss.paths->mPaths[FinalBossPaths::FightStart];
        path.AddLinearSegment(10.0f, {0, 0, 0}, {10, 0, 0});
        path.mSegments.front().mUpdateTimeBOSS = c.bossTime;
        boss.paths->OnAwake();
        boss.paths->StartPath(FinalBossPaths::FightStart);
        boss.Frames(3);
        EXPECT_FLOAT_EQ(boss.paths->mTailPeriod, c.expected) << c.bossTime;
    }
}

TEST(FinalBossPaths, IdleEmptyAndZeroPeriodLeaveEverythingFinite)
{
    FrameTime frame(0.1f);
    Boss boss(2);
    boss.paths->OnAwake();
    boss.head->GetComponent<Transform2D>()->mLocalTransform.mPosition = {4, 2, 0};
    // A large leftover path time would carry the head away if an idle boss still followed it.
    boss.paths->mPathTime = 50.0f;
    boss.Frames(5);   // no path running: nothing moves
    EXPECT_EQ(boss.At(boss.head), glm::vec3(4, 2, 0));
    EXPECT_EQ(boss.At(boss.body[0]), glm::vec3(0, 0, 0));

    boss.paths->StartPath(FinalBossPaths::RushHull);   // never edited: reported, stays idle
    EXPECT_EQ(boss.paths->mPathIndex, FinalBossPaths::NoPath);
    // A refused path counts as finished, so a state that waits for its end can go on.
    EXPECT_TRUE(boss.paths->mPathFinished);
    boss.Frames(2);
    EXPECT_EQ(boss.At(boss.head), glm::vec3(4, 2, 0));

    // With a step time of 0, a share of the step worked out by division would be infinite or not a
    // number. The last piece is checked because a bad value handed from piece to piece would end
    // up there.
    boss.paths->mTimeForTakingPos = 0.0f;
    boss.paths->mPaths[FinalBossPaths::FightStart].AddLinearSegment(1.0f, {0, 0, 0}, {1, 0, 0});
    boss.paths->StartPath(FinalBossPaths::FightStart);
    boss.Frames(5);
    EXPECT_TRUE(std::isfinite(boss.At(boss.body[1]).x));
}

TEST(FinalBossPaths, LinksTurnTheShortWayRound)
{
    FrameTime frame(0.1f);
    Boss boss(1);
    boss.paths->OnAwake();
    // Both ends are the same point, so a path is running while the head stays where it is and only
    // the angles matter.
    boss.paths->mPaths[FinalBossPaths::FightStart].AddLinearSegment(10.0f, {0, 0, 0}, {0, 0, 0});
    boss.paths->StartPath(FinalBossPaths::FightStart);
    boss.body[0]->GetComponent<Transform2D>()->mLocalTransform.mOrientation = -3.0f;
    boss.head->GetComponent<Transform2D>()->mLocalTransform.mOrientation = 3.0f;
    boss.Frames(1);
    const TailLink& link = boss.paths->mTailLinks[0];
    // Going straight from -3 to 3 would turn the piece by 6 radians. Adding a full turn to the
    // start gives about 3.283, which leaves only 0.283 to turn. The start is shifted and the
    // target keeps its value.
    EXPECT_NEAR(link.fromAngle, -3.0f + 2.0f * 3.14159265f, 1e-4f);
    EXPECT_FLOAT_EQ(link.toAngle, 3.0f);
}

TEST(FinalBossPaths, FacingTravelsDownTheBodyAsItCrossesTheHeadsHeight)
{
    Boss boss(2);
    boss.paths->OnAwake();
    auto place = [&](GameObject* object, float y) { object->GetComponent<Transform2D>()->mLocalTransform.mPosition.y = y; };
    place(boss.head, 0.0f);
    place(boss.body[0], -1.0f);
    place(boss.body[1], -2.0f);
    SpineAnimation* first = boss.body[0]->GetComponent<SpineAnimation>();
    SpineAnimation* second = boss.body[1]->GetComponent<SpineAnimation>();
    // The head turns at once, while the pieces are only marked as pending and turn later, each at
    // its own crossing.
    boss.paths->SetFlip(true);
    EXPECT_TRUE(boss.head->GetComponent<SpineAnimation>()->mFlip);
    boss.paths->SetFlip(true);   // same facing: no pending turn is cleared
    EXPECT_TRUE(boss.paths->mFlipPending[0]);

    // The first piece rises above the head's height, the second never does.
    boss.paths->mTailLinks[0] = {{0, -1}, {0, 1}, 0, 0};
    boss.paths->mTailLinks[1] = {{0, -2}, {0, -1.5f}, 0, 0};
    // A path that stands still at the origin keeps the head at height 0, the line the pieces have
    // to cross.
    boss.paths->mPaths[FinalBossPaths::FightStart].AddLinearSegment(10.0f, {0, 0, 0}, {0, 0, 0});
    boss.paths->StartPath(FinalBossPaths::FightStart);
    // The links above were written by hand, so the snap is switched off and the step timer starts
    // from 0 for the body to move along them.
    boss.paths->mSnap = false;
    boss.paths->mTailTimer = 0.0f;
    FrameTime frame(0.4f);
    boss.Frames(2);   // the links are 0.8 of the way: the first piece at y 0.6, the second at -1.6
    // The first piece has gone from below to above the head: -1 + 0.8 * 2 = 0.6. The second
    // reaches only -2 + 0.8 * 0.5 = -1.6, still below, so it keeps its old facing.
    EXPECT_TRUE(first->mFlip);
    EXPECT_FALSE(second->mFlip);
}

TEST(FinalBossPaths, GoBackPathTakesItsTimesFromTheSpeed)
{
    Boss boss(1);
    Path& back = boss.paths->mPaths[FinalBossPaths::GoBack];
    back.AddLinearSegment(1.0f, {0, 0, 0}, {2, 0, 0});
    back.AddLinearSegment(9.0f, {0, 0, 0}, {0, 10, 0});    // absolute height 10
    back.AddLinearSegment(1.0f, {0, 10, 0}, {5, 10, 0});
    back.AddLinearSegment(9.0f, {5, 10, 0}, {-20, 10, 0}); // absolute end
    boss.paths->OnAwake();
    // The head's position has to be set before the path starts, because the path is laid out from
    // it.
    boss.head->GetComponent<Transform2D>()->mLocalTransform.mPosition = {10, 2, 0};
    boss.paths->StartGoBackPath();
    const std::vector<PathSegment>& segments = boss.paths->mCurrentPath.mSegments;
    // The edited times of 9 s are replaced by distance over a speed of 20: 8 / 20 = 0.4 s here and
    // 35 / 20 = 1.75 s below. The 15 that the last segment starts from is the head's x of 10 plus
    // the edited 5.
    EXPECT_FLOAT_EQ(segments[1].SegmentTime, 8.0f / 20.0f);   // from y 2 to the edited 10
    EXPECT_FLOAT_EQ(segments[3].SegmentTime, 35.0f / 20.0f);  // from x 15 to the edited -20
    EXPECT_EQ(segments[3].pos[1], glm::vec3(-20, 10, 0));

    Boss shortBoss(1);   // too few segments: placed as far as they go, nothing read past the end
    shortBoss.paths->mPaths[FinalBossPaths::GoBack].AddLinearSegment(1.0f, {0, 0, 0}, {2, 0, 0});
    shortBoss.paths->OnAwake();
    shortBoss.paths->StartGoBackPath();
    EXPECT_EQ(shortBoss.paths->mPathIndex, FinalBossPaths::GoBack);
}

TEST(FinalBossPaths, DeathExplosionBurstsQuicken)
{
    Boss boss(1);
    boss.paths->OnAwake();
    const float step = 0.05f;
    FrameTime frame(step);
    std::vector<float> bursts;
    for (int i = 1; i <= 40; ++i)
    {
        boss.paths->UpdateDeathExplosions();
        // The timer reads 0 after a call only when that call set off a burst, so this collects the
        // burst times without watching for the explosions themselves.
        if (boss.paths->mExplosionTimer == 0.0f)
            bursts.push_back(i * step);
    }
    // The checks below read four entries, so the test has to stop here if there are fewer.
    ASSERT_GE(bursts.size(), 4u);
    // Bursts are due at about 0.6, 1.0, 1.2 and 1.4 s: the wait shrinks by 0.2 s each time until
    // it stays at 0.2. They can only fall on a frame, hence the tolerance of one step.
    EXPECT_NEAR(bursts[0], 0.6f, step);
    EXPECT_NEAR(bursts[1] - bursts[0], 0.4f, step);
    EXPECT_NEAR(bursts[2] - bursts[1], 0.2f, step);
    EXPECT_NEAR(bursts[3] - bursts[2], 0.2f, step);
}

TEST(FinalBossPaths, StoresEveryPathUnderItsKey)
{
    FinalBossPaths stored;
    stored.mTimeForTakingPos = 0.3f;
    stored.mPaths[FinalBossPaths::RushShip].AddLinearSegment(2.0f, {1, 2, 0}, {3, 4, 0});
    Json::Value map;
    stored.ToJson(map);
    EXPECT_TRUE(map["FinalBossPaths"].isMember("pRushShip"));
    // This path was never edited, yet its key is written all the same.
    EXPECT_TRUE(map["FinalBossPaths"].isMember("pDashDestruction"));
    FinalBossPaths read;
    // ToJson adds its own "FinalBossPaths" level to the map, while FromJson expects to be given
    // what is inside it.
    read.FromJson(map["FinalBossPaths"]);
    EXPECT_FLOAT_EQ(read.mTimeForTakingPos, 0.3f);
    EXPECT_EQ(read.mPaths[FinalBossPaths::RushShip].RealCount(), 1u);
    // A path left empty must come back empty, which also shows that the stored segment was not
    // read into the wrong path.
    EXPECT_EQ(read.mPaths[FinalBossPaths::FightStart].RealCount(), 0u);
}
