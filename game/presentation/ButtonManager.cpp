/*
 * Reads input for one menu and keeps its selection, held in mCurrent as a button and its name. In
 * a frame where Runs allows it, Update tries a direction first, then the mouse, then accept, so
 * accept clicks whatever the other two left selected. Clicks and refusals are requests: the code
 * sets mNext on the button's own state machine and leaves the state change to that machine. MoveTo
 * also notes whether the new button steps a volume, which lets Update repeat the click while
 * accept is held.
 */
#include "game/presentation/ButtonManager.h"

#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "data/JsonHelpers.h"
#include "game/presentation/AudioOptionsButton.h"
#include "game/presentation/PauseMenu.h"
#include "graphics/Camera.h"
#include "graphics/SpriteComponent.h"
#include "core/Transform2D.h"
#include "platform/InputManager.h"
#include "platform/InputActions.h"
#include "platform/NewAudioManager.h"

#include <imgui.h>

#include <cmath>
#include <vector>

DORVEL_REGISTER_COMPONENT(ButtonManager, Script)

bool ButtonManager::Runs() const
{
    if (PauseMenu::Contains(mOwnerObj))
        return Paused;
    return Paused || InMenu;
}

void ButtonManager::SetCurrent(Button* button)
{
    // Clearing comes first: it sends the old button to Idle, and after the assignment it would
    // wipe the new selection. A null button therefore leaves the menu with no selection.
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

namespace
{
    constexpr uint8_t LeftMouse = 1;

    AudioOptionsButton* VolumeStepOf(Button* button)
    {
        AudioOptionsButton* options = button->mOwnerObj->GetComponent<AudioOptionsButton>();
        // Null covers both a missing component and one that does not step a volume, so Update
        // tests the pointer alone.
        return options && options->StepsVolume() ? options : nullptr;
    }

    // Menu entries are linked to their neighbours; a button standing alone (the one a mute
    // picture carries for its own use) is not an entry the pointer can pick.
    bool IsEntry(const Button& button)
    {
        for (const ButtonLink& link : button.mButtonManagers)
            if (!link.mName.empty())
                return true;
        return false;
    }

    bool Contains(const Transform2D& transform, const glm::vec3& point)
    {
        const TransformData& world = transform.mWorldTransform;
        // The box is centred on the position, its edges count as inside, and rotation plays no
        // part. Taking the absolute scale keeps mirrored objects usable: at x 10 with scale -4 the
        // box runs from 8 to 12.
        return std::abs(point.x - world.mPosition.x) <= std::abs(world.mScale.x) * 0.5f &&
               std::abs(point.y - world.mPosition.y) <= std::abs(world.mScale.y) * 0.5f;
    }
}

bool ButtonManager::AcceptHeld()
{
    return ActionAccept(KeyStates::Held) || MouseButtonStates[LeftMouse] == KeyStates::Held;
}

void ButtonManager::MoveTo(const ButtonLink& next)
{
    // Needs a current button and a non-null next.mButton, which Update, Move and ReadMouse check
    // beforehand. Only the hover flag changes hands here; Idle is not requested as it is in
    // ClearCurrent.
    mCurrent.mButton->mHovered = false;
    mCurrent = next;
    next.mButton->mHovered = true;
    mCurrentAudioOptions = VolumeStepOf(next.mButton);
    PlayOnce("sfx_move", mMoveVoice);
}

void ButtonManager::Move(int direction)
{
    Button* current = mCurrent.mButton;
    const ButtonLink& next = current->mButtonManagers[direction];
    if (next.mButton)
        MoveTo(next);
    else
    {
        current->mMachine.mNext = &current->mCooldown;
        PlayOnce("sfx_wrong", mWrongVoice);
    }
}

Button* ButtonManager::ButtonAt(const glm::vec3& point) const
{
    std::vector<Button*> buttons;
    Manager::CollectComponents(buttons);
    const bool pauseMenu = PauseMenu::Contains(mOwnerObj);
    for (Button* button : buttons)
    {
        if (!button->mActive || !button->mTransform || !button->mSprite || !button->mSprite->mVisible || !IsEntry(*button))
            continue;
        if (PauseMenu::Contains(button->mOwnerObj) != pauseMenu)
            continue;
        // Where buttons overlap, the first one in collection order wins.
        if (Contains(*button->mTransform, point))
            return button;
    }
    return nullptr;
}

void ButtonManager::ReadMouse()
{
    const bool pressed = MouseButtonStates[LeftMouse] == KeyStates::Pressed;
    const bool moved = MousePosition != mLastMouse;
    // Stored before the early returns, so one movement counts once. A pointer at rest is ignored
    // unless pressed, and cannot take the selection back from the keys.
    mLastMouse = MousePosition;
    if (!moved && !pressed)
        return;
    GameObject* cameraObject = Manager::FindObject("Camera");
    const Camera* camera = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr;
    if (!camera)
        return;
    Button* pointed = ButtonAt(camera->ScreenToWorld(glm::vec2(MousePosition)));
    if (!pointed)
        return;
    if (pointed != mCurrent.mButton)
        MoveTo(ButtonLink{pointed->mOwnerObj->mName, pointed});
    if (pressed)
    {
        PlayOnce("sfx_click", mClickVoice);
        pointed->mMachine.mNext = &pointed->mClicked;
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
    ReadMouse();
    // Read only after ReadMouse, which may have moved the selection.
    Button* current = mCurrent.mButton;
    if (ActionAccept(KeyStates::Pressed))
    {
        PlayOnce("sfx_click", mClickVoice);
        current->mMachine.mNext = &current->mClicked;
    }
    else if (AcceptHeld() && mCurrentAudioOptions)
    {
        // Holding accept on a volume step repeats it, one click sound at a time.
        if (!IsPlaying(mClickVoice))
            PlayOnce("sfx_click", mClickVoice);
        current->mMachine.mNext = &current->mClicked;
    }
}

void ButtonManager::OnEditor()
{
    // The box holds 30 characters and a terminator; copy adds no terminator, so the zeroed array
    // supplies it. Half-typed names that match no button leave the selection alone.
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
    // Only the name is saved. FromJson restores the name and does not touch the button pointer.
    componentMap["ButtonManager"]["mCurrent.mName"] = mCurrent.mName;
}

void ButtonManager::FromJson(const Json::Value& value)
{
    JsonRead(mCurrent.mName, JsonMember(value, "mCurrent.mName"));
}
