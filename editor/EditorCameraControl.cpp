/*
 * Turns the mouse wheel and middle-button drags into changes of the editor camera's Transform2D.
 * Draw hands over to Step, which does one or the other in a frame, zoom first; Zoomed and Panned
 * only do the arithmetic. mPanning and mPreviousMouse carry a drag from one frame to the next.
 */
#include "editor/EditorCameraControl.h"

#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "editor/DorvelEditor.h"
#include "graphics/Camera.h"
#include "platform/InputManager.h"

#include <algorithm>
#include <cmath>
#include <iostream>

DORVEL_EDITOR_WINDOW(EditorCameraControl, CameraControl)

namespace
{
    constexpr uint8_t MiddleButton = 2;

    bool IsDown(KeyState state)
    {
        return state == KeyStates::Pressed || state == KeyStates::Held;
    }
}

glm::vec3 EditorCameraControl::Zoomed(const glm::vec3& scale, int wheel)
{
    // The y step below divides by scale.x.
    if (scale.x == 0.0f)
        return scale;
    // Scale (1, 2) with wheel 2 gives x 0.81 and y 1.62. y follows the clamped x, so the aspect
    // holds at MinScale too.
    const float x = std::max(scale.x * std::pow(ZoomStep, static_cast<float>(wheel)), MinScale);
    return glm::vec3(x, scale.y / scale.x * x, scale.z);
}

glm::vec3 EditorCameraControl::Panned(const glm::vec3& position, const glm::ivec2& pixels, float scaleX)
{
    // The vertical step uses the x scale too, so a drag moves the view evenly both ways.
    return position + glm::vec3(-pixels.x * PanSpeed * scaleX, pixels.y * PanSpeed * scaleX, 0.0f);
}

void EditorCameraControl::Draw(DorvelEditor& editor)
{
    Step(editor);
}

bool EditorCameraControl::Step(DorvelEditor& editor)
{
    const glm::ivec2 mouse = MousePosition;
    // A drag's first frame moves by zero, as there is no earlier drag position to measure from.
    const glm::ivec2 moved = mPanning ? mouse - mPreviousMouse : glm::ivec2(0);
    mPreviousMouse = mouse;
    // Stays false unless the button is seen down below, so zooming in mid-drag makes the next
    // frame a first frame again.
    mPanning = false;
    const bool ctrl = IsDown(KeyboardStates[SDLK_LCTRL]) || IsDown(KeyboardStates[SDLK_RCTRL]);
    if (ctrl && MouseWheel.y != 0)
    {
        if (editor.mEditorCamera == nullptr)
        {
            std::cout << "ERROR: no camera on the editor, cant zoom it " << std::endl;
            return false;
        }
        Transform2D* transform = editor.mEditorCamera->mOwnerObj == nullptr
                                     ? nullptr
                                     : editor.mEditorCamera->mOwnerObj->GetComponent<Transform2D>();
        if (transform == nullptr)
            return false;
        transform->mLocalTransform.mScale = Zoomed(transform->mLocalTransform.mScale, MouseWheel.y);
        return true;
    }
    if (!IsDown(MouseButtonStates[MiddleButton]))
        return false;
    mPanning = true;
    if (editor.mEditorCamera == nullptr)
    {
        std::cout << "ERROR: no camera on the editor, cant move it " << std::endl;
        return false;
    }
    Transform2D* transform =
        editor.mEditorCamera->mOwnerObj == nullptr ? nullptr : editor.mEditorCamera->mOwnerObj->GetComponent<Transform2D>();
    if (transform == nullptr)
    {
        std::cout << "ERROR: no transform of the camera " << std::endl;
        return false;
    }
    // The pan starts from the world position and scale, so they are brought up to date first.
    transform->UpdateWorldTransform();
    const TransformData& world = transform->mWorldTransform;
    transform->SetWorldPos(Panned(world.mPosition, moved, world.mScale.x));
    return true;
}
