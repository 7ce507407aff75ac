/*
 * Makes an object bob by adding a sine-shaped velocity to its local position on each update.
 * OnAwake picks the starting phase, and Update advances it and moves x and y by their own range
 * and frequency. The preview flag is one global for all instances, read elsewhere through a hook.
 */
#include "game/levels/FlotateComponent.h"

#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"

#include <imgui.h>

#include <cmath>

DORVEL_REGISTER_COMPONENT(FlotateComponent, Script)

bool PlayFlotatePreview = false;

namespace
{
    // The constant exists for its initializer, which installs the hook during static
    // initialization.
    const bool HookSet = [] {
        GameHooks::FlotatePreviewOn = [] { return PlayFlotatePreview; };
        return true;
    }();
}

void FlotateComponent::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void FlotateComponent::OnAwake()
{
    // A whole number below 35, so that objects with equal settings need not move in step.
    mFlotatePhase = static_cast<float>(Random::Next() % 35);
}

void FlotateComponent::Update()
{
    mFlotatePhase += DeltaTime;
    glm::vec3& position = mTransform->mLocalTransform.mPosition;
    // The range is a peak speed, not a distance: the full swing is about 2 * range / frequency, so
    // 10 and 2 give 10 units. A frequency of 0 keeps the axis still.
    position.x += std::sin(mFreqX * mFlotatePhase) * mRangeX * DeltaTime;
    position.y += std::sin(mFreqY * mFlotatePhase) * mRangeY * DeltaTime;
}

void FlotateComponent::OnEditor()
{
    // The preview switch belongs to the editor's session, not to the level: no undo record.
    ImGui::Checkbox("Play flotate", &PlayFlotatePreview);
    GamePanel::Float(*this, "Range on X", mRangeX, 0.01f);
    GamePanel::Float(*this, "Range on Y", mRangeY, 0.01f);
    GamePanel::Float(*this, "Frequency on X", mFreqX, 0.01f);
    GamePanel::Float(*this, "Frequency on Y", mFreqY, 0.01f);
}

void FlotateComponent::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["FlotateComponent"];
    JsonWrite(mRangeX, member["mRangeX"]);
    JsonWrite(mRangeY, member["mRangeY"]);
    JsonWrite(mFreqX, member["mFreqX"]);
    JsonWrite(mFreqY, member["mFreqY"]);
}

void FlotateComponent::FromJson(const Json::Value& value)
{
    JsonRead(mRangeX, JsonMember(value, "mRangeX"));
    JsonRead(mRangeY, JsonMember(value, "mRangeY"));
    JsonRead(mFreqX, JsonMember(value, "mFreqX"));
    JsonRead(mFreqY, JsonMember(value, "mFreqY"));
}
