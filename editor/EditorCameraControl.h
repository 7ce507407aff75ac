#pragma once
// The editor camera's zoom (Ctrl and the mouse wheel) and pan (drag with the middle mouse
// button), run once per edit-mode frame. Each wheel step scales the view by 0.9 (or its
// inverse), so no burst of steps can make the scale zero or negative; it is also kept above
// MinScale, where the view would turn singular. The camera keeps its aspect.
#include "editor/EditorWindow.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class EditorCameraControl : public EditorWindow
{
public:
    void Draw(DorvelEditor& editor) override;

    // True when the camera was zoomed or panned this frame.
    bool Step(DorvelEditor& editor);

    static constexpr float ZoomStep = 0.9f;
    static constexpr float MinScale = 0.01f;
    // World units per pixel of mouse movement, per unit of the camera's x scale.
    static constexpr float PanSpeed = 0.0025f;

    // The camera scale after `wheel` steps (positive: away from the user, zooming in).
    static glm::vec3 Zoomed(const glm::vec3& scale, int wheel);
    // The camera position after a drag of `pixels` (window pixels, y down).
    static glm::vec3 Panned(const glm::vec3& position, const glm::ivec2& pixels, float scaleX);

private:
    glm::ivec2 mPreviousMouse{0};
    bool mPanning = false;
};
