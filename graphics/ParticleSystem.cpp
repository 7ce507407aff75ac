/*
 * Runs a particle effect from its stored settings to the drawn quads. FromJson only fills fields;
 * Init turns them into a pool, a blend state, a sprite and a place in a render layer. Each Update
 * steps the live particles first, which returns the dead ones to mFree, and then emits, so a slot
 * freed in a frame can be used again in that frame. mLive and mFree hold bare pointers into mPool,
 * so the pool's storage may change only together with both lists, as RebuildPool does. Draw reads
 * the live list and changes no particle.
 */
#include "graphics/ParticleSystem.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "data/Settings.h"
#include "graphics/GraphicSys.h"
#include "graphics/AnimationFrame.h"
#include "graphics/Model.h"
#include "graphics/RenderLayer.h"
#include "graphics/SpriteRect.h"
#include "graphics/Shader.h"
#include "graphics/PanelCombos.h"
#include "graphics/SpriteComponent.h"
#include "graphics/Texture.h"
#include "graphics/TextureResource.h"

#include <glm/gtc/matrix_transform.hpp>
#include <imgui.h>

#include <algorithm>
#include <cmath>

DORVEL_REGISTER_COMPONENT(ParticleSystem, Component)

namespace
{
float Lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}

// Works in either direction: the range 6, 9 with a draw of 0.5 gives 7.5, and the range 9, 6 gives
// the same. Equal ends give a constant, but a random number is still used up.
float RandomIn(const glm::vec2& range)
{
    return range.x + (range.y - range.x) * Random::Unit();
}

// Element i of a JSON array, or a null value when there is none.
const Json::Value& Element(const Json::Value& array, Json::ArrayIndex i)
{
    // Static because the function returns a reference; a local value would be gone when the caller
    // reads it.
    static const Json::Value none;
    // The type is tested first because JsonCpp does not accept a numeric index on a string, a
    // number or an object.
    return array.isArray() && i < array.size() ? array[i] : none;
}

// Stores the range as a two-element array, first then second; ReadRange takes the elements back in
// the same order.
void WriteRange(const glm::vec2& range, Json::Value& slot)
{
    JsonWrite(range.x, slot[0]);
    JsonWrite(range.y, slot[1]);
}

void ReadRange(glm::vec2& range, const Json::Value& slot)
{
    JsonRead(range.x, Element(slot, 0));
    JsonRead(range.y, Element(slot, 1));
}

constexpr float DegreesPerRadian = 57.29578f;
constexpr float RadiansPerDegree = 0.017453292f;

// A range shown and edited in degrees, stored in radians.
void InputDegrees(const char* label, glm::vec2& range)
{
    float degrees[2] = {range.x * DegreesPerRadian, range.y * DegreesPerRadian};
    // The range is written back only after an edit, so rounding in the two conversions cannot make
    // the stored radians drift while the panel is merely open. The range 0, 1 shows as 0 and
    // 57.296, and typing 90 stores about 1.5708.
    if (ImGui::InputFloat2(label, degrees, "%.3f"))
        range = glm::vec2(degrees[0] * RadiansPerDegree, degrees[1] * RadiansPerDegree);
}

// Returns true only in a frame where the colour was edited, which lets a caller copy the new
// colour elsewhere just then.
bool InputColor(const char* label, Color& color)
{
    float values[4] = {color.r, color.g, color.b, color.a};
    if (!ImGui::ColorEdit4(label, values))
        return false;
    color = Color(values[0], values[1], values[2], values[3]);
    return true;
}

// A collapsible section whose fields have their own ids, so the same labels ("Initial ",
// "Start") can appear in several sections.
template <class F>
void Section(const char* title, F fields)
{
    if (!ImGui::CollapsingHeader(title))
        return;
    // ImGui derives a field's identity from its label and the id stack, so without this push two
    // open sections with a "Start" field would share one identity. The pop has to match it, so
    // fields must not leave the stack changed.
    ImGui::PushID(title);
    fields();
    ImGui::PopID();
}

// A system without a transform emits from the world origin, and WorldOrientation likewise gives it
// no rotation.
glm::vec2 WorldPosition(const Transform2D* transform)
{
    return transform == nullptr ? glm::vec2(0.0f) : glm::vec2(transform->mWorldTransform.mPosition);
}

