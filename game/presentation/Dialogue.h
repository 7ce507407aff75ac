#pragma once
// One line of story or tutorial text in the shared dialogue box. Level scripts open it by
// name; it closes after its time or, with a key prompt, on accept, and may then open the
// next dialogue of its chain. The pause menu puts every open dialogue away (CloseAll) and
// brings the same ones back on resume.
#include "core/Script.h"

#include <string>
#include <vector>

class GameObject;
class TextComponent;

class Dialogue : public Script
{
    DORVEL_COMPONENT(Dialogue)

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    void Open();
    // chain: the next dialogue of the chain opens.
    void Close(bool chain);
    bool IsOpen() const { return mOpen; }

    // Closes every open dialogue of the box without its chain and keeps them for Resume.
    static void CloseAll();
    // Opens again the dialogues CloseAll put away.
    static void ResumeAll();

    // Below this display time the dialogue never closes by time.
    static constexpr float NoTimeBelow = 0.02f;

    float mTimeForDeac = 0.0f;
    std::string mNextDialogue;
    std::string mKeyboardText;
    bool mButton = false;
    bool mDifferentModes = false;

private:
    void ShowPrompts(bool controllerPrompt, bool keyboardPrompt);
    void ShowBox(bool visible);

    GameObject* mBox = nullptr;
    float mCountdown = 0.0f;
    bool mOpen = false;
};

// The dialogues the pause menu put away, and whether they are away.
extern std::vector<Dialogue*> SuspendedDialogues;
extern bool DialoguesSuspended;
