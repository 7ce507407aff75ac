/*
 * Mirrors the global Paused flag in a two-state machine, and does the work of showing and hiding
 * the menu in the enter and exit steps. Update first retries the child lookups, then runs the
 * machine, so the steps work with whatever parts exist by then. PauseMenu's tree operations carry
 * out the visual changes, and mOptionsHidden tells MenuLookup::HideOutsideOptions whether the
 * options window is away.
 */
#include "game/presentation/Pause.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "game/presentation/ButtonManager.h"
#include "game/presentation/Dialogue.h"
#include "game/presentation/PauseMenu.h"
#include "platform/MixGroup.h"
#include "platform/NewAudioManager.h"

#include <SDL.h>
#include <imgui.h>

DORVEL_REGISTER_COMPONENT(Pause, Script)

namespace
{
    const glm::vec3 OffScreen{200.0f, 200.0f, 0.0f};

    void PauseSound(bool paused)
    {
        if (MixGroup* master = GetMasterChannelGroup())
            master->SetPaused(paused);
    }
}

// Both states poll Paused and ask for the other one when it no longer matches, so any code can
// open or close the menu by writing the flag.
Pause::Pause()
    : mMenuShown([this] { EnterShown(); }, [this] { if (!Paused) mMachine.mNext = &mMenuHidden; }, [this] { ExitShown(); }),
      mMenuHidden([this] { EnterHidden(); }, [this] { if (Paused) mMachine.mNext = &mMenuShown; }, nullptr)
{
    // Starting in the hidden state makes its enter step run, which moves the menu off screen and
    // hides its pictures from the beginning.
    mMachine.mNext = &mMenuHidden;
}

void Pause::FindParts()
{
    // A part already found is kept and one still missing is searched for again, so children that
    // appear after OnAwake are picked up.
    if (!mManager)
        if (GameObject* manager = mOwnerObj->FindChild("ButtonManager"))
            mManager = manager->GetComponent<ButtonManager>();
    if (!mResume)
        if (GameObject* resume = mOwnerObj->FindChild("ResumePauseButton"))
            mResume = resume->GetComponent<Button>();
    if (!mMain)
        mMain = mOwnerObj->FindChild("MainPause");
    if (!mControls)
        mControls = mOwnerObj->FindChild("ControlsPause");
    if (!mOptions)
        mOptions = mOwnerObj->FindChild("OptionsPause");
}

void Pause::OnAwake()
{
    mOptionsHidden = 1;
    FindParts();
}

void Pause::Update()
{
    FindParts();
    mMachine.Update();
}

void Pause::EnterHidden()
{
    PauseMenu::SetButtonsActive(mOwnerObj, false);
    if (Transform2D* transform = mOwnerObj->GetComponent<Transform2D>())
        transform->mLocalTransform.mPosition = OffScreen;
    PauseSound(false);
    PauseMenu::SetTreeVisualsVisible(mOwnerObj, false);
}

void Pause::EnterShown()
{
    Dialogue::CloseAll();
    mOptionsHidden = 1;
    if (Transform2D* transform = mOwnerObj->GetComponent<Transform2D>())
        transform->mLocalTransform.mPosition = glm::vec3(0.0f);
    PauseSound(true);
    // The menu answers the mouse too.
    SDL_ShowCursor(SDL_ENABLE);
    PauseMenu::SetButtonsActive(mOwnerObj, true);
    PauseMenu::SetTreeVisualsVisible(mOwnerObj, true);
    // The call above has just made the whole tree visible, including these two windows, so they
    // must be hidden after it and not before.
    PauseMenu::SetTreeVisualsVisible(mControls, false);
    PauseMenu::SetTreeVisualsVisible(mOptions, false);
    ShowMain();
}

void Pause::ExitShown()
{
    Dialogue::ResumeAll();
    mOptionsHidden = 1;
    SDL_ShowCursor(SDL_DISABLE);
    // The selection is dropped, so that the next pause starts on "Resume" again.
    if (mManager)
        mManager->ClearCurrent();
    // The windows are put back to their starting arrangement, main shown and the others away,
    // whichever one was open when the pause ended.
    PauseMenu::ShowWindow(mOptions, false);
    PauseMenu::ShowWindow(mControls, false);
    PauseMenu::ShowWindow(mMain, true);
}

void Pause::ShowMain()
{
    mOptionsHidden = 1;
    PauseMenu::ShowWindow(mControls, false);
    PauseMenu::ShowWindow(mOptions, false);
    PauseMenu::ShowWindow(mMain, true);
    // The selection is set last, once ShowWindow has made the main window's buttons active;
    // without a manager or a Resume button it is left alone.
    if (mManager && mResume)
        mManager->SetCurrent(mResume);
}

void Pause::OnEditor()
{
    ImGui::Text(Paused ? "Shown (the game is paused)" : "Hidden");
}

void Pause::ToJson(Json::Value& componentMap) const
{
    componentMap["Pause"] = Json::Value(Json::nullValue);
}