float WorldOrientation(const Transform2D* transform)
{
    return transform == nullptr ? 0.0f : transform->mWorldTransform.mOrientation;
}
}

ParticleSystem::~ParticleSystem()
{
    mLive.clear();
    mFree.clear();
    UnregisterFromLayer();
}

void ParticleSystem::Init()
{
    // Without an owner mTransform stays as it is, which is null by default; the spawn code accepts
    // that.
    if (mOwnerObj != nullptr)
        mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    RebuildPool();
    mProgram = GraphicSys::MultiplyShader;
    ApplyColorMod();
    mMesh = GraphicSys::UnitQuad;
    // Repeats the lookup for the name already held, since loading sets only mTextureName and not
    // the texture, rectangle or UV matrix.
    SetSprite(mTextureName);
    // Leaving first keeps a system initialised twice (made by another component's Init,
    // then initialised with the rest of its object) in its layer once.
    ReenterLayer();
}

// Additive blending sums the particle and what lies behind it: 0.3 over 0.5 gives 0.8. Mode 1
// weighs them by the particle's alpha: 0.3 with alpha 0.25 over 0.5 gives 0.075 + 0.375 = 0.45.
// Other values leave mBlendState as it was.
void ParticleSystem::ApplyColorMod()
{
    if (mColorMod == 0)
        mBlendState = BlendState{GL_ONE, GL_ONE, GL_FUNC_ADD};
    else if (mColorMod == 1)
        mBlendState = BlendState{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_FUNC_ADD};
}

void ParticleSystem::RebuildPool()
{
    // Both lists are emptied before the pool is assigned, because the assignment overwrites the
    // particles and may move the storage their pointers refer to. Pointers taken earlier from
    // LiveParticles must not be used after this call.
    mLive.clear();
    mFree.clear();
    // A damaged count (millions of particles) would end the program when the pool cannot
    // be allocated; no effect of the game comes near the limit.
    if (mAmountOfParticles > MaxPoolSize)
    {
        Log::Error("ParticleSystem", "Init",
                   "mAmountOfParticles " + std::to_string(mAmountOfParticles) + " is more than " +
                       std::to_string(MaxPoolSize) + ", the pool holds " + std::to_string(MaxPoolSize));
        mAmountOfParticles = MaxPoolSize;
    }
    // A negative count gives an empty pool, from which nothing can be emitted.
    mPool.assign(static_cast<size_t>(std::max(mAmountOfParticles, 0)), Particle());
    for (Particle& particle : mPool)
        mFree.push_back(&particle);
}

void ParticleSystem::Update()
{
    StepParticles();
    Emit();
}

// Compacts mLive in place: survivors slide down over the gaps, so the list stays oldest first. The
// write index never passes the element being read, and the final resize only shrinks the list.
// With A, B, C live and B dying, C moves to index 1 and the size becomes 2.
void ParticleSystem::StepParticles()
{
    const float dt = DeltaTime;
    size_t kept = 0;
    for (Particle* particle : mLive)
    {
        // A particle whose flag was cleared elsewhere is not moved any more, but the second test
        // still returns it to the free list.
        if (particle->mAlive)
            particle->Step(dt);
        if (particle->mAlive)
            mLive[kept++] = particle;
        else
            mFree.push_back(particle);
    }
    mLive.resize(kept);
}

void ParticleSystem::Emit()
{
    // Leaving here also leaves mTimer alone, so a system switched off and on again resumes with
    // the rest of its period. The timer starts at 0, which is not below 0, so a new system emits
    // on its second call, not its first.
    if (Settings::Instance()->NoParticles || !mActive || mFree.empty() || (!mInfinite && mRemaining <= 0))
        return;
    if (mTimer < 0.0)
    {
        float period = RandomIn(mPeriodRange);
        // A period of zero would divide by zero below, so it counts as one second.
        if (period == 0.0f)
            period = 1.0f;
        // As many particles as whole periods fit into the frame (at least one), but never
        // more than the pool holds: the rest could not be spawned anyway.
        const double wanted = std::floor(static_cast<double>(DeltaTime) / period);
        // With a frame of 0.016 s, a period of 0.1 gives 0 whole periods and so 1 particle, while
        // a period of 0.005 gives 3.2 and so 3. The limit is applied while the number is still a
        // double, so a tiny period cannot produce a value too large for size_t.
        const size_t count = wanted < 1.0 ? 1 : static_cast<size_t>(std::min<double>(wanted, double(mPool.size())));
        for (size_t i = 0; i < count; ++i)
        {
            // A limited system never emits past its count, however many periods fit.
            if (!mInfinite && mRemaining <= 0)
                break;
            if (mFree.empty())
            {
                if (!mInfinite)
                    mActive = false;
                break;
            }
            SpawnParticle();
        }
        // The timer is set to the new period, not increased by it, so the time it ran below zero
        // is dropped. At a period of 0.1 and frames of 0.016 s it takes seven frames, this one
        // included, to fall below zero, and the eighth emits.
        mTimer = period;
    }
    mTimer -= DeltaTime;
}

