/*
 * Compares the camera's world position with that of the window chosen by mState and acts on
 * arriving and leaving. OnAwake caches the windows, their default buttons and the camera by name,
 * and Update works from those pointers. mArrived remembers that the default button has been handed
 * to the ButtonManager, so it is given once per visit.
 */
#include "game/presentation/ActivateWindowButton.h"

#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/presentation/ButtonManager.h"
#include "game/presentation/MenuLookup.h"

#include <cmath>

DORVEL_REGISTER_COMPONENT(ActivateWindowButton, Script)

namespace
{
    // Both tables are indexed by enum Window, so their order must follow it.
    const char* const WindowNames[ActivateWindowButton::WindowCount] = {"Main", "Options", "Levels", "Credits", "Controls"};
    const char* const DefaultButtons[ActivateWindowButton::WindowCount] = {"PlayMain", "Fullscreen", "LevelTutorial",
                                                                          "MenuFromCredits", "OptionsFromControls"};

    void SendCreditsRoll(bool on)
    {
        CreditsActivation roll;
        roll.on = on;
        GameEvents::Send(roll);
    }
}

void ActivateWindowButton::OnAwake()
{
    mArrived = false;
    mManager = MenuLookup::HubManager();
    for (int window = 0; window < WindowCount; ++window)
    {
        mDefaults[window] = MenuLookup::HubButton(DefaultButtons[window]);
        GameObject* object = MenuLookup::HubObject(WindowNames[window]);
        mWindows[window] = object ? object->GetComponent<Transform2D>() : nullptr;
    }
    GameObject* camera = Manager::FindObject("Camera");
    mCamera = camera ? camera->GetComponent<Transform2D>() : nullptr;
}

void ActivateWindowButton::Update()
{
    // The manager may not be there yet when this script awakes, so the lookup is repeated until it
    // succeeds.
    if (!mManager)
        mManager = MenuLookup::HubManager();
    // mState comes from the saved level and indexes the arrays below, so its range is checked
    // first.
    if (mState < 0 || mState >= WindowCount || !mCamera || !mWindows[mState])
        return;
    const glm::vec3 camera = mCamera->mWorldTransform.mPosition;
    const glm::vec3 window = mWindows[mState]->mWorldTransform.mPosition;
    // Both axes must be within 0.1: offsets of 0.05 and 0.08 count as arrived, 0.05 and 0.3 do
    // not.
    const bool atWindow = std::abs(camera.x - window.x) <= Arrived && std::abs(camera.y - window.y) <= Arrived;
    if (!atWindow)
    {
        // Cleared while away, so the next visit hands out the default button again.
        mArrived = false;
        if (mState == Credits)
            SendCreditsRoll(false);
        return;
    }
    // From here on the selection is left to the player until the camera leaves.
    if (mArrived)
        return;
    if (mState == Credits)
        SendCreditsRoll(true);
    Button* button = mDefaults[mState];
    if (mManager && button && mManager->mCurrent.mButton != button)
    {
        mArrived = true;
        mManager->SetCurrent(button);
    }
}

void ActivateWindowButton::OnEditor()
{
    GamePanel::Combo(*this, "State", mState, WindowNames, WindowCount);
}

void ActivateWindowButton::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mState, componentMap["ActivateWindowButton"]["mState"]);
}

void ActivateWindowButton::FromJson(const Json::Value& value)
{
    JsonRead(mState, JsonMember(value, "mState"));
}
