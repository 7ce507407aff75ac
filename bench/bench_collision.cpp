// The collision pass (with the rigid-body steps of the same frame) over 250 to 16,000
// colliders in four groups, most of them static, and beside it Box2D stepping the same
// shapes with the same group filtering. Box2D is held to the work our pass does: one
// velocity and one position iteration, no continuous collision, no sleeping; its default
// solver (8 and 3 iterations) is shown beside for reference. Prints the time per pass,
// how it grows, and the ratio to Box2D.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"
#include "physics/CollisionSystem.h"
#include "physics/OBBCollider.h"
#include "physics/RigidBody.h"

#ifdef DORVEL_WITH_BOX2D
#include <box2d/box2d.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
    constexpr int kGroups = 4;
    constexpr int kWarmUp = 20;
    // Timed in rounds; the fastest round counts, which keeps other work on the machine
    // from deciding the figures. The machine's busy spells last seconds, so the engines
    // take turns block by block: each block of an engine starts with an untimed round that
    // brings its scene back into the caches, then times its rounds. A spell can still cover
    // every block of one size, which would bend the growth from that size to the next, so
    // the whole sweep over the sizes runs several times, each size keeping its fastest.
    constexpr int kSweeps = 3;
    constexpr int kBlocks = 3;
    constexpr int kRoundsPerBlock = 5;
    constexpr int kPassesPerRound = 30;
    constexpr float kStep = 1.0f / 60.0f;

    enum class Kind { Circle, Box, Turned };

    // One collider of the scene, shared by both engines.
    struct ShapeSpec
    {
        Kind kind;
        float x, y, width, height, angle;
        int group;
        bool dynamic;
        float vx, vy;
    };

    // One collider in five moves, as in a level: platforms, walls and props stand still.
    constexpr int kMovingEvery = 5;

    // Scattered over a square within the level's draw limits at a fixed density (about a
    // quarter of the area covered), one in kMovingEvery moving slowly. The square grows with
    // the count, so that every size has the same share of colliders near the edges, where
    // they have fewer neighbours: the work per collider stays the same from size to size.
    std::vector<ShapeSpec> MakeScene(int count)
    {
        std::mt19937 random(1234u + static_cast<unsigned>(count));
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        const float width = std::sqrt(4.0f * static_cast<float>(count));
        const float height = width;
        std::vector<ShapeSpec> scene;
        for (int i = 0; i < count; ++i)
        {
            ShapeSpec s{};
            const float pick = unit(random);
            s.kind = pick < 0.4f ? Kind::Circle : pick < 0.8f ? Kind::Box : Kind::Turned;
            s.x = -90.0f + unit(random) * width;
            s.y = unit(random) * height;
            s.width = 0.5f + unit(random);
            s.height = 0.5f + unit(random);
            s.angle = s.kind == Kind::Turned ? unit(random) * 3.14159f : 0.0f;
            s.group = i % kGroups;
            s.dynamic = (i % kMovingEvery) == 0;
            s.vx = s.dynamic ? unit(random) - 0.5f : 0.0f;
            s.vy = s.dynamic ? unit(random) - 0.5f : 0.0f;
            scene.push_back(s);
        }
        return scene;
    }

    // Each group against itself and the next one.
    const std::vector<std::set<uint8_t>> kTable = {{0, 1}, {1, 2}, {2, 3}, {3}};

    bool GroupsMeet(int a, int b)
    {
        return kTable[a].count(static_cast<uint8_t>(b)) != 0 || kTable[b].count(static_cast<uint8_t>(a)) != 0;
    }

    double Milliseconds(std::chrono::steady_clock::duration d)
    {
        return std::chrono::duration<double, std::milli>(d).count();
    }

    // One block of an engine's turn: an untimed round that brings its scene back into the
    // caches, then the timed rounds.
    template <class Scene>
    void RunBlock(Scene& scene)
    {
        scene.Round(false);
        for (int round = 0; round < kRoundsPerBlock; ++round)
            scene.Round(true);
    }

    struct OurTimes
    {
        double pass = 0.0;    // UpdateCollisions alone
        double frame = 0.0;   // the bodies' steps plus the pass: what Box2D's step does
    };

    // Our engine holding the scene.
    class OurScene
    {
    public:
        explicit OurScene(const std::vector<ShapeSpec>& scene)
        {
            using namespace CollisionSystem;
            GroupNames = {"g0", "g1", "g2", "g3"};
            CollisionTable = kTable;
            GroupColliders.assign(kGroups, {});
            CollisionIterations = 1;
            DeltaTime = kStep;
            for (const ShapeSpec& s : scene)
                Add(s);
            for (int i = 0; i < kWarmUp; ++i)
                Frame();
        }
        ~OurScene()
        {
            for (GameObject* object : mObjects)
                delete object;
            CollisionSystem::ClearColliders();
        }

        // kPassesPerRound frames, the fastest timed round's times kept.
        void Round(bool timed)
        {
            mPassTime = mFrameTime = {};
            for (int i = 0; i < kPassesPerRound; ++i)
                Frame();
            if (!timed)
                return;
            mBest.pass = std::min(mBest.pass, Milliseconds(mPassTime) / kPassesPerRound);
            mBest.frame = std::min(mBest.frame, Milliseconds(mFrameTime) / kPassesPerRound);
        }
        OurTimes Best() const { return mBest; }
        std::size_t Contacts() const { return CollisionSystem::PreviousContacts.size(); }

    private:

        void Add(const ShapeSpec& s)
        {
            GameObject* object = Manager::CreateObject("shape", nullptr);
            auto* transform = new Transform2D();
            object->AttachComponent(transform);
            transform->mLocalTransform.mPosition = {s.x, s.y, 0.0f};
            transform->mLocalTransform.mOrientation = s.angle;
            transform->UpdateWorldTransform();
            ColliderComponent* collider = nullptr;
            if (s.kind == Kind::Circle)
            {
                auto* circle = new CircleCollider();
                circle->mRadiusMultiplier = s.width * 0.5f;
                collider = circle;
            }
            else if (s.kind == Kind::Box)
            {
                auto* box = new BoxCollider();
                box->mSizeMultiplier = {s.width, s.height};
                collider = box;
            }
            else
            {
                auto* box = new OBBCollider();
                box->mSizeMultiplier = {s.width, s.height};
                collider = box;
            }
            object->AttachComponent(collider);
            collider->ChangeCollisionTable(CollisionSystem::GroupNames[s.group]);
            collider->Init();
            collider->mBody->mIsStatic = !s.dynamic;
            collider->mBody->mVelocity = {s.vx, s.vy, 0.0f};
            collider->mBody->mDrag = 1.0f;
            if (s.dynamic)
                mBodies.push_back(collider->mBody);
            mObjects.push_back(object);
        }

        void Frame()
        {
            const auto start = std::chrono::steady_clock::now();
            for (RigidBody* body : mBodies)
                body->Update();
            const auto bodiesDone = std::chrono::steady_clock::now();
            CollisionSystem::UpdateCollisions();
            const auto end = std::chrono::steady_clock::now();
            mPassTime += end - bodiesDone;
            mFrameTime += end - start;
        }

        std::vector<GameObject*> mObjects;
        std::vector<RigidBody*> mBodies;
        std::chrono::steady_clock::duration mPassTime{}, mFrameTime{};
        OurTimes mBest{1e9, 1e9};
    };