// The offset runs along the world axes from the emitter; the owner's rotation turns the flight
// angle of a particle but not this offset.
glm::vec2 ParticleSystem::SpawnPosition(const glm::vec2& origin) const
{
    switch (mSpawn)
    {
    case 0:
        return origin;
    case 1:
    {
        // One draw serves both axes, which keeps the point on the segment from the origin to the
        // corner: a corner of 4, 2 with a draw of 0.5 gives 2, 1.
        const float t = Random::Unit();
        return origin + t * glm::vec2(mPositionSpawnX, mPositionSpawnY);
    }
    case 2:
    {
        // Separate draws per axis fill the whole rectangle: the same corner with 0.5 and 0.25
        // gives 2, 0.5. A negative corner value extends it to the other side of the origin.
        const float tx = Random::Unit();
        const float ty = Random::Unit();
        return origin + glm::vec2(tx * mPositionSpawnX, ty * mPositionSpawnY);
    }
    default:
        return glm::vec2(0.0f);
    }
}

void ParticleSystem::SpawnParticle()
{
    if (!mInfinite)
    {
        if (mRemaining > 0)
            --mRemaining;
        else
            mActive = false;
    }

    // The new particle is put together in a local value and copied into a pool slot only at the
    // end, so nothing of the slot's previous life survives.
    Particle born;
    born.mLifetime = RandomIn(mLifeTimeRange);
    born.mSpeedAtBirth = RandomIn(mInitSpeedRange);
    born.mSpeedAtDeath = RandomIn(mFinalSpeedRange);
    born.mSpinAtBirth = RandomIn(mInitialVelocityChangeDirection);
    born.mSpinAtDeath = RandomIn(mFinalVelocityChangeDirection);
    born.mTurnAtBirth = RandomIn(mInitDirChange);
    born.mTurnAtDeath = RandomIn(mFinalDirChange);
    // The owner's orientation is read once, at birth; turning the owner later does not bend the
    // path of particles already flying.
    const float angle = RandomIn(mAngleRange) + WorldOrientation(mTransform);
    // Each axis is drawn on its own between the two ends of the range, so width and height can
    // vary independently.
    born.mScaleAtBirth.x = RandomIn({mInitScaleRange[0].x, mInitScaleRange[1].x});
    born.mScaleAtBirth.y = RandomIn({mInitScaleRange[0].y, mInitScaleRange[1].y});
    born.mScaleAtDeath.x = RandomIn({mFinalScaleRange[0].x, mFinalScaleRange[1].x});
    born.mScaleAtDeath.y = RandomIn({mFinalScaleRange[0].y, mFinalScaleRange[1].y});
    // Replaces the drawn final height so that the proportions at birth hold to the end: born at 2
    // by 1 with a final width of 4, the particle ends at 4 by 2. A birth width of zero has no
    // ratio to keep, and the drawn height stands.
    if (mKeepAspectRatio && born.mScaleAtBirth.x != 0.0f)
        born.mScaleAtDeath.y = born.mScaleAtBirth.y * born.mScaleAtDeath.x / born.mScaleAtBirth.x;
    // One draw for all eight channels, so a colour stays on the line between its two ends.
    const float c = Random::Unit();
    auto lerpColor = [c](const Color& a, const Color& b)
    { return Color(Lerp(a.r, b.r, c), Lerp(a.g, b.g, c), Lerp(a.b, b.b, c), Lerp(a.a, b.a, c)); };
    born.mColorAtBirth = lerpColor(mInitColorRange[0], mInitColorRange[1]);
    born.mColorAtDeath = lerpColor(mFinalColorRange[0], mFinalColorRange[1]);
    const glm::vec2 position = SpawnPosition(WorldPosition(mTransform));

    if (mFree.empty())
    {
        if (!mInfinite)
            mActive = false;
        return;
    }
    // Taking from the front while dead particles return at the back reuses the slot that has been
    // free the longest.
    Particle* particle = mFree.front();
    mFree.pop_front();
    *particle = born;
    particle->mAlive = true;
    particle->mPosition = position;
    // Emission comes after stepping, so a new particle is drawn once before its first Step; its
    // current spin and scale must therefore already hold the birth values.
    particle->mSpinRate = born.mSpinAtBirth;
    particle->mRotation = 0.0f;
    particle->mScale = born.mScaleAtBirth;
    particle->mDirection = glm::vec2(std::cos(angle), std::sin(angle));
    particle->mAge = 0.0f;
    // Appending keeps the list oldest first, so newer particles are drawn over older ones.
    mLive.push_back(particle);
}

