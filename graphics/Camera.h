#pragma once
// The component that makes its object's transform a view of the world. Every camera that
// has been initialised sits in one global list (in order of initialisation; the first is
// the editor's main camera), and the render system draws every layer once for each active
// camera of that list, into its viewport, with its view-projection matrix.
//
// The view is an affine map with no other projection: the camera's position lands in the
// viewport's centre, the view spans world scale y above and below it and scale x times the
// window's aspect (W / H) to each side, and z passes through unscaled. The maths is also
// offered as static functions of plain values, so it can be used and tested without an
// object tree or a window.
#include "core/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

class Transform2D;
struct Viewport;

class Camera : public Component
{
    DORVEL_COMPONENT(Camera)

    Camera();
    // Leaves the camera list (a camera that never joined leaves it unchanged).
    ~Camera() override;

    // Joins the camera list under the owner's name, unless a camera of that name is in it.
    void Init() override;
    // "Zoom": edits the owner's local scale x, keeping the ratio of x to y.
    void OnEditor() override;
    // {"Camera": {"mActive", "mClearBack"}}.
    void ToJson(Json::Value& componentMap) const override;
    // Reads both flags; the camera then draws into the window's whole-window viewport.
    void FromJson(const Json::Value& value) override;

    // The owner's local scale x becomes zoom and y follows, so the view keeps its shape.
    void SetZoom(float zoom);

    // Maps world positions to the camera's viewport (from the owner's world transform and
    // the window's stored size).
    glm::mat4 GetViewProjection() const;
    // A window pixel (y down, over the whole window) to a world position.
    glm::vec3 ScreenToWorld(const glm::vec2& windowPosition) const;

    // The first camera of the list with that name, or null (with a warning unless quiet).
    static Camera* FindByName(const std::string& name, bool quiet);
    static const std::vector<Camera*>& GetCameraList();
    // Forgets every camera (process exit).
    static void ClearCameraList();

    // The view-projection of a camera placed at position with the given world scale and
    // orientation (radians), in a window of windowWidth x windowHeight pixels.
    static glm::mat4 ViewProjection(const glm::vec3& position, const glm::vec2& scale, float orientation,
                                    float windowWidth, float windowHeight);
    // Inverts a view-projection for a window pixel. A degenerate matrix (a camera of zero
    // scale) maps every pixel to the origin rather than to infinity.
    static glm::vec3 ScreenToWorld(const glm::mat4& viewProjection, const glm::vec2& windowPosition,
                                   float windowWidth, float windowHeight);

    // Called by the panel before it changes the zoom, so the editor can record the edit for
    // undo. Does nothing until the editor sets it.
    static void (*RecordEdit)(Component& component);

    bool mClearBack = true;
    std::string mName = "NO NAME YET";
    // The camera draws only while set: its own flag, apart from the component's.
    bool mActive = true;
    Transform2D* mTransform = nullptr;
    Viewport* mViewport = nullptr;
};
