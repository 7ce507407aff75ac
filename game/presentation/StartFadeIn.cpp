/*
 * Drives a single fade through the shared fade layer: OnAwake starts it from opaque black with the
 * timer at 0, Update steps it until the timer reaches 1, and the next Update ends it and switches
 * the component off.
 */
#include "game/presentation/StartFadeIn.h"

#include "game/presentation/FadeLayer.h"
#include "graphics/Color.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(StartFadeIn, Script)

void StartFadeIn::OnAwake()
{
    const Color black(0.0f, 0.0f, 0.0f, 1.0f);
    StartFade("FadeIn", &black);
    mTimer = 0.0f;
    SetFadeUniform("time", mTimer);
    SetFadeUniform("intensityStart", IntensityStart);
    SetFadeUniform("intensityEnd", IntensityEnd);
}

void StartFadeIn::Update()
{
    // The frame that reached the end was still drawn through the fade, at the scene itself.
    if (mTimer >= 1.0f)
    {
        EndFade("FadeIn");
        mActive = false;
        return;
    }
    FadeStep(mTimer, Speed, IntensityStart, IntensityEnd);
}

void StartFadeIn::OnEditor()
{
    ImGui::Text("Fade progress %.3f", mTimer);
}

void StartFadeIn::ToJson(Json::Value& componentMap) const
{
    // No settings to save: the null only puts the component's key in the map.
    componentMap["StartFadeIn"] = Json::Value(Json::nullValue);
}