// Every spawn goes through SpawnParticle, so the limits of the pool apply here too: with 30 slots
// free, a totalCount of 50 makes 30 particles. In an infinite system mRemaining is set but not
// counted down.
void ParticleSystem::Burst()
{
    // The whole count at once: the bound is fixed before the spawns lower mRemaining.
    mRemaining = totalCount;
    for (int32_t i = 0; i < totalCount; ++i)
        SpawnParticle();
}

void ParticleSystem::SetSprite(const std::string& name)
{
    // The name is stored before the lookup, so it stays even when no rectangle is found; the
    // texture, rectangle and UV matrix then keep their previous values.
    mTextureName = name;
    const SpriteRect* rect = SpriteComponent::FindSpriteRect(name);
    if (rect == nullptr)
    {
        Log::Line("ERROR: in file ParticleSystem in function SetSprite: temp_sprite == nullptr ");
        return;
    }
    const auto texture = GraphicSys::mTextures.find(rect->mTextureName);
    mTexture = texture == GraphicSys::mTextures.end() ? nullptr : texture->second;
    mRect = glm::ivec4(rect->x, rect->y, rect->width, rect->height);
    // A missing texture has no size to ask for, so zero stands in; Draw returns before using the
    // matrix in that case.
    const glm::vec2 size = mTexture == nullptr ? glm::vec2(0.0f) : mTexture->GetSize();
    mUVMatrix = SpriteComponent::ComputeUVMatrix(mRect, size.x, size.y);
}

// The factors multiply what is already there, so repeated calls add up: two calls with a = 2 make
// the birth range 6, 9 into 24, 36. Live particles keep their birth speed and only head for a
// changed final speed.
void ParticleSystem::ScaleSpeedRanges(float a, float b)
{
    mInitSpeedRange *= a;
    mFinalSpeedRange *= b;
    for (Particle* particle : mLive)
        particle->mSpeedAtDeath *= b;
}

// The mAlive flags stay set, which does no harm: stepping and drawing walk mLive only, and a spawn
// overwrites the whole particle.
void ParticleSystem::ClearParticles()
{
    for (Particle* particle : mLive)
        mFree.push_back(particle);
    mLive.clear();
}

void ParticleSystem::Draw()
{
    if (mTexture == nullptr)
        return;
    if (mTexture->mTexture != nullptr && mTexture->mTexture->mTextureId != 0)
        glBindTexture(GL_TEXTURE_2D, mTexture->mTexture->mTextureId);
    if (mProgram != nullptr)
    {
        SpriteComponent::UseTextureUnitZero(*mProgram, "ourTexture");
        mProgram->SetMat4("mtxUV", mUVMatrix);
    }
    mBlendState.Apply();
    if (mMesh == nullptr || mProgram == nullptr)
        return;
    // The uniform locations are the same for all particles, so they are looked up once before the
    // loop.
    const GLint model = glGetUniformLocation(mProgram->GetProgram(), "mtxModel");
    const GLint color = glGetUniformLocation(mProgram->GetProgram(), "modColor");
    for (const Particle* particle : mLive)
    {
        // The matrices apply to the quad in reverse order: scale, then rotate, then translate. The
        // scale thus follows the particle's own axes, and the rotation turns it about its own
        // centre point instead of swinging it around the world origin.
        glm::mat4 matrix = glm::translate(glm::mat4(1.0f), glm::vec3(particle->mPosition, 0.0f));
        matrix = glm::rotate(matrix, particle->mRotation, glm::vec3(0.0f, 0.0f, 1.0f));
        matrix = glm::scale(matrix, glm::vec3(particle->mScale, 1.0f));
        glUniformMatrix4fv(model, 1, GL_FALSE, &matrix[0][0]);
        const Color c = particle->CurrentColor();
        glUniform4f(color, c.r, c.g, c.b, c.a);
        // Six indices are the two triangles of a quad, the layout that Model::UploadQuad makes.
        mMesh->Draw(6);
    }
}