#ifdef DORVEL_WITH_BOX2D
    struct Solver
    {
        int velocityIterations, positionIterations;
        bool continuous, sleeping;
    };
    // The work of our pass: one push and one impulse per touching pair, nothing between frames.
    constexpr Solver kSameWork{1, 1, false, false};
    constexpr Solver kDefaultSolver{8, 3, true, true};

    // Box2D holding the same scene.
    class Box2DScene
    {
    public:
        Box2DScene(const std::vector<ShapeSpec>& scene, const Solver& solver)
            : mWorld(b2Vec2(0.0f, 0.0f)), mSolver(solver)
        {
            mWorld.SetContinuousPhysics(solver.continuous);
            mWorld.SetAllowSleeping(solver.sleeping);
            for (const ShapeSpec& s : scene)
                Add(s);
            for (int i = 0; i < kWarmUp; ++i)
                Step();
        }

        // kPassesPerRound steps, the fastest timed round's time per step kept.
        void Round(bool timed)
        {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kPassesPerRound; ++i)
                Step();
            if (timed)
                mBest = std::min(mBest, Milliseconds(std::chrono::steady_clock::now() - start) / kPassesPerRound);
        }
        double Best() const { return mBest; }
        int32 Contacts() const { return mWorld.GetContactCount(); }

    private:

        void Add(const ShapeSpec& s)
        {
            b2BodyDef def;
            def.type = s.dynamic ? b2_dynamicBody : b2_staticBody;
            def.position.Set(s.x, s.y);
            def.angle = s.angle;
            def.fixedRotation = true;   // our bodies do not turn either
            def.linearVelocity.Set(s.vx, s.vy);
            b2Body* body = mWorld.CreateBody(&def);

            b2FixtureDef fixture;
            fixture.density = 1.0f;
            fixture.filter.categoryBits = static_cast<uint16>(1u << s.group);
            uint16 mask = 0;
            for (int g = 0; g < kGroups; ++g)
            {
                if (GroupsMeet(s.group, g))
                    mask = static_cast<uint16>(mask | (1u << g));
            }
            fixture.filter.maskBits = mask;
            b2CircleShape circle;
            b2PolygonShape box;
            if (s.kind == Kind::Circle)
            {
                circle.m_radius = s.width * 0.5f;
                fixture.shape = &circle;
            }
            else
            {
                box.SetAsBox(s.width * 0.5f, s.height * 0.5f);
                fixture.shape = &box;
            }
            body->CreateFixture(&fixture);
        }

        void Step() { mWorld.Step(kStep, mSolver.velocityIterations, mSolver.positionIterations); }

        b2World mWorld;
        Solver mSolver;
        double mBest = 1e9;
    };
