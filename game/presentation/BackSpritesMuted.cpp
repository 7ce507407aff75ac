/*
 * Keeps a sprite's visibility in step with the mixer's mute flags. Waking caches the sprite and
 * the pause pointer; each update writes the answer of ShowsNow and then lets MenuLookup hide the
 * sprite. BackMoreSpriteButton asks ShowsNow as well, so a label it reveals already agrees with
 * the mixer.
 */
#include "game/presentation/BackSpritesMuted.h"

#include "core/GameObject.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/presentation/MenuLookup.h"
#include "graphics/SpriteComponent.h"
#include "platform/NewAudioManager.h"

DORVEL_REGISTER_COMPONENT(BackSpritesMuted, Component)

namespace
{
    // Indexed by Shows, so the order must follow the enum.
    const char* const ShowsNames[BackSpritesMuted::ShowsCount] = {
        "Master Muted", "Master UnMuted", "Music Muted", "Music UnMuted", "SX Muted", "SX UnMuted", "Default"};
}

void BackSpritesMuted::OnAwake()
{
    ButtonScript::OnAwake();
    mSprite = mOwnerObj->GetComponent<SpriteComponent>();
    mPause = MenuLookup::FindPause();
}

bool BackSpritesMuted::ShowsNow() const
{
    switch (mMute)
    {
    case MasterMuted:
        return GetMasterMute();
    case MasterUnMuted:
        return !GetMasterMute();
    case MusicMuted:
        return GetChannelGroupMute("Music");
    case MusicUnMuted:
        return !GetChannelGroupMute("Music");
    case SxMuted:
        return GetChannelGroupMute("SoundEffect");
    case SxUnMuted:
        return !GetChannelGroupMute("SoundEffect");
    // Also catches a loaded number that lies outside the enum.
    default:
        return true;
    }
}

void BackSpritesMuted::Update()
{
    if (!mSprite)
        return;
    // Default writes nothing, so a sprite hidden by other code is not switched back on here.
    if (mMute != Default)
        mSprite->mVisible = ShowsNow();
    // Has to follow the write above, which would otherwise undo any hiding done here.
    MenuLookup::HideOutsideOptions(*mSprite, mPause);
}

void BackSpritesMuted::OnEditor()
{
    GamePanel::Combo(*this, "State", mMute, ShowsNames, ShowsCount);
}

void BackSpritesMuted::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mMute, componentMap["BackSpritesMuted"]["mMute"]);
}

void BackSpritesMuted::FromJson(const Json::Value& value)
{
    JsonRead(mMute, JsonMember(value, "mMute"));
}
