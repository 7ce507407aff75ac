// The editor's keyboard shortcuts, read straight from the key states once per edit frame
// before any window is drawn. "Pressed" is a key's first frame down; Ctrl counts only when
// it was already down in an earlier frame, so Ctrl and a letter going down together do
// nothing. Copy and paste, the tool keys without Ctrl and Space stand back while a text
// field has the keyboard; undo and redo never do.
#include "editor/DorvelEditor.h"

#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/ResourceManager.h"
#include "data/Settings.h"
#include "graphics/Camera.h"
#include "graphics/GraphicSys.h"
#include "platform/InputManager.h"
#include "platform/WindowManager.h"

namespace
{
    bool Pressed(SDL_Keycode key)
    {
        return KeyboardStates[key] == KeyStates::Pressed;
    }

    bool Held(SDL_Keycode key)
    {
        return KeyboardStates[key] == KeyStates::Held;
    }

    // Ctrl+1 to Ctrl+3 ask for a level only when the level list has it.
    void RequestLevel(uint32_t index)
    {
        if (index < ResourceManager::Instance()->mLvlObjectsPaths.size())
            NextLevel = index;
    }

    void LockEverything()
    {
        if (World == nullptr)
            return;
        World->mLocked = !World->mLocked;
        for (GameObject* child : World->mChildList)
        {
            child->mLocked = World->mLocked;
            PropagateLock(child);
        }
    }

    void CentreViewOn(const GameObject* selected)
    {
        const Transform2D* target = selected != nullptr ? selected->GetComponent<Transform2D>() : nullptr;
        const auto& cameras = Camera::GetCameraList();
        if (target == nullptr || cameras.empty() || cameras.front()->mOwnerObj == nullptr)
            return;
        if (Transform2D* view = cameras.front()->mOwnerObj->GetComponent<Transform2D>())
            view->SetWorldPos(target->mWorldTransform.mPosition);
    }
}

void DorvelEditor::HandleShortcuts()
{
    const bool typing = ImGui::GetCurrentContext() != nullptr && ImGui::GetIO().WantCaptureKeyboard;

    if (Held(SDLK_LCTRL) || Held(SDLK_RCTRL))
    {
        if (Pressed(SDLK_o))
            mShowAudioManager = !mShowAudioManager;
        if (Pressed(SDLK_i))
            mShowSelectedObject = !mShowSelectedObject;
        if (Pressed(SDLK_a))
            mShowAnimations = !mShowAnimations;
        if (Pressed(SDLK_k))
            mShowConsole = !mShowConsole;
        if (Pressed(SDLK_RIGHT))
        {
            mFastForwardAmount = mFastFastForward;
            mFastForwardLeft = mFastForwardDuration;
        }
        if (Pressed(SDLK_LEFT))
        {
            mFastForwardAmount = -mFastFastForward;
            mFastForwardLeft = mFastForwardDuration;
        }
        if (Pressed(SDLK_t))
            mShowTagManager = !mShowTagManager;
        if (Pressed(SDLK_s))
            SaveEverything();
        if (Pressed(SDLK_l))
            mShowRenderLayers = !mShowRenderLayers;
        if (Pressed(SDLK_1))
            RequestLevel(0);
        if (Pressed(SDLK_2))
            RequestLevel(1);
        if (Pressed(SDLK_3))
            RequestLevel(2);
        if (Pressed(SDLK_d))
            Settings::Instance()->Debug = !Settings::Instance()->Debug;
        if (Pressed(SDLK_u))
            LockEverything();
        if (Pressed(SDLK_r))
            RestartLevel = true;
        if (Pressed(SDLK_w))
            GameHooks::ResetWorldMovementSpeeds();
        if (Pressed(SDLK_f))
            WindowManager::Instance()->ToggleFullscreen();
        if (Pressed(SDLK_z))
            Undo();
        if (Pressed(SDLK_y))
            Redo();
        if (Pressed(SDLK_x))
            GraphicSys::PolygonMode = (GraphicSys::PolygonMode + 1) % 3;

        if (!typing)
        {
            if (Pressed(SDLK_c))
                CopySelection();
            if (Pressed(SDLK_v) && !mClipboard.empty())
                PasteClipboard();
        }

        if (Pressed(SDLK_b))
            mToolMode = Selecting;
        if (Pressed(SDLK_n))
            mToolMode = Scaling;
        if (Pressed(SDLK_m))
            mToolMode = Moving;
        if (Pressed(SDLK_SPACE))
            mCollapseAll = true;
        if (Pressed(SDLK_LSHIFT))
        {
            if (mSelected != nullptr)
                mSelected->mLocked = true;
            SelectOnly(nullptr);
        }
    }

    if (!typing)
    {
        if (Pressed(SDLK_1))
            mToolMode = Selecting;
        if (Pressed(SDLK_2))
            mToolMode = Scaling;
        if (Pressed(SDLK_3))
            mToolMode = Moving;
        if (Pressed(SDLK_SPACE))
            CentreViewOn(mSelected);
    }

    if (Held(SDLK_LSHIFT) && Pressed(SDLK_ESCAPE))
        Running = false;
}
