/*
 * Burst switches on one set of hull emitters, and Update counts each running emitter down and
 * switches it off again. The emitters are found by name below the owner on the first updates, so a
 * burst before that does nothing. Every emitter has its own timer, which rests at mWoodTime while
 * it is idle.
 */
#include "game/levels/WoodParticles.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "graphics/ParticleSystem.h"

#include <string>

DORVEL_REGISTER_COMPONENT(WoodParticles, Script)

void WoodParticles::Initialize()
{
    for (auto& set : mTimers)
        for (float& timer : set)
            timer = mWoodTime;
}

void WoodParticles::FindEmitters()
{
    for (int k = 0; k < FilledSets; ++k)
    {
        // Names count from 1 and indices from 0: k = 1 and slot = 2 give "BrokenWood23" inside
        // "BrokenWood2".
        const std::string group = "BrokenWood" + std::to_string(k + 1);
        GameObject* parent = Manager::FindObject(group, mOwnerObj);
        if (!parent)
            continue;
        for (int slot = 0; slot < Slots; ++slot)
            if (GameObject* emitter = Manager::FindObject(group + std::to_string(slot + 1), parent))
                mEmitters[k][slot] = emitter->GetComponent<ParticleSystem>();
    }
}

void WoodParticles::Update()
{
    // The first emitter stands for all of them: while it is missing, the search is repeated every
    // frame.
    if (!mEmitters[0][0])
        FindEmitters();
    for (int k = 0; k < Sets; ++k)
        for (int slot = 0; slot < Slots; ++slot)
        {
            ParticleSystem* emitter = mEmitters[k][slot];
            if (!emitter || !emitter->mActive)
                continue;
            float& timer = mTimers[k][slot];
            if (timer <= 0.0f)
            {
                // Refilled on switching off, so the next burst starts with the full time.
                timer = mWoodTime;
                emitter->mActive = false;
            }
            else
                timer -= DeltaTime;
        }
}

void WoodParticles::Burst()
{
    const int k = Random::Next() % FilledSets;
    if (!mEmitters[k][0] || !mEmitters[k][1] || !mEmitters[k][2])
        return;
    // Timers are not touched, so a second burst on a set still emitting does not prolong it. Slots
    // 4 and 5 may be empty, hence the check.
    for (ParticleSystem* emitter : mEmitters[k])
        if (emitter)
            emitter->mActive = true;
}

void WoodParticles::OnEditor()
{
    float time = mWoodTime;
    if (GamePanel::Float(*this, "Wood particle time", time, 0.2f))
        mWoodTime = time < 0.0f ? 0.0f : time;
}

void WoodParticles::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mWoodTime, componentMap["WoodParticles"]["mWoodTime"]);
}

void WoodParticles::FromJson(const Json::Value& value)
{
    JsonRead(mWoodTime, JsonMember(value, "mWoodTime"));
}