void ParticleSystem::SetZ(float z)
{
    // The depth has to be stored first, so that the layer is entered again with the new value.
    mZ = z;
    ReenterLayer();
}

void ParticleSystem::SetRenderLayer(const std::string& name)
{
    MoveToLayer(name);
}

void ParticleSystem::OnEditor()
{
    ImGui::Checkbox("Active", &mActive);
    // The field edits a copy because a new depth must go through SetZ; writing mZ directly would
    // skip re-entering the layer.
    float z = mZ;
    if (ImGui::InputFloat("Layer (z)", &z, 0.2f, 0.0f, "%.3f") && z != mZ)
        SetZ(z);
    ShowSpriteCombo();
    const std::string layer = PanelCombos::LayerName("RenderLayer", mRenderLayer);
    if (!layer.empty())
        SetRenderLayer(layer);
    int amount = mAmountOfParticles;
    // Negative input is ignored. A changed amount clears the effect on screen, since RebuildPool
    // frees every particle.
    if (ImGui::InputInt("Amount of Particles", &amount, 20, 100) && amount >= 0 && amount != mAmountOfParticles)
    {
        mAmountOfParticles = amount;
        RebuildPool();
    }
    const size_t free = mFree.size();
    // The count is red when more than half of the pool is free or when none is, and green in
    // between: with 30 slots, 16 free is red, 15 is green and 0 is red.
    const bool scarce = free * 2 > mPool.size() || free == 0;
    ImGui::TextColored(scarce ? ImVec4(1, 0, 0, 1) : ImVec4(0, 1, 0, 1), "Amount Free: %zu", free);

    // InputFloat2 takes a pointer to two floats, and the x and y of a glm::vec2 lie next to each
    // other, so one field edits both ends of the range.
    Section("Creation Period", [this] { ImGui::InputFloat2("Creation Period", &mPeriodRange.x, "%.3f"); });
    Section("Limitted particles", [this] {
        ImGui::Checkbox("Infinite", &mInfinite);
        ImGui::InputInt("Count", &totalCount, 1, 100);
        if (ImGui::Button("Play"))
        {
            // Play only refills the count and switches emission on; the particles then appear
            // period by period through Emit, unlike Burst, which makes them at once. While
            // Infinite is ticked the count has no effect.
            mRemaining = totalCount;
            mActive = true;
        }
    });
    Section("Color", [this] { ShowColorFields(); });
    Section("Life Time", [this] {
        ImGui::InputFloat("Start", &mLifeTimeRange.x, 0.2f, 0.0f, "%.3f");
        ImGui::InputFloat("End", &mLifeTimeRange.y, 0.2f, 0.0f, "%.3f");
    });
    Section("Initial Speed", [this] {
        ImGui::InputFloat2("Initial ", &mInitSpeedRange.x, "%.3f");
        ImGui::InputFloat2("Final ", &mFinalSpeedRange.x, "%.3f");
    });
    Section("Angular Velocity", [this] {
        ImGui::InputFloat2("Initial ", &mInitialVelocityChangeDirection.x, "%.3f");
        ImGui::InputFloat2("Final ", &mFinalVelocityChangeDirection.x, "%.3f");
    });
    Section("Direction Change", [this] {
        InputDegrees("Initial [\xC2\xBA] ", mInitDirChange);
        InputDegrees("Final [\xC2\xBA]", mFinalDirChange);
    });
    Section("Angle Range", [this] { InputDegrees("Angle Range", mAngleRange); });
    Section("Rotation Speed", [this] { ImGui::InputFloat2("Rotation Speed", &mRotationSpeedRange.x, "%.3f"); });
    Section("Scale", [this] {
        ImGui::InputFloat2("Init Size Range Start", &mInitScaleRange[0].x, "%.3f");
        ImGui::InputFloat2("Init Size Range End", &mInitScaleRange[1].x, "%.3f");
        ImGui::InputFloat2("Final Size Range Start", &mFinalScaleRange[0].x, "%.3f");
        ImGui::InputFloat2("Final Size Range End", &mFinalScaleRange[1].x, "%.3f");
        ImGui::Checkbox("Mantain Aspect Ratio", &mKeepAspectRatio);
    });
    Section("Spawn", [this] {
        static const char* const shapes[] = {"Point", "Line", "Square"};
        // A loaded value outside the three shapes shows an empty preview instead of indexing past
        // the array. The order of the names must match the cases of SpawnPosition.
        const bool known = mSpawn >= 0 && mSpawn < 3;
        if (ImGui::BeginCombo("Spawn Type ", known ? shapes[mSpawn] : ""))
        {
            for (int shape = 0; shape < 3; ++shape)
                if (ImGui::Selectable(shapes[shape], shape == mSpawn))
                    mSpawn = shape;
            ImGui::EndCombo();
        }
        if (mSpawn != 0)
        {
            // The corner is kept in two separate members, so it passes through an array for the
            // two-float field. A point has no extent, hence the field is hidden for it.
            float corner[2] = {mPositionSpawnX, mPositionSpawnY};
            if (ImGui::InputFloat2("Corner", corner, "%.3f"))
            {
                mPositionSpawnX = corner[0];
                mPositionSpawnY = corner[1];
            }
        }
    });
}

