// A layer deleted in the editor hands its drawables to "Default"; a particle system among
// them gives its live particles back to its pool first.
#include "SpriteSceneFixture.h"

#include "graphics/ParticleSystem.h"

using LayerParticlesTest = SpriteSceneFixture;

TEST_F(LayerParticlesTest, MovingToDefaultReturnsLiveParticlesToThePool)
{
    GraphicSys::AddRenderLayer("Sparks", "", 2.0f, 0.0f, false, true, false, false, false, Color());
    GraphicSys::FindRenderLayer("Sparks")->InitGL();
    GameObject* object = AddObject("Emitter", {0, 0}, {1, 1});
    ParticleSystem* system = AddDrawable<ParticleSystem>(object);
    system->mTextureName = AddImage("White.png", {{{255, 255, 255, 255}}});
    system->mActive = false;
    system->Init();
    system->SetRenderLayer("Sparks");
    system->SpawnParticle();
    system->SpawnParticle();
    ASSERT_EQ(system->LiveCount(), 2u);
    const size_t pool = system->LiveCount() + system->FreeCount();

    RenderLayer* sparks = GraphicSys::FindRenderLayer("Sparks");
    sparks->MoveDrawablesToDefault();
    EXPECT_EQ(system->LiveCount(), 0u);
    EXPECT_EQ(system->FreeCount(), pool);
    EXPECT_EQ(system->GetRenderLayer(), "Default");
    const auto& moved = GraphicSys::FindRenderLayer("Default")->GetDrawables();
    EXPECT_NE(std::find(moved.begin(), moved.end(), system), moved.end());
    // The editor deletes the layer next; the system stays drawable in "Default".
    sparks->ClearDrawables();
    std::erase(GraphicSys::mRenderLayers, sparks);
    delete sparks;
    Render();
    EXPECT_EQ(mLog.Count("ERROR"), 0);
}
