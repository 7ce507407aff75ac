/*
 * Turns a click on a hub button into a camera move: the window stored in state is translated to a
 * camera shot and sent as a CameraUpdate event. OnAwake looks up the camera, the player, the level
 * trigger and the button manager, and OnClickedExit works with what was found. Without a
 * CameraForTutorial on the camera, or while InMenu is off, a click does nothing.
 */
#include "game/presentation/CameraMenu.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/presentation/ButtonManager.h"
#include "game/presentation/CameraForTutorial.h"
#include "game/levels/ChangeLvl.h"
#include "game/presentation/MenuLookup.h"
#include "game/ship/PlayerMovement.h"

DORVEL_REGISTER_COMPONENT(CameraMenu, Component)

namespace
{
    // The panel lists the windows in this order; each row maps to its window.
    const char* const RowNames[CameraMenu::WindowCount] = {"Main", "Play", "Options", "Credits", "Levels", "Controls"};
    // Runs parallel to RowNames, so both must be reordered together. Row 3 is "Credits" and gives
    // window 4, because the enum has Levels before Credits.
    const int32_t RowWindows[CameraMenu::WindowCount] = {CameraMenu::Main, CameraMenu::Play, CameraMenu::Options,
                                                         CameraMenu::Credits, CameraMenu::Levels, CameraMenu::Controls};
    // Indexed by the Window value, not by the panel row, so its order must follow the enum.
    const int Shots[CameraMenu::WindowCount] = {CameraForTutorial::MainMenu, CameraForTutorial::Options,
                                                CameraForTutorial::Play, CameraForTutorial::Levels,
                                                CameraForTutorial::Credits, CameraForTutorial::Controls};
}

int CameraMenu::ShotOf(int window)
{
    // The range check matters because state is read from JSON as a plain number; a value outside
    // the enum gives the main menu shot.
    return window >= 0 && window < WindowCount ? Shots[window] : CameraForTutorial::MainMenu;
}

void CameraMenu::OnRegister()
{
    InMenu = true;
}

void CameraMenu::OnAwake()
{
    ButtonScript::OnAwake();
    if (GameObject* camera = Manager::FindObject("Camera"))
        mDirector = camera->GetComponent<CameraForTutorial>();
    if (GameObject* player = Manager::FindObject("Player"))
        mPlayer = player->GetComponent<PlayerMovement>();
    if (GameObject* trigger = MenuLookup::HubObject("ChangeLevel"))
        mChangeLvl = trigger->GetComponent<ChangeLvl>();
    mManager = MenuLookup::HubManager();
}

void CameraMenu::Update()
{
    // Tries again each frame until the lookup in OnAwake or here has found a manager.
    if (!mManager)
        mManager = MenuLookup::HubManager();
}

void CameraMenu::OnClickedExit()
{
    if (!mDirector || !InMenu)
        return;
    if (mManager)
        mManager->ClearCurrent();
    // Play hands control to the player and turns off the trigger's level change; the other windows
    // only move the camera.
    if (state == Play)
    {
        if (mPlayer)
            mPlayer->mActive = true;
        if (mChangeLvl)
            mChangeLvl->mChangesLevel = false;
    }
    CameraUpdate shot;
    shot.code = ShotOf(state);
    GameEvents::Send(shot);
}

void CameraMenu::OnEditor()
{
    // A state that matches no row is shown as the first row, and is overwritten only when a row is
    // picked.
    int32_t row = 0;
    for (int32_t i = 0; i < WindowCount; ++i)
        if (RowWindows[i] == state)
            row = i;
    if (GamePanel::Combo(*this, "Position", row, RowNames, WindowCount))
        state = RowWindows[row];
}

void CameraMenu::ToJson(Json::Value& componentMap) const
{
    JsonWrite(state, componentMap["CameraMenu"]["state"]);
}

void CameraMenu::FromJson(const Json::Value& value)
{
    JsonRead(state, JsonMember(value, "state"));
}