void ParticleSystem::ShowSpriteCombo()
{
    const std::string chosen = PanelCombos::SpriteName("Sprite", mTextureName);
    if (!chosen.empty())
        SetSprite(chosen);
}

void ParticleSystem::ShowColorFields()
{
    static const char* const modes[] = {"Additive", "Multiply", "AddAlpha"};
    // The stored mode may be any integer, so it is checked before it picks a name.
    const bool known = mColorMod >= 0 && mColorMod < 3;
    if (ImGui::BeginCombo("Mod Color", known ? modes[mColorMod] : ""))
    {
        // The third mode is only shown: files may hold it, the panel offers the other two.
        for (int mode = 0; mode < 2; ++mode)
            if (ImGui::Selectable(modes[mode], mode == mColorMod))
            {
                mColorMod = mode;
                // Changing mColorMod alone would not show, because Draw uses only the prepared
                // mBlendState.
                ApplyColorMod();
            }
        ImGui::EndCombo();
    }
    Section("Set all to", [this] {
        // One edit overwrites both ends of both ranges, after which every particle born has this
        // colour for its whole life.
        if (InputColor("Start", mInitColorRange[0]))
            mInitColorRange[1] = mFinalColorRange[0] = mFinalColorRange[1] = mInitColorRange[0];
    });
    Section("Initial Color", [this] {
        InputColor("Start", mInitColorRange[0]);
        InputColor("End", mInitColorRange[1]);
    });
    Section("Final Color", [this] {
        InputColor("Start", mFinalColorRange[0]);
        InputColor("End", mFinalColorRange[1]);
    });
}

// Writes the settings under the component's own key, with angles in radians as they are held. The
// running state (mRemaining, mTimer and the particles) is left out, so a newly loaded limited
// system emits nothing until Play or Burst sets its count.
void ParticleSystem::ToJson(Json::Value& componentMap) const
{
    Json::Value& value = componentMap["ParticleSystem"];
    JsonWrite(mZ, value["mZ"]);
    JsonWrite(mActive, value["mActive"]);
    JsonWrite(mColorMod, value["mColorMod"]);
    JsonWrite(mAmountOfParticles, value["mAmountOfParticles"]);
    WriteRange(mPeriodRange, value["mPeriodRange"]);
    WriteRange(mLifeTimeRange, value["mLifeTimeRange"]);
    WriteRange(mAngleRange, value["mAngleRange"]);
    for (Json::ArrayIndex i = 0; i < 2; ++i)
    {
        // Each scale range is an array of two vectors, the first end and the second end; the
        // colour ranges below have the same shape.
        JsonWrite(mInitScaleRange[i], value["mInitScaleRange"][i]);
        JsonWrite(mFinalScaleRange[i], value["mFinalScaleRange"][i]);
    }
    WriteRange(mInitSpeedRange, value["mInitSpeedRange"]);
    WriteRange(mFinalSpeedRange, value["mFinalSpeedRange"]);
    JsonWrite(mTextureName, value["mTextureName"]);
    JsonWrite(mRenderLayer, value["mRenderLayer"]);
    JsonWrite(mKeepAspectRatio, value["mKeepAspectRatio"]);
    WriteRange(mRotationSpeedRange, value["mRotationSpeedRange"]);
    for (Json::ArrayIndex i = 0; i < 2; ++i)
    {
        JsonWrite(mInitColorRange[i], value["mInitColorRange"][i]);
        JsonWrite(mFinalColorRange[i], value["mFinalColorRange"][i]);
    }
    WriteRange(mAngleChangeDirection, value["mAngleChangeDirection"]);
    WriteRange(mInitialVelocityChangeDirection, value["mInitialVelocityChangeDirection"]);
    WriteRange(mFinalVelocityChangeDirection, value["mFinalVelocityChangeDirection"]);
    JsonWrite(mInfinite, value["mInfinite"]);
    JsonWrite(totalCount, value["totalCount"]);
    JsonWrite(mSpawn, value["mSpawn"]);
    JsonWrite(mPositionSpawnX, value["mPositionSpawnX"]);
    JsonWrite(mPositionSpawnY, value["mPositionSpawnY"]);
    WriteRange(mInitDirChange, value["mInitDirChange"]);
    WriteRange(mFinalDirChange, value["mFinalDirChange"]);
}

