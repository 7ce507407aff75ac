#pragma once
// A menu button that plays a sound when its click ends, on a voice of its own so that a
// second click does not pile the sound up while the first still plays. The voice is taken
// at the first click and given back when the button goes, so menus that are built again and
// again (every hub load, every editor undo) never drain the voice pool.
#include "game/presentation/ButtonScript.h"

#include <string>

class Voice;

class AudioButton : public ButtonScript
{
    DORVEL_COMPONENT(AudioButton)

    ~AudioButton() override;

    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnClickedExit() override;

    std::string soundName;
    Voice* mVoice = nullptr;
};
