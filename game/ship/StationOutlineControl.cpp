/*
 * Answers outline events whose number equals mStation by changing the skin of the skeleton on its
 * own object. A negative duration shows "normal", HoldHighlight shows "highlight" without starting
 * a timer, and other durations show "highlight" and start one. mActive links the two halves:
 * OnOutline switches it on with the timer, and Update switches it off when the time is up.
 */
#include "game/ship/StationOutlineControl.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/ship/StationPanel.h"
#include "graphics/SpineAnimation.h"

DORVEL_REGISTER_COMPONENT(StationOutlineControl, Script)

StationOutlineControl::StationOutlineControl()
{
    GameEvents::Listen(this, &StationOutlineControl::OnOutline);
}

StationOutlineControl::~StationOutlineControl()
{
    GameEvents::Unlisten<StationOutlineEvent>(this);
}

void StationOutlineControl::OnAwake()
{
    mSpine = mOwnerObj->GetComponent<SpineAnimation>();
    mActive = false;
}

void StationOutlineControl::ShowSkin(const char* skin)
{
    if (mSpine)
        mSpine->SetSkin(skin);
}

void StationOutlineControl::OnOutline(const StationOutlineEvent* event)
{
    if (event->station != mStation)
        return;
    if (event->duration < 0.0f)
    {
        ShowSkin("normal");
        return;
    }
    ShowSkin("highlight");
    // Compared after the negative test above, so HoldHighlight must not be negative or it would
    // show "normal".
    if (event->duration == HoldHighlight)
        return;
    mActive = true;
    mHighlightTimer = event->duration;
}

void StationOutlineControl::Update()
{
    // With 0.2 seconds and frames of 0.06, the fourth frame reaches -0.04 and ends the highlight.
    mHighlightTimer -= DeltaTime;
    if (mHighlightTimer < 0.0f)
    {
        ShowSkin("normal");
        mActive = false;
    }
}

void StationOutlineControl::OnEditor()
{
    StationPanel::OutlineNumber(*this, mStation);
}

void StationOutlineControl::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mStation, componentMap["StationOutlineControl"]["mStation"]);
}

void StationOutlineControl::FromJson(const Json::Value& value)
{
    JsonRead(mStation, JsonMember(value, "mStation"));
}