// Takes the object stored under the component's key, not the whole map, and its member names must
// match those in ToJson. Neither the pool nor the sprite changes here; on a system already
// running, a new amount needs RebuildPool and a new texture name needs SetSprite.
void ParticleSystem::FromJson(const Json::Value& value)
{
    JsonRead(mZ, JsonMember(value, "mZ"));
    JsonRead(mActive, JsonMember(value, "mActive"));
    JsonRead(mColorMod, JsonMember(value, "mColorMod"));
    JsonRead(mAmountOfParticles, JsonMember(value, "mAmountOfParticles"));
    ReadRange(mPeriodRange, JsonMember(value, "mPeriodRange"));
    ReadRange(mLifeTimeRange, JsonMember(value, "mLifeTimeRange"));
    ReadRange(mAngleRange, JsonMember(value, "mAngleRange"));
    for (Json::ArrayIndex i = 0; i < 2; ++i)
    {
        // Element supplies a null value for a missing or short array, so reading both ends never
        // indexes past what the data holds.
        JsonRead(mInitScaleRange[i], Element(JsonMember(value, "mInitScaleRange"), i));
        JsonRead(mFinalScaleRange[i], Element(JsonMember(value, "mFinalScaleRange"), i));
    }
    ReadRange(mInitSpeedRange, JsonMember(value, "mInitSpeedRange"));
    ReadRange(mFinalSpeedRange, JsonMember(value, "mFinalSpeedRange"));
    JsonRead(mTextureName, JsonMember(value, "mTextureName"));
    JsonRead(mRenderLayer, JsonMember(value, "mRenderLayer"));
    JsonRead(mKeepAspectRatio, JsonMember(value, "mKeepAspectRatio"));
    ReadRange(mRotationSpeedRange, JsonMember(value, "mRotationSpeedRange"));
    for (Json::ArrayIndex i = 0; i < 2; ++i)
    {
        JsonRead(mInitColorRange[i], Element(JsonMember(value, "mInitColorRange"), i));
        JsonRead(mFinalColorRange[i], Element(JsonMember(value, "mFinalColorRange"), i));
    }
    ReadRange(mAngleChangeDirection, JsonMember(value, "mAngleChangeDirection"));
    ReadRange(mInitialVelocityChangeDirection, JsonMember(value, "mInitialVelocityChangeDirection"));
    ReadRange(mFinalVelocityChangeDirection, JsonMember(value, "mFinalVelocityChangeDirection"));
    JsonRead(mInfinite, JsonMember(value, "mInfinite"));
    JsonRead(totalCount, JsonMember(value, "totalCount"));
    JsonRead(mSpawn, JsonMember(value, "mSpawn"));
    JsonRead(mPositionSpawnX, JsonMember(value, "mPositionSpawnX"));
    JsonRead(mPositionSpawnY, JsonMember(value, "mPositionSpawnY"));
    ReadRange(mInitDirChange, JsonMember(value, "mInitDirChange"));
    ReadRange(mFinalDirChange, JsonMember(value, "mFinalDirChange"));
}
