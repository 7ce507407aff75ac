// The particle system's pool, emission and particle steps, without GL.
#include "core/EngineGlobals.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/Settings.h"
#include "graphics/GraphicSys.h"
#include "graphics/ParticleSystem.h"
#include "graphics/RenderLayer.h"
#include "graphics/Texture.h"
#include "graphics/TextureResource.h"

#include "support/PanelFrames.h"
#include "RenderFixture.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

// Checks the particle pool through its counters and the fields of live particles, without drawing.
// SetUp registers the render layer and the texture that a system looks up, so both must exist
// before Make runs. Make attaches a system to the one shared object, lets the test change its
// fields and then calls Init, which fills the pool. After that Update, SpawnParticle and Burst
// turn free particles into live ones, and LiveCount and FreeCount show the result. A fixed seed
// and a fixed DeltaTime keep runs repeatable.
class ParticlePoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Random::Seed(7);
        GraphicSys::AddRenderLayer("Default", "", 0, 0, false, true, false, false, false, Color());
        // The built-in rectangle, registered as the level load does (without GL here).
        Texture* texture = new Texture();
        texture->mWidth = 64;
        texture->mHeight = 64;
        GraphicSys::mTextures[WhiteRect] = new TextureResource(WhiteRect, texture);
        mObject = Manager::CreateObject("Emitter", nullptr);
        mTransform = mObject->GetOrAddComponent<Transform2D>();
        DeltaTime = 1.0f / 60.0f;
        Settings::Instance()->NoParticles = false;
    }

    void TearDown() override
    {
        // The object goes before the layers, because its particle system is still listed in one
        // and takes itself out when deleted. DeltaTime and NoParticles are shared by the whole
        // test program, so they are put back for the tests that follow.
        delete mObject;
        GraphicSys::UnloadTexture(WhiteRect);
        GraphicSys::DeleteRenderLayers();
        DeltaTime = 0.0f;
        Settings::Instance()->NoParticles = false;
    }

    // A system of the given pool size, configured before Init by the caller's function.
    ParticleSystem* Make(int pool, const std::function<void(ParticleSystem&)>& configure = {})
    {
        ParticleSystem* system = static_cast<ParticleSystem*>(mObject->AttachComponent(new ParticleSystem()));
        // Set before configure, so a test may still override it, and before Init, which creates
        // the free particles from it. A second call does not replace the first system; tests that
        // need a new one remove the old one first.
        system->mAmountOfParticles = pool;
        if (configure)
            configure(*system);
        system->Init();
        return system;
    }

    static constexpr const char* WhiteRect = "Assets\\Sprites\\WhiteRect.png";
    GameObject* mObject = nullptr;
    Transform2D* mTransform = nullptr;
    // Captures from the fixture's construction to its destruction, so lines logged during SetUp
    // and Init are counted too.
    LogCapture mLog;
};

TEST_F(ParticlePoolTest, TheDefaultTextureIsTheBuiltInRectangle)
{
    ParticleSystem* system = Make(30);
    EXPECT_EQ(mLog.Count("temp_sprite == nullptr"), 0);
    EXPECT_EQ(system->mTexture, GraphicSys::mTextures[WhiteRect]);
    // Data written with forward slashes finds the same rectangle.
    system->SetSprite("Assets/Sprites/WhiteRect.png");
    EXPECT_EQ(mLog.Count("temp_sprite == nullptr"), 0);
    system->SetSprite("Nope");
    EXPECT_EQ(mLog.Count("ERROR: in file ParticleSystem in function SetSprite: temp_sprite == nullptr "), 1);
}

TEST_F(ParticlePoolTest, EmitsFromTheSecondUpdateAtTheDrawnPeriod)
{
    // A lifetime of ten seconds outlasts the sixty updates, so no particle dies and the live count
    // equals the number emitted.
    ParticleSystem* system = Make(100, [](ParticleSystem& s) { s.mLifeTimeRange = {10, 10}; });
    // The first update emits nothing even though the system is on; particles start with the
    // second.
    system->Update();
    EXPECT_EQ(system->LiveCount(), 0u);
    system->Update();
    EXPECT_EQ(system->LiveCount(), 1u);
    for (int i = 0; i < 58; ++i)
        system->Update();
    // One particle about every sixth frame of a second at 60 frames per second.
    EXPECT_GE(system->LiveCount(), 9u);
    EXPECT_LE(system->LiveCount(), 11u);
}

