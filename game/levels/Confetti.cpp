/*
 * Runs one countdown per colour and restarts that colour's emitter when it runs out. Initialize
 * draws the first delays and looks up the emitters; Update then counts down, fires and draws the
 * next delay while mPlaying is set. A colour is an index shared by the names, ranges, timers and
 * emitters, so their order must agree.
 */
#include "game/levels/Confetti.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "graphics/ParticleSystem.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(Confetti, Script)

namespace
{
    const char* const EmitterNames[Confetti::Colours] = {"red", "green", "blue", "yellow"};
}

glm::vec2& Confetti::RangeOf(int colour)
{
    // The index is not checked, so callers must stay within 0 to Colours - 1.
    glm::vec2* ranges[Colours] = {&mRandRed, &mRandGreen, &mRandBlue, &mRandYellow};
    return *ranges[colour];
}

float Confetti::DrawDelay(int colour)
{
    const glm::vec2& range = RangeOf(colour);
    // Linear between the two ends: for a range of 1 to 3, a draw of 0.25 gives 1 + 0.25 * 2 = 1.5
    // seconds.
    return range.x + Random::Unit() * (range.y - range.x);
}

void Confetti::DrawTimers()
{
    for (int colour = 0; colour < Colours; ++colour)
        mTimers[colour] = DrawDelay(colour);
}

void Confetti::Initialize()
{
    // Uses the ranges as they stand now, so they have to be loaded before this call.
    DrawTimers();
    for (int colour = 0; colour < Colours; ++colour)
    {
        GameObject* object = Manager::FindObject(EmitterNames[colour], mOwnerObj);
        mEmitters[colour] = object ? object->GetComponent<ParticleSystem>() : nullptr;
        if (!mEmitters[colour])
            Log::Error("Confetti", "Initialize", std::string("no emitter \"") + EmitterNames[colour] + "\": that colour stays dark");
    }
}

void Confetti::Update()
{
    // The timers stand still while not playing, and go on from the same values afterwards.
    if (!mPlaying)
        return;
    for (int colour = 0; colour < Colours; ++colour)
    {
        mTimers[colour] -= DeltaTime;
        // A range of 0 to 0 passes this test on every update that has time in it, so that colour
        // fires without a pause.
        if (mTimers[colour] >= 0.0f)
            continue;
        if (ParticleSystem* emitter = mEmitters[colour])
        {
            // Refilling the count and switching the emitter on starts a new burst, even if the
            // last one is still running.
            emitter->mRemaining = emitter->totalCount;
            emitter->mActive = true;
        }
        // Drawn even without an emitter, and set rather than added, so lateness does not carry
        // over.
        mTimers[colour] = DrawDelay(colour);
    }
}

void Confetti::OnEditor()
{
    GamePanel::Float2(*this, "Red Min and Max", mRandRed);
    GamePanel::Float2(*this, "Green Min and Max", mRandGreen);
    GamePanel::Float2(*this, "Blue Min and Max", mRandBlue);
    GamePanel::Float2(*this, "Yellow Min and Max", mRandYellow);
    // Edited ranges otherwise count only from each colour's next draw; the button applies them at
    // once.
    if (ImGui::Button("Update Confetti"))
        DrawTimers();
}

void Confetti::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["Confetti"];
    JsonWrite(mRandRed, member["mRandRed"]);
    JsonWrite(mRandGreen, member["mRandGreen"]);
    JsonWrite(mRandBlue, member["mRandBlue"]);
    JsonWrite(mRandYellow, member["mRandYellow"]);
}

void Confetti::FromJson(const Json::Value& value)
{
    JsonRead(mRandRed, JsonMember(value, "mRandRed"));
    JsonRead(mRandGreen, JsonMember(value, "mRandGreen"));
    JsonRead(mRandBlue, JsonMember(value, "mRandBlue"));
    JsonRead(mRandYellow, JsonMember(value, "mRandYellow"));
}
