/*
 * Turns ammunition events into a counter that hides itself when its time runs out. UpdateAmmoHUD
 * sets the text and restarts mDisplayTimer, Update counts it down, and ActivateHUD can shut the
 * whole display off. Visibility goes through SetShown, which keeps the text and its panel in step.
 */
#include "game/presentation/AmmoHUD.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "game/GameEvents.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"

#include <imgui.h>

#include <string>

DORVEL_REGISTER_COMPONENT(AmmoHUD, Script)

namespace
{
    // The timer rests here once the counter has been hidden.
    constexpr float Parked = -10.0f;
}

AmmoHUD::AmmoHUD()
{
    GameEvents::Listen(this, &AmmoHUD::OnUpdateAmmoHUD);
    GameEvents::Listen(this, &AmmoHUD::OnActivateHUD);
}

AmmoHUD::~AmmoHUD()
{
    // Both subscriptions must end with the object, or later events would be sent to a destroyed
    // listener.
    GameEvents::Unlisten<UpdateAmmoHUD>(this);
    GameEvents::Unlisten<ActivateHUD>(this);
}

void AmmoHUD::Initialize()
{
    mText = mOwnerObj->GetOrAddComponent<TextComponent>();
    mEnabled = true;
}

void AmmoHUD::OnAwake()
{
    mText->mLanguageMatter = false;
    mText->SetText(TextComponent::English, "x00");
}

void AmmoHUD::OnUpdateAmmoHUD(const UpdateAmmoHUD* event)
{
    // Listening starts in the constructor, so an event can come before Initialize has set mText.
    if (!mEnabled || !mText)
        return;
    if (!event->show)
    {
        SetShown(false);
        return;
    }
    mDisplayTimer = ShowTime;
    SetShown(true);
    const std::string count = std::to_string(event->count);
    // Single digits get a leading zero: 7 shows as "07", while 12 and -1 are shown as they are.
    mText->SetTextKeepSize(event->count >= 0 && event->count < 10 ? "0" + count : count, TextComponent::English);
}

void AmmoHUD::OnActivateHUD(const ActivateHUD* event)
{
    // While off, Update returns early and the timer stands still. Switching on again does not
    // bring the count back; the next shown update does.
    mEnabled = event->on;
    if (!event->on && mText)
        SetShown(false);
}

void AmmoHUD::Update()
{
    if (!mEnabled)
        return;
    // The timer runs from 3 to just below 0, then the next frame hides the counter and parks it at
    // -10. As -10 is not above -9, later frames do nothing.
    if (mDisplayTimer >= 0.0f)
        mDisplayTimer -= DeltaTime;
    else if (mDisplayTimer > Parked + 1.0f)
    {
        SetShown(false);
        mDisplayTimer = Parked;
    }
}

void AmmoHUD::SetShown(bool shown)
{
    mText->mVisible = shown;
    // The panel the count sits on comes and goes with it, icon and all: an empty panel in
    // the corner would read as a counter that failed to draw.
    GameObject* panel = mOwnerObj;
    // The parent is the panel only if it has a sprite; otherwise the owner plays that part.
    if (mOwnerObj->mParent != nullptr && mOwnerObj->mParent->GetComponent<SpriteComponent>() != nullptr)
        panel = mOwnerObj->mParent;
    if (SpriteComponent* sprite = panel->GetComponent<SpriteComponent>())
        sprite->mVisible = shown;
    // Only direct children of the panel follow, not anything nested deeper.
    for (GameObject* child : panel->mChildList)
        if (SpriteComponent* sprite = child->GetComponent<SpriteComponent>())
            sprite->mVisible = shown;
}

void AmmoHUD::OnEditor()
{
    ImGui::Text("Shown for %.3f s more", mDisplayTimer > 0.0f ? mDisplayTimer : 0.0f);
}

void AmmoHUD::ToJson(Json::Value& componentMap) const
{
    componentMap["AmmoHUD"] = Json::Value(Json::nullValue);
}