TEST_F(ParticlePoolTest, ShortPeriodsEmitManyPerFrameUpToThePool)
{
    ParticleSystem* system = Make(100, [](ParticleSystem& s) { s.mPeriodRange = {0.001f, 0.001f}; });
    system->Update();
    system->Update();
    EXPECT_EQ(system->LiveCount(), 16u);   // the whole part of (1/60) / 0.001
    ParticleSystem* small = nullptr;
    mObject->RemoveComponent<ParticleSystem>();
    // One frame has room for about 1666 periods of this length, far more than the pool of 20, so
    // emission has to end when no free particle is left.
    small = Make(20, [](ParticleSystem& s) { s.mPeriodRange = {0.00001f, 0.00001f}; });
    small->Update();
    small->Update();
    EXPECT_EQ(small->LiveCount(), 20u);
    EXPECT_EQ(small->FreeCount(), 0u);
}

TEST_F(ParticlePoolTest, ABurstSpawnsItsWholeCount)
{
    // One row of the burst table: the system's settings, its pool size and the live count expected
    // after a single Burst.
    struct Case
    {
        bool infinite;
        bool active;
        int total;
        int pool;
        size_t live;
    };
    // The expected count is the smaller of total and pool: 10 of 30 gives 10, 40 of 30 gives 30
    // and 0 gives none. Neither infinite nor active changes it.
    const Case cases[] = {
        {false, false, 10, 30, 10},
        {false, true, 10, 30, 10},
        {true, true, 10, 30, 10},
        {true, false, 40, 30, 30},
        {true, true, 0, 30, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "infinite " << c.infinite << ", total " << c.total);
        // Each row needs a fresh system on the shared object. On the first pass there is none yet,
        // so the call must accept an object without one.
        mObject->RemoveComponent<ParticleSystem>();
        ParticleSystem* system = Make(c.pool,
                                      [&](ParticleSystem& s)
                                      {
                                          s.mInfinite = c.infinite;
                                          s.mActive = c.active;
                                          s.totalCount = c.total;
                                      });
        system->Burst();
        EXPECT_EQ(system->LiveCount(), c.live);
        if (!c.infinite)
        {
            // The burst uses up a limited system's whole count, which leaves nothing for later
            // updates to emit.
            EXPECT_EQ(system->mRemaining, 0);
        }
    }
}

TEST_F(ParticlePoolTest, ALimitedSystemStopsEmittingWhenItsCountIsSpent)
{
    ParticleSystem* system = Make(30,
                                  [](ParticleSystem& s)
                                  {
                                      s.mInfinite = false;
                                      s.mLifeTimeRange = {10, 10};
                                      s.mPeriodRange = {0.001f, 0.001f};
                                  });
    // The period alone would allow 16 particles in a frame and the pool holds 30, so the remaining
    // count of 5 is what stops emission.
    system->mRemaining = 5;
    for (int i = 0; i < 10; ++i)
        system->Update();
    EXPECT_EQ(system->LiveCount(), 5u);
    EXPECT_EQ(system->mRemaining, 0);
}

TEST_F(ParticlePoolTest, AFullPoolSpawnsNothingAndAnUnlimitedSystemStaysOn)
{
    ParticleSystem* system = Make(30, [](ParticleSystem& s) { s.mLifeTimeRange = {10, 10}; });
    for (int i = 0; i < 30; ++i)
        system->SpawnParticle();
    // One more than the pool holds: the call is ignored, no live particle is replaced, and running
    // out of free particles must not switch an unlimited system off.
    system->SpawnParticle();
    EXPECT_EQ(system->LiveCount(), 30u);
    EXPECT_TRUE(system->mActive);
}

