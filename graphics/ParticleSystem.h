#pragma once
// Emits and draws sprite particles (smoke, sparks, fire, wood chips, confetti) from a fixed
// pool owned by the system. Particles are never allocated after Init: they move between the
// free list (taken from the front, returned at the back) and the live list (oldest first),
// both holding pointers into the pool.
//
// Every particle is born with values drawn from the system's ranges (a range is a pair
// first, second; a draw is first + (second - first) * Random::Unit(), and second may be the
// smaller) and then moves in world space, independent of its emitter, while its speed,
// scale, spin and colour change linearly from birth to death.
//
// A limited system (mInfinite clear) emits at most mRemaining more particles; Burst sets
// mRemaining to totalCount and spawns them all at once.
#include "core/Component.h"
#include "graphics/BlendState.h"
#include "graphics/Color.h"
#include "graphics/IDrawable.h"
#include "graphics/Particle.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class Transform2D;
struct SpriteRect;

class ParticleSystem : public Component, public IDrawable
{
    DORVEL_COMPONENT(ParticleSystem)

    ParticleSystem() = default;
    // Empties both lists, leaves the layer and frees the pool.
    ~ParticleSystem() override;
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    // Builds the pool, picks the blend mode, shows the sprite and enters the layer.
    void Init() override;
    // Steps the live particles, then emits at the drawn period.
    void Update() override;
    // Edits the system directly, without undo records: emission, depth, sprite, layer, pool
    // size (which empties the pool) and the ranges in collapsible sections.
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Draws every live particle, oldest first, in world space; never culled.
    void Draw() override;
    float GetZ() const override { return mZ; }
    void SetZ(float z) override;
    std::string& GetRenderLayer() override { return mRenderLayer; }
    void SetRenderLayer(const std::string& name) override;

    // Spawns one particle now (a limited system counts it against mRemaining).
    void SpawnParticle();
    // mRemaining = totalCount, then spawns totalCount particles (fewer when the pool runs
    // out); ignores mActive and the NoParticles setting.
    void Burst();
    // Shows the registered rectangle of that name on every particle.
    void SetSprite(const std::string& name);
    // Multiplies the speed ranges at birth by a and at death by b, and the speed at death
    // of every live particle by b.
    void ScaleSpeedRanges(float a, float b);
    // Returns every live particle to the free list.
    void ClearParticles();
    // Resizes the pool to mAmountOfParticles with every particle free (a count above
    // MaxPoolSize is logged and lowered to it).
    void RebuildPool();

    static constexpr int32_t MaxPoolSize = 100000;

    size_t LiveCount() const { return mLive.size(); }
    size_t FreeCount() const { return mFree.size(); }
    const std::vector<Particle*>& LiveParticles() const { return mLive; }

    // Emission switch: the system's own flag, apart from the component's.
    bool mActive = true;
    std::string mRenderLayer = "Default";
    Transform2D* mTransform = nullptr;
    BlendState mBlendState;
    glm::ivec4 mRect{0};
    glm::mat4 mUVMatrix{1.0f};
    glm::vec2 mPeriodRange{0.1f, 0.1f};
    glm::vec2 mLifeTimeRange{0.4f, 0.6f};
    glm::vec2 mRotationSpeedRange{0.0f, 0.1f};   // edited and stored only
    glm::vec2 mAngleRange{0.0f, 1.0f};           // radians, added to the owner's orientation
    glm::vec2 mInitSpeedRange{6.0f, 9.0f};
    glm::vec2 mFinalSpeedRange{0.0f, 0.0f};
    glm::vec2 mAngleChangeDirection{0.0f, 0.0f}; // stored only
    glm::vec2 mInitialVelocityChangeDirection{0.0f, 0.0f};   // spin at birth
    glm::vec2 mFinalVelocityChangeDirection{0.0f, 0.0f};     // spin at death
    glm::vec2 mInitDirChange{0.0f, 0.0f};        // turning rate at birth
    glm::vec2 mFinalDirChange{0.0f, 0.0f};       // turning rate at death
    std::string mTextureName = "Assets\\Sprites\\WhiteRect.png";
    glm::vec2 mInitScaleRange[2] = {glm::vec2(1.0f), glm::vec2(1.0f)};
    glm::vec2 mFinalScaleRange[2] = {glm::vec2(1.0f), glm::vec2(1.0f)};
    bool mKeepAspectRatio = false;
    Color mInitColorRange[2];
    Color mFinalColorRange[2];
    int32_t mColorMod = 1;         // 0 additive, 1 alpha blending
    double mTimer = 0.0;           // the next emission comes once this is below 0
    int32_t mAmountOfParticles = 30;
    float mZ = 0.0f;
    int32_t mRemaining = 0;
    int32_t totalCount = 0;
    bool mInfinite = true;
    int32_t mSpawn = 0;            // 0 point, 1 line, 2 rectangle
    float mPositionSpawnX = 0.0f;
    float mPositionSpawnY = 0.0f;

private:
    std::vector<Particle*> mLive;
    std::deque<Particle*> mFree;
    std::vector<Particle> mPool;

    void ApplyColorMod();
    void ShowSpriteCombo();
    void ShowColorFields();
    void StepParticles();
    void Emit();
    glm::vec2 SpawnPosition(const glm::vec2& origin) const;
};
