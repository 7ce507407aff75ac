#include "game/presentation/ButtonManager.h"

#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "data/JsonHelpers.h"
#include "game/presentation/PauseMenu.h"
#include "platform/InputActions.h"
#include "platform/NewAudioManager.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(ButtonManager, Script)

bool ButtonManager::Runs() const
{
    if (PauseMenu::Contains(mOwnerObj))
        return Paused;
    return Paused || InMenu;
}

void ButtonManager::SetCurrent(Button* button)
{
    ClearCurrent();
    if (!button)
        return;
    mCurrent.mButton = button;
    mCurrent.mName = button->mOwnerObj->mName;
    button->mHovered = true;
}

void ButtonManager::ClearCurrent()
{
    if (mCurrent.mButton)
    {
        mCurrent.mButton->mHovered = false;
        mCurrent.mButton->mMachine.mNext = &mCurrent.mButton->mIdle;
    }
    mCurrent = ButtonLink{};
}

void ButtonManager::PlayOnce(const char* sound, Voice*& voice)
{
    if (!Paused)
        voice = Play2DSound(sound, 0, "SoundEffect");
}

void ButtonManager::Move(int direction)
{
    Button* current = mCurrent.mButton;
    const ButtonLink& next = current->mButtonManagers[direction];
    if (next.mButton)
    {
        current->mHovered = false;
        mCurrent = next;
        next.mButton->mHovered = true;
        mCurrentAudioOptions = nullptr;
        next.mButton->mOwnerObj->ForEachComponent([this](Component& component) {
            if (component.GetType().GetPlainName() == "AudioOptionsButton")
                mCurrentAudioOptions = &component;
        });
        PlayOnce("sfx_move", mMoveVoice);
    }
    else
    {
        current->mMachine.mNext = &current->mCooldown;
        PlayOnce("sfx_wrong", mWrongVoice);
    }
}

void ButtonManager::Update()
{
    if (!Runs())
        return;
    if (mCurrent.mButton)
    {
        if (MenuUp())
            Move(Button::Up);
        else if (MenuDown())
            Move(Button::Down);
        else if (MenuRight())
            Move(Button::Right);
        else if (MenuLeft())
            Move(Button::Left);
    }
    if (!mCurrent.mButton)
        return;
    Button* current = mCurrent.mButton;
    if (ActionAccept(KeyStates::Pressed))
    {
        PlayOnce("sfx_click", mClickVoice);
        current->mMachine.mNext = &current->mClicked;
    }
    else if (ActionAccept(KeyStates::Held) && mCurrentAudioOptions)
    {
        // Holding accept on a volume step repeats it, one click sound at a time.
        if (!IsPlaying(mClickVoice))
            PlayOnce("sfx_click", mClickVoice);
        current->mMachine.mNext = &current->mClicked;
    }
}

void ButtonManager::OnEditor()
{
    char name[31] = {};
    mCurrent.mName.copy(name, sizeof(name) - 1);
    if (ImGui::InputText("Current button", name, sizeof(name)))
    {
        GameObject* object = Manager::FindObject(name);
        if (Button* button = object ? object->GetComponent<Button>() : nullptr)
        {
            EditorHooks::RecordComponentEdit(*this);
            SetCurrent(button);
        }
    }
}

void ButtonManager::ToJson(Json::Value& componentMap) const
{
    componentMap["ButtonManager"]["mCurrent.mName"] = mCurrent.mName;
}

void ButtonManager::FromJson(const Json::Value& value)
{
    JsonRead(mCurrent.mName, JsonMember(value, "mCurrent.mName"));
}
