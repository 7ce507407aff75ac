#pragma once
// A mute indicator of an options window: shown while its group is muted (or while it is
// not, for the sound-on picture), following the mixer every frame.
#include "game/presentation/ButtonScript.h"

class Pause;
class SpriteComponent;

class BackSpritesMuted : public ButtonScript
{
    DORVEL_COMPONENT(BackSpritesMuted)

    enum Shows : int
    {
        MasterMuted = 0, MasterUnMuted, MusicMuted, MusicUnMuted, SxMuted, SxUnMuted, Default, ShowsCount
    };

    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnAwake() override;

    // Whether the indicator should show for the mixer as it is now (Default: always).
    bool ShowsNow() const;

    int32_t mMute = Default;
    SpriteComponent* mSprite = nullptr;
    Pause* mPause = nullptr;
};
