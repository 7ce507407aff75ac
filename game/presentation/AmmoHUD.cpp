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
    if (!mEnabled || !mText)
        return;
    SpriteComponent* sprite = mOwnerObj->GetComponent<SpriteComponent>();
    if (!event->show)
    {
        mText->mVisible = false;
        if (sprite)
            sprite->mVisible = false;
        return;
    }
    mDisplayTimer = ShowTime;
    mText->mVisible = true;
    if (sprite)
        sprite->mVisible = true;
    const std::string count = std::to_string(event->count);
    mText->SetTextKeepSize(event->count >= 0 && event->count < 10 ? "0" + count : count, TextComponent::English);
}

void AmmoHUD::OnActivateHUD(const ActivateHUD* event)
{
    mEnabled = event->on;
    if (!event->on && mText)
        mText->mVisible = false;
}

void AmmoHUD::Update()
{
    if (!mEnabled)
        return;
    if (mDisplayTimer >= 0.0f)
        mDisplayTimer -= DeltaTime;
    else if (mDisplayTimer > Parked + 1.0f)
    {
        mText->mVisible = false;
        mDisplayTimer = Parked;
    }
}

void AmmoHUD::OnEditor()
{
    ImGui::Text("Shown for %.3f s more", mDisplayTimer > 0.0f ? mDisplayTimer : 0.0f);
}

void AmmoHUD::ToJson(Json::Value& componentMap) const
{
    componentMap["AmmoHUD"] = Json::Value(Json::nullValue);
}
