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
#include <vector>

namespace
{
    constexpr int kGroups = 4;
    constexpr int kWarmUp = 20;
    // Timed in rounds; the fastest round counts, which keeps other work on the machine
    // from deciding the figures.
    constexpr int kRounds = 10;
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

    // Scattered over the level's draw limits at a fixed density (about a quarter of the
    // area covered), one in kMovingEvery moving slowly.
    std::vector<ShapeSpec> MakeScene(int count)
    {
        std::mt19937 random(1234u + static_cast<unsigned>(count));
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        const float width = 280.0f;
        const float height = count / (0.25f * width);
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

    struct OurTimes
    {
        double pass = 0.0;    // UpdateCollisions alone
        double frame = 0.0;   // the bodies' steps plus the pass: what Box2D's step does
    };

    OurTimes RunOurs(const std::vector<ShapeSpec>& scene, std::size_t& contacts)
    {
        using namespace CollisionSystem;
        GroupNames = {"g0", "g1", "g2", "g3"};
        CollisionTable = kTable;
        GroupColliders.assign(kGroups, {});
        CollisionIterations = 1;
        DeltaTime = kStep;

        std::vector<GameObject*> objects;
        std::vector<RigidBody*> bodies;
        for (const ShapeSpec& s : scene)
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
            collider->ChangeCollisionTable(GroupNames[s.group]);
            collider->Init();
            collider->mBody->mIsStatic = !s.dynamic;
            collider->mBody->mVelocity = {s.vx, s.vy, 0.0f};
            collider->mBody->mDrag = 1.0f;
            if (s.dynamic)
                bodies.push_back(collider->mBody);
            objects.push_back(object);
        }

        std::chrono::steady_clock::duration passTime{}, frameTime{};
        const auto frame = [&] {
            const auto start = std::chrono::steady_clock::now();
            for (RigidBody* body : bodies)
                body->Update();
            const auto bodiesDone = std::chrono::steady_clock::now();
            UpdateCollisions();
            const auto end = std::chrono::steady_clock::now();
            passTime += end - bodiesDone;
            frameTime += end - start;
        };
        for (int i = 0; i < kWarmUp; ++i)
            frame();
        OurTimes times{1e9, 1e9};
        for (int round = 0; round < kRounds; ++round)
        {
            passTime = frameTime = {};
            for (int i = 0; i < kPassesPerRound; ++i)
                frame();
            times.pass = std::min(times.pass, Milliseconds(passTime) / kPassesPerRound);
            times.frame = std::min(times.frame, Milliseconds(frameTime) / kPassesPerRound);
        }
        contacts = PreviousContacts.size();

        for (GameObject* object : objects)
            delete object;
        ClearColliders();
        return times;
    }

#ifdef DORVEL_WITH_BOX2D
    struct Solver
    {
        int velocityIterations, positionIterations;
        bool continuous, sleeping;
    };
    // The work of our pass: one push and one impulse per touching pair, nothing between frames.
    constexpr Solver kSameWork{1, 1, false, false};
    constexpr Solver kDefaultSolver{8, 3, true, true};

    double RunBox2D(const std::vector<ShapeSpec>& scene, const Solver& solver, int32& contacts)
    {
        b2World world(b2Vec2(0.0f, 0.0f));
        world.SetContinuousPhysics(solver.continuous);
        world.SetAllowSleeping(solver.sleeping);
        for (const ShapeSpec& s : scene)
        {
            b2BodyDef def;
            def.type = s.dynamic ? b2_dynamicBody : b2_staticBody;
            def.position.Set(s.x, s.y);
            def.angle = s.angle;
            def.fixedRotation = true;   // our bodies do not turn either
            def.linearVelocity.Set(s.vx, s.vy);
            b2Body* body = world.CreateBody(&def);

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
        for (int i = 0; i < kWarmUp; ++i)
            world.Step(kStep, solver.velocityIterations, solver.positionIterations);
        double perStep = 1e9;
        for (int round = 0; round < kRounds; ++round)
        {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kPassesPerRound; ++i)
                world.Step(kStep, solver.velocityIterations, solver.positionIterations);
            perStep = std::min(perStep, Milliseconds(std::chrono::steady_clock::now() - start) / kPassesPerRound);
        }
        contacts = world.GetContactCount();
        return perStep;
    }
#endif
}

int main(int argc, char** argv)
{
    // Sizes may be given on the command line (for a profiler run of one size).
    std::vector<int> sizes = {250, 1000, 4000, 16000};
    if (argc > 1)
    {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(std::atoi(argv[i]));
    }
    std::printf("collision pass, %d groups, one collider in %d moving; per size %d warm-up passes, then the\n"
                "fastest of %d rounds of %d\n",
                kGroups, kMovingEvery, kWarmUp, kRounds, kPassesPerRound);
    std::printf("ours: the collision pass alone, and the frame (rigid-body steps plus the pass) that Box2D's\n"
                "step corresponds to; Box2D at the same work (1 velocity and 1 position iteration, no\n"
                "continuous collision, no sleeping) and with its default solver; ratio = our frame / Box2D\n"
                "at the same work; growth per 4 times the colliders beside n log n's\n");
    std::printf("%9s %10s %10s %7s %7s %11s %7s %11s %7s\n", "colliders", "pass ms", "frame ms", "growth",
                "nlogn", "Box2D ms", "ratio", "default ms", "ratio");
    double previousOurs = 0.0;
    int previousCount = 0;
    bool ratiosMet = true, growthMet = true;
    int ratiosMeasured = 0;
    for (int count : sizes)
    {
        const std::vector<ShapeSpec> scene = MakeScene(count);
        std::size_t ourContacts = 0;
        const OurTimes times = RunOurs(scene, ourContacts);
        const double ours = times.frame;
        double box2d = 0.0, box2dDefault = 0.0;
        int32 boxContacts = 0;
#ifdef DORVEL_WITH_BOX2D
        box2d = RunBox2D(scene, kSameWork, boxContacts);
        int32 defaultContacts = 0;
        box2dDefault = RunBox2D(scene, kDefaultSolver, defaultContacts);
#endif
        const double growth = previousOurs > 0.0 ? ours / previousOurs : 0.0;
        const double nLogN = previousCount > 0
                                 ? (count * std::log(static_cast<double>(count))) /
                                       (previousCount * std::log(static_cast<double>(previousCount)))
                                 : 0.0;
        const double ratio = box2d > 0.0 ? ours / box2d : 0.0;
        std::printf("%9d %10.4f %10.4f %7.2f %7.2f %11.4f %7.3f %11.4f %7.3f\n", count, times.pass, ours, growth,
                    nLogN, box2d, ratio, box2dDefault, box2dDefault > 0.0 ? ours / box2dDefault : 0.0);
        std::printf("          (touching pairs: ours %zu, Box2D contacts incl. AABB-only %d)\n", ourContacts,
                    static_cast<int>(boxContacts));
        if (count == 1000 || count == 4000)
        {
            ++ratiosMeasured;
            if (!(ratio > 0.0 && ratio <= 0.5))
                ratiosMet = false;
        }
        if (previousOurs > 0.0 && growth > nLogN)
            growthMet = false;
        previousOurs = ours;
        previousCount = count;
    }
    std::printf("goal: ratio <= 0.5 at 1000 and 4000 colliders: %s\n",
                ratiosMeasured == 0 ? "not measured" : ratiosMet ? "met" : "NOT met");
    std::printf("goal: growth no faster than n log n: %s\n", growthMet ? "met" : "NOT met");
    return 0;
}
