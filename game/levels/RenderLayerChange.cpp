/*
 * Fades between two render layers by moving their alpha values in opposite directions. Initialize
 * shows the outside layer and switches the component off, the ChangeRenderLayer event switches it
 * on, and Update runs the fade until its time is over and switches it off again.
 */
#include "game/levels/RenderLayerChange.h"

#include "core/EngineGlobals.h"
#include "core/Log.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "graphics/GraphicSys.h"
#include "graphics/RenderLayer.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(RenderLayerChange, Script)

RenderLayerChange::RenderLayerChange()
{
    GameEvents::Listen(this, &RenderLayerChange::OnChangeRenderLayer);
}

RenderLayerChange::~RenderLayerChange()
{
    // Pairs with the Listen in the constructor; without it the event system would keep a listener
    // that no longer exists.
    GameEvents::Unlisten<ChangeRenderLayer>(this);
}

void RenderLayerChange::Initialize()
{
    mInside = GraphicSys::FindRenderLayer("InsideLayer");
    // Either layer may be missing: the pointer stays null, and the code below and in Update
    // handles the two separately.
    mOutside = GraphicSys::FindRenderLayer("OutsideLayer");
    if (!mInside || !mOutside)
        Log::Error("RenderLayerChange", "Initialize", "no render layer \"InsideLayer\" or \"OutsideLayer\": the missing one is left alone");
    if (mInside)
        mInside->mColor.a = 0.0f;
    if (mOutside)
        mOutside->mColor.a = 1.0f;
    mActive = false;
}

void RenderLayerChange::OnChangeRenderLayer(const ChangeRenderLayer*)
{
    mActive = true;
}

void RenderLayerChange::Update()
{
    // With a fade of 2 s and the timer at 0.5, the share is 0.25: the inside layer gets alpha 0.25
    // and the outside layer 0.75.
    mFadeTimer += DeltaTime;
    // A fade of no length switches the layers at once.
    const float share = mTimeToChangeLayers > 0.0f ? mFadeTimer / mTimeToChangeLayers : 1.0f;
    if (mInside)
        mInside->mColor.a = share;
    if (mOutside)
        mOutside->mColor.a = 1.0f - share;
    // The timer keeps its value, so a later event finds the fade already over and Update switches
    // itself off at once.
    if (mFadeTimer > mTimeToChangeLayers)
        mActive = false;
}

void RenderLayerChange::OnEditor()
{
    ImGui::InputFloat("Time to change layers", &mTimeToChangeLayers, 0.0f, 0.0f, "%.3f");
}

void RenderLayerChange::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mTimeToChangeLayers, componentMap["RenderLayerChange"]["mTimeToChangeLayers"]);
}

void RenderLayerChange::FromJson(const Json::Value& value)
{
    JsonRead(mTimeToChangeLayers, JsonMember(value, "mTimeToChangeLayers"));
}
