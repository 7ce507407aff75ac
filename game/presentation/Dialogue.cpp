/*
 * Shows one dialogue text in a shared box and closes it by time, by the accept action or on
 * request. Open and Close do the switching and ignore a call that would change nothing; Update
 * decides when an open dialogue is due. A normal close may open the next dialogue by object name,
 * while CloseAll and ResumeAll use the global list to put open dialogues away without advancing
 * their chains.
 */
#include "game/presentation/Dialogue.h"

#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "data/JsonHelpers.h"
#include "data/Settings.h"
#include "game/GamePanel.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"
#include "platform/InputActions.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(Dialogue, Script)

std::vector<Dialogue*> SuspendedDialogues;
// Set by CloseAll even when no dialogue was open, so it tells that a suspension is in force, not
// that the list has entries.
bool DialoguesSuspended = false;

namespace
{
    bool ControllerInUse()
    {
        return Settings::Instance()->ControllerInUse;
    }

    void SetSpriteVisible(GameObject* object, bool visible)
    {
        // Accepts a null object or one without a sprite and then does nothing, so callers can pass
        // lookup results straight in.
        if (SpriteComponent* sprite = object ? object->GetComponent<SpriteComponent>() : nullptr)
            sprite->mVisible = visible;
    }

    // Edits a string member in a text field of the given size, recording the edit first.
    void TextField(Component& owner, const char* label, std::string& value)
    {
        // Holds 60 bytes and a terminator. std::string::copy writes no terminator, so the
        // zero-filled array has to supply it.
        char text[61] = {};
        value.copy(text, sizeof(text) - 1);
        if (ImGui::InputText(label, text, sizeof(text)))
        {
            EditorHooks::RecordComponentEdit(owner);
            value = text;
        }
    }
}

void Dialogue::OnAwake()
{
    // Stays null when the level has no such object; dialogues then still open and close, just
    // without a box.
    mBox = Manager::FindObject("DialogueBox");
    mOpen = false;
}

void Dialogue::ShowBox(bool visible)
{
    SetSpriteVisible(mBox, visible);
}

void Dialogue::ShowPrompts(bool controllerPrompt, bool keyboardPrompt)
{
    // The prompts "A" and "E" are looked up under this object's parent, not under the dialogue
    // itself.
    GameObject* parent = mOwnerObj->mParent;
    if (!parent)
        return;
    SetSpriteVisible(parent->FindChild("A"), controllerPrompt);
    SetSpriteVisible(parent->FindChild("E"), keyboardPrompt);
}

void Dialogue::Open()
{
    if (mOpen)
        return;
    ShowBox(true);
    // The extra 1 is a mark for Update, not added display time: a countdown above mTimeForDeac
    // means the dialogue has just been opened. For a time of 3 it starts at 4, the first Update
    // sets it to 3, and counting begins on the one after.
    mCountdown = mTimeForDeac + 1.0f;
    mOpen = true;
    TextComponent* text = mOwnerObj->GetComponent<TextComponent>();
    if (text)
    {
        text->mVisible = true;
        if (mDifferentModes && !ControllerInUse())
            text->SetText(TextComponent::English, mKeyboardText);
    }
    // The device is read at the moment of opening; the prompts are not switched if it changes
    // while the dialogue is open.
    if (mButton)
        ShowPrompts(ControllerInUse(), !ControllerInUse());
}

void Dialogue::Close(bool chain)
{
    if (!mOpen)
        return;
    // Cleared before the chain is followed, so a dialogue that names itself as the next one can
    // open again.
    mOpen = false;
    if (TextComponent* text = mOwnerObj->GetComponent<TextComponent>())
        text->mVisible = false;
    if (mButton)
        ShowPrompts(false, false);
    // The box is hidden before the next dialogue opens. The next one shows the same box, so the
    // reverse order would leave its text without a box.
    ShowBox(false);
    if (!chain || mNextDialogue.empty())
        return;
    GameObject* next = Manager::FindObject(mNextDialogue);
    Dialogue* dialogue = next ? next->GetComponent<Dialogue>() : nullptr;
    if (!dialogue)
    {
        Log::Error("Dialogue", "Close", "\"" + mOwnerObj->mName + "\" chains to \"" + mNextDialogue +
                                            "\", which is no dialogue: the chain ends here");
        return;
    }
    dialogue->Open();
}

void Dialogue::Update()
{
    if (!mOpen)
        return;
    // The frame that opened the dialogue is skipped, so the press that opened it cannot close it.
    if (mCountdown > mTimeForDeac)
    {
        mCountdown = mTimeForDeac;
        return;
    }
    // Below the limit the countdown is left alone, so the dialogue waits for accept, if mButton is
    // set, or for a call to Close.
    if (mTimeForDeac >= NoTimeBelow)
    {
        mCountdown -= DeltaTime;
        if (mCountdown <= 0.0f)
        {
            Close(true);
            return;
        }
    }
    if (mButton && ActionAccept(KeyStates::Pressed))
        Close(true);
}

void Dialogue::CloseAll()
{
    // Starts a fresh list, so a second call without a resume between them forgets the dialogues
    // put away by the first.
    SuspendedDialogues.clear();
    // Only direct children of the box are searched; a dialogue placed elsewhere in the level stays
    // as it is.
    if (GameObject* box = Manager::FindObject("DialogueBox"))
        for (GameObject* child : box->mChildList)
            if (Dialogue* dialogue = child->GetComponent<Dialogue>(); dialogue && dialogue->mOpen)
            {
                // Closing without the chain keeps the next dialogue from opening behind the pause
                // menu.
                dialogue->Close(false);
                SuspendedDialogues.push_back(dialogue);
            }
    DialoguesSuspended = true;
}

void Dialogue::ResumeAll()
{
    // Open restarts the display time in full: a dialogue of 3 seconds paused after 2 gets 3 again.
    // The list holds plain pointers, so the dialogues must still exist here.
    for (Dialogue* dialogue : SuspendedDialogues)
        dialogue->Open();
    // Forgotten once reopened: a later level must never reach these.
    SuspendedDialogues.clear();
    DialoguesSuspended = false;
}

void Dialogue::OnEditor()
{
    GamePanel::Float(*this, "Time for despawn, 0 is no time", mTimeForDeac, 3.0f);
    TextField(*this, "Other OBJECT's name", mNextDialogue);
    GamePanel::Check(*this, "Buttoned?", mButton);
    ImGui::SameLine();
    GamePanel::Check(*this, "Change if keyboard?", mDifferentModes);
    if (mDifferentModes)
    {
        ImGui::Text("Text that will be displayed in case using keyboard");
        ImGui::Text("By default text for controller");
        TextField(*this, "Keyboard text", mKeyboardText);
    }
}

void Dialogue::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["Dialogue"];
    JsonWrite(mTimeForDeac, member["mTimeForDeac"]);
    member["mNextDialogue"] = mNextDialogue;
    member["mKeyboardText"] = mKeyboardText;
    JsonWrite(mButton, member["mButton"]);
    JsonWrite(mDifferentModes, member["mDifferentModes"]);
}

void Dialogue::FromJson(const Json::Value& value)
{
    JsonRead(mTimeForDeac, JsonMember(value, "mTimeForDeac"));
    JsonRead(mNextDialogue, JsonMember(value, "mNextDialogue"));
    JsonRead(mKeyboardText, JsonMember(value, "mKeyboardText"));
    JsonRead(mButton, JsonMember(value, "mButton"));
    JsonRead(mDifferentModes, JsonMember(value, "mDifferentModes"));
}
