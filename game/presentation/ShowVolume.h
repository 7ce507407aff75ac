#pragma once
// The number beside a volume entry: the group's volume in percent, written every frame into
// the hub's number text, or into the pause menu's copy while the game is paused.
#include "core/Script.h"

class TextComponent;

class ShowVolume : public Script
{
    DORVEL_COMPONENT(ShowVolume)

    enum Group : int { Master = 0, Music, SoundEffect, GroupCount };

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // The group's volume as a whole percentage. Volumes are stepped in hundredths, so the
    // float's last bit is forgiven rather than showing 0.58 as 57.
    static int Percent(float volume);

    int32_t state = Master;
    // [0 menu, 1 pause][group]
    TextComponent* mTexts[2][GroupCount] = {};

private:
    void FindTexts();
};
