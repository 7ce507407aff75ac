/*
 * Switches a skeleton between plain drawing and a timed blast. Switch sets the look and the
 * timers, and while the component is active Update feeds the effect's time to the program and
 * calls SpawnCone at intervals. SpawnCone records the id of each shard, and switching off uses
 * those ids to remove them. The skeleton's mProgram doubles as the sign that there is a program to
 * feed.
 */
#include "game/enemies/DashDestruction.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "graphics/GraphicSys.h"
#include "graphics/Shader.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"

DORVEL_REGISTER_COMPONENT(DashDestruction, Script)

namespace
{
    constexpr float EffectSlowdown = 5.0f;   // the glow's time runs at a fifth of the clock

    Shader* BlastProgram()
    {
        // Looked up with find so that a missing name adds no entry to the shared map.
        const auto found = GraphicSys::mShaders.find("Explosion");
        return found == GraphicSys::mShaders.end() ? nullptr : found->second;
    }

    float Between(float from, float to)
    {
        return from + (to - from) * Random::Unit();
    }
}

void DashDestruction::Initialize()
{
    mSpine = mOwnerObj->GetOrAddComponent<SpineAnimation>();
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void DashDestruction::OnAwake()
{
    // The skeleton's own program draws it until the blast is switched on.
    mSpine->mProgram = nullptr;
    mActive = false;
}

void DashDestruction::Switch(bool on)
{
    if (!on)
    {
        mSpine->SetZ(RestDepth);
        mSpine->SetRenderLayer("Default");
        mActive = false;
        mSpine->mProgram = nullptr;
        // Shards are held by id, not by pointer, since one may be gone before the blast ends; such
        // an id finds nothing and is skipped.
        for (uint32_t id : mCones)
            if (GameObject* cone = Manager::FindObjectById(id))
                cone->mAlive = false;
        mCones.clear();
        return;
    }
    mSpine->SetZ(BlastDepth);
    // Set before the program is looked up, so without one Update still runs and scatters shards.
    mActive = true;
    mEffectTime = 0.0f;
    mConeTimer = 0.0f;
    Shader* program = BlastProgram();
    if (!program)
    {
        Log::Error("DashDestruction", "Switch", "no program \"Explosion\": the blast draws its skeleton plainly");
        return;
    }
    mSpine->mProgram = program;
    // The program must be in use before its values are set, here and again in Update, because
    // other drawing may have bound another one.
    program->Use();
    mSpine->SetRenderLayer("BossLaser");
    program->SetFloat("intensityStart", 1.0f);
    program->SetFloat("intensityEnd", 70.0f);
    program->SetFloat("time", 0.0f);
}

void DashDestruction::Update()
{
    // Five seconds of play move the effect's time on by 1.
    mEffectTime += DeltaTime / EffectSlowdown;
    mConeTimer += DeltaTime;
    if (mSpine->mProgram)
    {
        mSpine->mProgram->Use();
        mSpine->mProgram->SetFloat("time", mEffectTime);
    }
    // The timer restarts from 0 and the overshoot is dropped, so an update spawns at most one
    // shard. With steps of 0.15 s and an interval of 0.2 s, one comes every 0.3 s.
    if (mConeTimer > mConeInterval)
    {
        SpawnCone();
        mConeTimer = 0.0f;
    }
}

void DashDestruction::SpawnCone()
{
    Archetype* source = FindArchetype("Cone");
    GameObject* cone = source ? source->Instantiate(0.0f, 0.0f) : nullptr;
    if (!cone)
    {
        // Reported once; otherwise the error would repeat at every interval.
        if (!mConeMissingLogged)
            Log::Error("DashDestruction", "SpawnCone", "no archetype \"Cone\": the blast scatters no shards");
        mConeMissingLogged = true;
        return;
    }
    cone->mTag.AddTag("DontSerialize");
    mCones.push_back(cone->mId);
    Transform2D* transform = cone->GetOrAddComponent<Transform2D>();
    transform->SetWorldPos(mTransform->mWorldTransform.mPosition);
    transform->mLocalTransform.mOrientation = 360.0f * Random::Unit();
    if (SpriteComponent* sprite = cone->GetComponent<SpriteComponent>())
    {
        const float shade = Between(0.6f, 0.9f);
        sprite->mColor = Color(shade, shade, shade, 1.0f);
        sprite->mColor.a = Between(0.4f, 0.9f);
        // Depths from -10 to -12 spread the shards to both sides of BlastDepth, -11.
        sprite->SetZ(-10.0f - 2.0f * Random::Unit());
    }
}

void DashDestruction::ToJson(Json::Value& componentMap) const
{
    componentMap["DashDestruction"] = Json::Value(Json::objectValue);
}
