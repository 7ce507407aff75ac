// The collision pass (with the rigid-body steps of the same frame) over 250, 1,000 and
// 4,000 colliders in four groups, and beside it Box2D stepping the same shapes with the
// same group filtering. Prints the time per pass, how it grows, and the ratio to Box2D.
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

    // Scattered over the level's draw limits at a fixed density (about a quarter of the
    // area covered), half of them moving slowly.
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
            s.dynamic = (i % 2) == 0;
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
    double RunBox2D(const std::vector<ShapeSpec>& scene, int32& contacts)
    {
        b2World world(b2Vec2(0.0f, 0.0f));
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
            world.Step(kStep, 8, 3);
        double perStep = 1e9;
        for (int round = 0; round < kRounds; ++round)
        {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kPassesPerRound; ++i)
                world.Step(kStep, 8, 3);
            perStep = std::min(perStep, Milliseconds(std::chrono::steady_clock::now() - start) / kPassesPerRound);
        }
        contacts = world.GetContactCount();
        return perStep;
    }
#endif
}

int main()
{
    // The benchmark's own figures only; the engine's log lines would drown them.
    Log::SetSink([](const std::string&) {});
    std::printf("collision pass, %d groups; per size %d warm-up passes, then the fastest of %d rounds of %d\n",
                kGroups, kWarmUp, kRounds, kPassesPerRound);
    std::printf("ours: the collision pass alone, and the frame (rigid-body steps plus the pass) that\n"
                "Box2D's step corresponds to; ratio = our frame / Box2D step\n");
    std::printf("%9s %13s %13s %8s %14s %8s %7s\n", "colliders", "pass ms", "frame ms", "growth", "Box2D ms",
                "growth", "ratio");
    double previousOurs = 0.0, previousBox2D = 0.0;
    for (int count : {250, 1000, 4000})
    {
        const std::vector<ShapeSpec> scene = MakeScene(count);
        std::size_t ourContacts = 0;
        const OurTimes times = RunOurs(scene, ourContacts);
        const double ours = times.frame;
        double box2d = 0.0;
#ifdef DORVEL_WITH_BOX2D
        int32 boxContacts = 0;
        box2d = RunBox2D(scene, boxContacts);
#endif
        const double oursGrowth = previousOurs > 0.0 ? ours / previousOurs : 0.0;
        const double box2dGrowth = previousBox2D > 0.0 ? box2d / previousBox2D : 0.0;
        std::printf("%9d %13.4f %13.4f %8.2f %14.4f %8.2f %7.3f\n", count, times.pass, ours, oursGrowth, box2d,
                    box2dGrowth, box2d > 0.0 ? ours / box2d : 0.0);
        std::printf("         (touching pairs: ours %zu", ourContacts);
#ifdef DORVEL_WITH_BOX2D
        std::printf(", Box2D contacts incl. AABB-only %d", boxContacts);
#endif
        std::printf(")\n");
        previousOurs = ours;
        previousBox2D = box2d;
    }
    std::printf("goal: ours at most half of Box2D's time at 1000 colliders (ratio <= 0.5)\n");
    return 0;
}
