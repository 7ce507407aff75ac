#pragma once
// An entry of the hub's level list. Levels open with the player's progress; a locked one
// shows its marker in place of its name and refuses the click. An open one sends the hub
// camera to the level-change spot, where Dezira walks into the trigger "ChangeLevel" that
// this button has pointed at the level. It acts on the press of accept, not its release.
#include "game/presentation/ButtonScript.h"

#include <string>

class ButtonManager;
class ChangeLvl;
class TextComponent;

class LevelButton : public ButtonScript
{
    DORVEL_COMPONENT(LevelButton)

    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnAwake() override;
    void OnClickedEnter() override;

    // The progress a level needs (0 for a level that is never locked), and the marker a
    // locked one shows.
    static int RequiredProgress(const std::string& level);
    static const char* LockedMarker(const std::string& level);
    bool Locked() const;

    std::string mLevel;
    ChangeLvl* mChangeLvl = nullptr;
    TextComponent* mText = nullptr;
    TextComponent* mBackText = nullptr;
    ButtonManager* mManager = nullptr;

private:
    void FindPartners();
};