#endif

    // The fastest figures of one size over the sweeps.
    struct SizeResult
    {
        int count = 0;
        OurTimes ours{1e9, 1e9};
        double box2d = 1e9, box2dDefault = 1e9;
        std::size_t ourContacts = 0;
        int boxContacts = 0;
    };

    // One sweep's measurement of a size, folded into the fastest so far.
    void MeasureSize(SizeResult& result, bool oursOnly)
    {
        const std::vector<ShapeSpec> scene = MakeScene(result.count);
        OurScene ours(scene);
#ifdef DORVEL_WITH_BOX2D
        std::unique_ptr<Box2DScene> sameWork, defaultSolver;
        if (!oursOnly)
        {
            sameWork = std::make_unique<Box2DScene>(scene, kSameWork);
            defaultSolver = std::make_unique<Box2DScene>(scene, kDefaultSolver);
        }
#else
        (void)oursOnly;
#endif
        for (int block = 0; block < kBlocks; ++block)
        {
            RunBlock(ours);
#ifdef DORVEL_WITH_BOX2D
            if (sameWork != nullptr)
            {
                RunBlock(*sameWork);
                RunBlock(*defaultSolver);
            }
#endif
        }
        result.ours.pass = std::min(result.ours.pass, ours.Best().pass);
        result.ours.frame = std::min(result.ours.frame, ours.Best().frame);
        result.ourContacts = ours.Contacts();
#ifdef DORVEL_WITH_BOX2D
        if (sameWork != nullptr)
        {
            result.box2d = std::min(result.box2d, sameWork->Best());
            result.box2dDefault = std::min(result.box2dDefault, defaultSolver->Best());
            result.boxContacts = static_cast<int>(sameWork->Contacts());
        }
#endif
    }
}

