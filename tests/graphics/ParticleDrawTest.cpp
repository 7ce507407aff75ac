// Particles on screen: emitted where their object is, ageing and fading out.
#include "SpriteSceneFixture.h"

#include "core/Random.h"
#include "graphics/ParticleSystem.h"

#include <functional>

// Spawns particles by hand in a real scene, renders it and reads back the pixel at a scene
// position. AddSystem gives the ranges it sets equal ends, so random draws from them give fixed
// values, and it switches emission off so that particles come from SpawnParticle. A test then sets
// DeltaTime, calls Update to age the particles and Render to draw them, in that order, because a
// pixel shows the state at the last Render.
class ParticleDrawTest : public SpriteSceneFixture
{
protected:
    // A system of still, red particles that fade out over one second; configure runs
    // before Init.
    ParticleSystem* AddSystem(const glm::vec2& position, const std::function<void(ParticleSystem&)>& configure = {})
    {
        const std::string white = AddImage("White.png", {{{255, 255, 255, 255}}});
        GameObject* object = AddObject("Sparks", position, {1, 1});
        ParticleSystem* system = AddDrawable<ParticleSystem>(object);
        system->mTextureName = white;
        system->mInitSpeedRange = {0, 0};
        system->mLifeTimeRange = {1, 1};
        system->mInitScaleRange[0] = system->mInitScaleRange[1] = {0.5f, 0.5f};
        system->mFinalScaleRange[0] = system->mFinalScaleRange[1] = {0.5f, 0.5f};
        system->mInitColorRange[0] = system->mInitColorRange[1] = Color(1, 0, 0, 1);
        system->mFinalColorRange[0] = system->mFinalColorRange[1] = Color(1, 0, 0, 0);
        system->mActive = false;
        if (configure)
            configure(*system);
        system->Init();
        return system;
    }
};

TEST_F(ParticleDrawTest, ParticlesAppearAgeAndFadeOut)
{
    Random::Seed(3);
    ParticleSystem* system = AddSystem({1.0f, 0.5f});
    Render();
    EXPECT_TRUE(NearColor(PixelAt(1.0f, 0.5f), 0, 0, 0));

    system->SpawnParticle();
    Render();
    EXPECT_TRUE(NearColor(PixelAt(1.0f, 0.5f), 255, 0, 0));
    EXPECT_TRUE(NearColor(PixelAt(0.0f, 0.0f), 0, 0, 0));

    // Half of the one-second lifetime: alpha falls from 1 to 0.5, so red over black gives about
    // 255 * 0.5 = 128.
    DeltaTime = 0.5f;
    system->Update();
    Render();
    EXPECT_TRUE(NearColor(PixelAt(1.0f, 0.5f), 128, 0, 0));

    // The first call brings the age to 1.0, equal to the lifetime and still alive; the second
    // takes it past the end.
    system->Update();
    system->Update();
    EXPECT_EQ(system->LiveCount(), 0u);
    Render();
    EXPECT_TRUE(NearColor(PixelAt(1.0f, 0.5f), 0, 0, 0));
}

TEST_F(ParticleDrawTest, MovingParticlesLeaveTheirEmitterInWorldSpace)
{
    Random::Seed(3);
    ParticleSystem* system = AddSystem({-1.0f, 0.0f});
    // Ranges are read at each spawn, so changing them after Init still counts.
    system->mInitSpeedRange = {2, 2};
    system->mFinalSpeedRange = {2, 2};
    system->mAngleRange = {0, 0};
    system->SpawnParticle();
    // Moving the emitter afterwards does not carry the particle along.
    system->mOwnerObj->GetComponent<Transform2D>()->mLocalTransform.mPosition = {1.5f, -0.5f, 0.0f};
    system->mOwnerObj->GetComponent<Transform2D>()->UpdateWorldTransform();
    // At 2 units per second, half a second moves the particle from x = -1 to x = 0.
    DeltaTime = 0.5f;
    system->Update();
    Render();
    EXPECT_TRUE(NearColor(PixelAt(0.0f, 0.0f), 128, 0, 0));
    EXPECT_TRUE(NearColor(PixelAt(-1.0f, 0.0f), 0, 0, 0));
}

TEST_F(ParticleDrawTest, AdditiveParticlesAddUp)
{
    Random::Seed(3);
    ParticleSystem* system = AddSystem({0.0f, 0.0f},
                                       [](ParticleSystem& s)
                                       {
                                           s.mColorMod = 0;
                                           s.mInitColorRange[0] = s.mInitColorRange[1] = Color(0.25f, 0.25f, 0.25f, 1);
                                       });
    system->SpawnParticle();
    system->SpawnParticle();
    // Two layers of 0.25 add up to 0.5, or 128; ordinary blending at alpha 1 would leave 64.
    Render();
    EXPECT_TRUE(NearColor(PixelAt(0.0f, 0.0f), 128, 128, 128));
}