TEST_F(ParticlePoolTest, NoParticlesStopsEmissionButNotBursts)
{
    ParticleSystem* system = Make(30,
                                  [](ParticleSystem& s)
                                  {
                                      s.mLifeTimeRange = {10, 10};
                                      s.totalCount = 3;
                                  });
    // Switched on after Init, so the test also shows that the setting is looked at during Update
    // and not just once at the start.
    Settings::Instance()->NoParticles = true;
    for (int i = 0; i < 20; ++i)
        system->Update();
    EXPECT_EQ(system->LiveCount(), 0u);
    system->Burst();
    system->SpawnParticle();
    // Three from the burst and one spawned by hand; the twenty updates added none.
    EXPECT_EQ(system->LiveCount(), 4u);
}

TEST_F(ParticlePoolTest, KeepingTheAspectRatioDerivesTheFinalHeight)
{
    ParticleSystem* system = Make(30,
                                  [](ParticleSystem& s)
                                  {
                                      s.mKeepAspectRatio = true;
                                      // The birth size of 2 by 1 has a ratio of 2, so a final
                                      // width of 4 gives a height of 4 / 2 = 2 and the 9 given
                                      // below is ignored.
                                      s.mInitScaleRange[0] = s.mInitScaleRange[1] = {2, 1};
                                      s.mFinalScaleRange[0] = s.mFinalScaleRange[1] = {4, 9};
                                  });
    system->SpawnParticle();
    EXPECT_FLOAT_EQ(system->LiveParticles()[0]->mScaleAtDeath.y, 2.0f);
}

TEST_F(ParticlePoolTest, TheAngleIsAddedToTheObjectsOrientationAndThePositionToItsPlace)
{
    mTransform->mLocalTransform.mPosition = {3, 4, 0};
    // A quarter turn plus a particle angle of 0 gives the direction (cos 90, sin 90) in degrees,
    // which is (0, 1).
    mTransform->mLocalTransform.mOrientation = glm::half_pi<float>();
    mTransform->UpdateWorldTransform();
    ParticleSystem* system = Make(30, [](ParticleSystem& s) { s.mAngleRange = {0, 0}; });
    system->SpawnParticle();
    const Particle& particle = *system->LiveParticles()[0];
    EXPECT_NEAR(particle.mDirection.x, 0.0f, 1e-6f);
    EXPECT_NEAR(particle.mDirection.y, 1.0f, 1e-6f);
    EXPECT_EQ(particle.mPosition, glm::vec2(3, 4));
}

TEST_F(ParticlePoolTest, SpawnShapesPlaceParticlesAlongTheCorner)
{
    mTransform->mLocalTransform.mPosition = {1, 1, 0};
    mTransform->UpdateWorldTransform();
    // Both shapes must stay inside the 4 by 2 rectangle that starts at the emitter. Shape 1 must
    // also lie on its diagonal, where y is half of x: an offset of x = 3 has y = 1.5.
    for (int shape : {1, 2})
    {
        mObject->RemoveComponent<ParticleSystem>();
        ParticleSystem* system = Make(50,
                                      [&](ParticleSystem& s)
                                      {
                                          s.mSpawn = shape;
                                          s.mPositionSpawnX = 4;
                                          s.mPositionSpawnY = 2;
                                      });
        for (int i = 0; i < 50; ++i)
            system->SpawnParticle();
        for (const Particle* particle : system->LiveParticles())
        {
            // Particle positions are in world space, so the emitter's place at (1, 1) is taken off
            // before comparing.
            const glm::vec2 offset = particle->mPosition - glm::vec2(1, 1);
            EXPECT_TRUE(offset.x >= 0 && offset.x <= 4 && offset.y >= 0 && offset.y <= 2);
            if (shape == 1)
            {
                EXPECT_NEAR(offset.y, offset.x / 2, 1e-5f);
            }
        }
    }
}