int main(int argc, char** argv)
{
    // Sizes may be given on the command line, and --ours-only leaves Box2D out (for a
    // profiler run of our pass alone).
    std::vector<int> sizes;
    bool oursOnly = false;
    for (int i = 1; i < argc; ++i)
    {
        if (std::string(argv[i]) == "--ours-only")
            oursOnly = true;
        else
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty())
        sizes = {250, 1000, 4000, 16000};
    std::printf("collision pass, %d groups, one collider in %d moving; per size %d warm-up passes, then the\n"
                "fastest of %d sweeps over the sizes, each of %d blocks of %d rounds of %d, the engines taking\n"
                "turns block by block\n",
                kGroups, kMovingEvery, kWarmUp, kSweeps, kBlocks, kRoundsPerBlock, kPassesPerRound);
    std::printf("ours: the collision pass alone, and the frame (rigid-body steps plus the pass) that Box2D's\n"
                "step corresponds to; Box2D at the same work (1 velocity and 1 position iteration, no\n"
                "continuous collision, no sleeping) and with its default solver; ratio = our frame / Box2D\n"
                "at the same work; growth per 4 times the colliders (ours, then Box2D's at the same work) beside\n"
                "n log n's\n");
    std::vector<SizeResult> results;
    for (int count : sizes)
        results.push_back(SizeResult{count});
    for (int sweep = 0; sweep < kSweeps; ++sweep)
    {
        for (SizeResult& result : results)
            MeasureSize(result, oursOnly);
    }

    std::printf("%9s %10s %10s %7s %7s %11s %7s %7s %11s %7s\n", "colliders", "pass ms", "frame ms", "growth",
                "nlogn", "Box2D ms", "growth", "ratio", "default ms", "ratio");
    double previousOurs = 0.0, previousBox2D = 0.0;
    int previousCount = 0;
    bool ratiosMet = true, growthMet = true, box2dGrowthMet = true, box2dMeasured = false;
    int ratiosMeasured = 0;
    for (const SizeResult& result : results)
    {
        const int count = result.count;
        const bool boxMeasured = result.box2d < 1e9;
        box2dMeasured = box2dMeasured || boxMeasured;
        const double box2d = boxMeasured ? result.box2d : 0.0;
        const double box2dDefault = boxMeasured ? result.box2dDefault : 0.0;
        const double frameMs = result.ours.frame;
        const double growth = previousOurs > 0.0 ? frameMs / previousOurs : 0.0;
        const double nLogN = previousCount > 0
                                 ? (count * std::log(static_cast<double>(count))) /
                                       (previousCount * std::log(static_cast<double>(previousCount)))
                                 : 0.0;
        const double boxGrowth = previousBox2D > 0.0 && box2d > 0.0 ? box2d / previousBox2D : 0.0;
        const double ratio = box2d > 0.0 ? frameMs / box2d : 0.0;
        std::printf("%9d %10.4f %10.4f %7.2f %7.2f %11.4f %7.2f %7.3f %11.4f %7.3f\n", count, result.ours.pass,
                    frameMs, growth, nLogN, box2d, boxGrowth, ratio, box2dDefault,
                    box2dDefault > 0.0 ? frameMs / box2dDefault : 0.0);
        std::printf("          (touching pairs: ours %zu, Box2D contacts incl. AABB-only %d)\n", result.ourContacts,
                    result.boxContacts);
        if ((count == 1000 || count == 4000) && boxMeasured)
        {
            ++ratiosMeasured;
            if (!(ratio > 0.0 && ratio <= 0.5))
                ratiosMet = false;
        }
        if (previousOurs > 0.0 && growth > nLogN)
            growthMet = false;
        if (previousBox2D > 0.0 && boxGrowth > nLogN)
            box2dGrowthMet = false;
        previousOurs = frameMs;
        previousBox2D = box2d;
        previousCount = count;
    }
    std::printf("goal: ratio <= 0.5 at 1000 and 4000 colliders: %s\n",
                ratiosMeasured == 0 ? "not measured" : ratiosMet ? "met" : "NOT met");
    std::printf("goal: growth no faster than n log n: %s", growthMet ? "met" : "NOT met");
    if (box2dMeasured)
        std::printf(" (Box2D's own growth in this run: %s)", box2dGrowthMet ? "within n log n" : "beyond n log n");
    std::printf("\n");
    return 0;
}
