/*
 * Turns held keys or controller input into steps on the owner's local transform. Init looks the
 * transform up once, and Update does nothing without it. Update reads one input source per step,
 * as ManipulatorMode says, and multiplies its speeds by DeltaTime so that the pace does not depend
 * on the frame rate.
 */
#include "editor/TransformManipulator.h"

#include "core/DefaultLevel.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "platform/InputManager.h"

#include <imgui.h>

#include <cmath>

DORVEL_REGISTER_COMPONENT(TransformManipulator, Component)

namespace
{
    bool Held(SDL_Keycode key)
    {
        return KeyboardStates[key] == KeyStates::Held;
    }

    // +1 while only the first key is held, -1 while only the second is, else 0.
    float Axis(SDL_Keycode plus, SDL_Keycode minus)
    {
        return static_cast<float>(Held(plus) && !Held(minus)) - static_cast<float>(Held(minus) && !Held(plus));
    }

    float ButtonAxis(uint8_t plus, uint8_t minus)
    {
        const bool up = ControllerButtonStates[plus] == KeyStates::Held;
        const bool down = ControllerButtonStates[minus] == KeyStates::Held;
        return static_cast<float>(up && !down) - static_cast<float>(down && !up);
    }

    bool GuiHasFocus()
    {
        // The context is tested first because ImGui's window queries need one; without a GUI,
        // nothing has focus.
        return ImGui::GetCurrentContext() != nullptr && ImGui::IsWindowFocused(ImGuiFocusedFlags_AnyWindow);
    }
}

void TransformManipulator::Init()
{
    mTransform = mOwnerObj != nullptr ? mOwnerObj->GetComponent<Transform2D>() : nullptr;
}

void TransformManipulator::Update()
{
    if (mTransform == nullptr)
        return;
    const float dt = DeltaTime;
    TransformData& local = mTransform->mLocalTransform;

    // The stick's y grows downwards.
    const float x = ManipulatorMode ? GetStickAxis(0) : Axis(SDLK_d, SDLK_a);
    const float y = ManipulatorMode ? -GetStickAxis(1) : Axis(SDLK_w, SDLK_s);
    // Each axis is scaled by itself: at speed 10 a held key moves 0.16 units in a step of 0.016
    // seconds, and two keys move that much on both axes.
    local.mPosition.x += mMoveSpeed * x * dt;
    local.mPosition.y += mMoveSpeed * y * dt;

    if (!EditorMode || GuiHasFocus())
        return;
    // The stick sets the angle outright, while the keys add to it. A stick reading zero on both
    // axes gives orientation 0, as atan2(0, 0) is 0.
    if (ManipulatorMode)
        local.mOrientation = std::atan2(ControllerAxisValues[3], ControllerAxisValues[2]);
    else
        local.mOrientation += mRotateSpeed * Axis(SDLK_q, SDLK_e) * dt;

    // Buttons 0 and 1 drive both axes by equal amounts; the keys scale x and y apart.
    const float sx = ManipulatorMode ? ButtonAxis(0, 1) : Axis(SDLK_l, SDLK_j);
    const float sy = ManipulatorMode ? ButtonAxis(0, 1) : Axis(SDLK_i, SDLK_k);
    local.mScale.x += mScaleSpeed * sx * dt;
    local.mScale.y += mScaleSpeed * sy * dt;
}

void TransformManipulator::ToJson(Json::Value& componentMap) const
{
    componentMap["TransformManipulator"] = Json::Value();
}