TEST_F(ParticlePoolTest, AParticleLivesThroughItsLifetimeAndFades)
{
    ParticleSystem* system = Make(30,
                                  [](ParticleSystem& s)
                                  {
                                      s.mLifeTimeRange = {0.5f, 0.5f};
                                      s.mInitColorRange[0] = s.mInitColorRange[1] = Color(1, 1, 1, 1);
                                      s.mFinalColorRange[0] = s.mFinalColorRange[1] = Color(1, 0, 0, 0);
                                      s.mInitSpeedRange = {2, 2};
                                      s.mFinalSpeedRange = {2, 2};
                                      s.mAngleRange = {0, 0};
                                      s.mActive = false;
                                  });
    system->SpawnParticle();
    // The reference is followed through the updates while the particle is live. After the last
    // update it is back in the pool, so only the counters are read there.
    const Particle& particle = *system->LiveParticles()[0];
    DeltaTime = 0.25f;
    // A quarter of a second is half the lifetime, so alpha is halfway from 1 to 0, and a speed of
    // 2 has moved the particle by 2 * 0.25 = 0.5.
    system->Update();
    EXPECT_NEAR(particle.CurrentColor().a, 0.5f, 1e-6f);
    EXPECT_NEAR(particle.mPosition.x, 0.5f, 1e-6f);
    system->Update();   // age equals the lifetime: still alive
    EXPECT_EQ(system->LiveCount(), 1u);
    EXPECT_NEAR(particle.CurrentColor().g, 0.0f, 1e-6f);
    // The age is now 0.75, past the lifetime of 0.5, so the particle returns to the free ones and
    // the pool is whole again.
    system->Update();
    EXPECT_EQ(system->LiveCount(), 0u);
    EXPECT_EQ(system->FreeCount(), 30u);
}

TEST_F(ParticlePoolTest, OneDrawColoursAllChannels)
{
    ParticleSystem* system = Make(30,
                                  [](ParticleSystem& s)
                                  {
                                      // One random factor must serve all four channels. A factor
                                      // of 0.4 gives (0.4, 0.2, 0.1, 0.4); separate draws would
                                      // break the fixed ratios to red and produce hues outside the
                                      // line between the two colours.
                                      s.mInitColorRange[0] = Color(0, 0, 0, 0);
                                      s.mInitColorRange[1] = Color(1, 0.5f, 0.25f, 1);
                                  });
    for (int i = 0; i < 10; ++i)
        system->SpawnParticle();
    for (const Particle* particle : system->LiveParticles())
    {
        const Color& c = particle->mColorAtBirth;
        EXPECT_NEAR(c.g, c.r * 0.5f, 1e-6f);
        EXPECT_NEAR(c.b, c.r * 0.25f, 1e-6f);
        EXPECT_NEAR(c.a, c.r, 1e-6f);
    }
}

TEST_F(ParticlePoolTest, AnEmptyPoolEmitsNothing)
{
    // With no particles to hand out, both the updates and the burst must end without spawning.
    ParticleSystem* system = Make(0);
    for (int i = 0; i < 5; ++i)
        system->Update();
    system->Burst();
    EXPECT_EQ(system->LiveCount(), 0u);
    ParticleSystem* negative = nullptr;
    mObject->RemoveComponent<ParticleSystem>();
    // A negative count gives an empty pool, the same as zero.
    negative = Make(-4);
    EXPECT_EQ(negative->FreeCount(), 0u);
    mObject->RemoveComponent<ParticleSystem>();
    // A damaged count is logged and held to the largest pool instead of ending the program.
    ParticleSystem* huge = Make(2000000000);
    EXPECT_EQ(mLog.Count("ERROR: in file ParticleSystem in function Init: mAmountOfParticles 2000000000"), 1);
    EXPECT_EQ(huge->FreeCount(), size_t(ParticleSystem::MaxPoolSize));
}

TEST_F(ParticlePoolTest, ClearAndScaleAffectLiveParticles)
{
    ParticleSystem* system = Make(30, [](ParticleSystem& s) { s.mFinalSpeedRange = {1, 1}; });
    system->SpawnParticle();
    system->SpawnParticle();
    system->ScaleSpeedRanges(2, 3);
    // Scaling reaches particles already in flight as well as the ranges for later spawns: the
    // death speed drawn as 1 is now 3.
    EXPECT_FLOAT_EQ(system->LiveParticles()[0]->mSpeedAtDeath, 3.0f);
    EXPECT_EQ(system->mInitSpeedRange, glm::vec2(12, 18));
    system->ClearParticles();
    EXPECT_EQ(system->LiveCount(), 0u);
    // Cleared particles are returned and not lost: 28 were free and the 2 live ones come back.
    EXPECT_EQ(system->FreeCount(), 30u);
}

TEST_F(ParticlePoolTest, ASystemInitialisedTwiceIsListedOnceAndLeavesWhenDeleted)
{
    // A component made by another's Init (GetOrAddComponent) is initialised again when the
    // object's load initialises all its components.
    ParticleSystem* system = Make(4);
    // A second entry in the layer would draw the system twice a frame, and removing just one of
    // them would leave a pointer to a deleted component.
    system->Init();
    // A reference to the layer's own list, so the check after the removal sees the change without
    // another lookup.
    const auto& drawables = GraphicSys::FindRenderLayer("Default")->GetDrawables();
    EXPECT_EQ(std::count(drawables.begin(), drawables.end(), static_cast<IDrawable*>(system)), 1);
    mObject->RemoveComponent<ParticleSystem>();
    EXPECT_TRUE(drawables.empty());
}

TEST_F(ParticlePoolTest, JsonRoundTripsEveryKey)
{
    ParticleSystem* system = Make(12,
                                  [](ParticleSystem& s)
                                  {
                                      s.mZ = 3;
                                      s.mColorMod = 0;
                                      s.mPeriodRange = {0.2f, 0.3f};
                                      s.mInitScaleRange[1] = {2, 3};
                                      s.mFinalColorRange[1] = Color(0.5f, 0.25f, 0, 1);
                                      s.mInfinite = false;
                                      s.totalCount = 7;
                                      s.mSpawn = 2;
                                      s.mPositionSpawnY = 1.5f;
                                      s.mFinalDirChange = {1, -1};
                                  });
    Json::Value map;
    system->ToJson(map);
    // The number of keys written; a key added to or dropped from ToJson has to be matched here.
    EXPECT_EQ(map["ParticleSystem"].size(), 27u);
    // This system has no owner object and Init is not called on it, so FromJson must manage with
    // the fields alone.
    ParticleSystem read;
    read.FromJson(map["ParticleSystem"]);
    EXPECT_EQ(read.mZ, 3.0f);
    EXPECT_EQ(read.mColorMod, 0);
    EXPECT_EQ(read.mAmountOfParticles, 12);
    EXPECT_EQ(read.mPeriodRange, glm::vec2(0.2f, 0.3f));
    EXPECT_EQ(read.mInitScaleRange[1], glm::vec2(2, 3));
    EXPECT_EQ(read.mFinalColorRange[1], Color(0.5f, 0.25f, 0, 1));
    EXPECT_FALSE(read.mInfinite);
    EXPECT_EQ(read.totalCount, 7);
    EXPECT_EQ(read.mSpawn, 2);
    EXPECT_EQ(read.mPositionSpawnY, 1.5f);
    EXPECT_EQ(read.mFinalDirChange, glm::vec2(1, -1));
    // Not set in the configuration above, so this is the default name carried through the JSON.
    EXPECT_EQ(read.mTextureName, WhiteRect);
}

TEST_F(ParticlePoolTest, ThePanelsZeroAmountEmptiesThePool)
{
    PanelFrames frames;
    ParticleSystem* system = Make(30);
    system->SpawnParticle();
    const auto panel = [system] { system->OnEditor(); };
    // The seventh field: after "Active", "Layer (z)" with its two step buttons and the two
    // combos.
    frames.Draw(panel, 6);
    frames.Draw(panel);
    EXPECT_EQ(system->LiveCount(), 1u) << "showing the panel changes nothing";
    PanelFrames::Type("0");
    frames.Draw(panel);
    frames.Draw(panel);
    EXPECT_EQ(system->mAmountOfParticles, 0);
    // The new amount takes effect without another Init call from the test, and the particle that
    // was live is dropped along with the free ones.
    EXPECT_EQ(system->LiveCount() + system->FreeCount(), 0u);
    // Emission and bursts must still cope with a pool emptied while the system was in use.
    system->Update();
    system->Burst();
    EXPECT_EQ(system->LiveCount(), 0u);
}
