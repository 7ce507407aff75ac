// Mouse editing in the level view. A click picks the sprite or skeleton drawn last under the
// mouse, Ctrl+click adds or removes it, a horizontal drag draws a selection band, and the
// Moving and Scaling tools drag the whole selection by its handles or from inside its box
// (Ctrl at the start of a move duplicates the selection first). Each drag is one undo
// record, pushed before anything moves. Clicks over editor windows never reach the level.
#include "editor/DorvelEditor.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform2D.h"
#include "editor/ChangesMultiComponentEdit.h"
#include "graphics/Camera.h"
#include "graphics/GraphicSys.h"
#include "graphics/LineRender.h"
#include "graphics/RenderLayer.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/ShapeTests.h"
#include "platform/InputManager.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
    const Color BoxColor{1.0f, 0.0f, 1.0f, 1.0f};
    const Color BandColor{0.0f, 0.0f, 1.0f, 1.0f};
    const Color XHandleColor{0.0f, 1.0f, 0.0f, 1.0f};
    const Color YHandleColor{0.0f, 1.0f, 1.0f, 1.0f};
    const Color CornerColor{1.0f, 1.0f, 0.0f, 1.0f};
    const Color ActiveColor{1.0f, 0.0f, 0.0f, 1.0f};

    // Band selection and picking while dragging tell vertical from horizontal by this many
    // pixels of horizontal drag.
    constexpr float BandDragPixels = 3.0f;
    // GetMouseDragDelta stays zero until the mouse has moved past ImGui's drag threshold, so a
    // horizontal delta between this value and BandDragPixels means a drag that is mostly vertical.
    // Such a drag keeps picking, and a wider one draws the band.
    constexpr float PickDragPixels = 0.004f;
    // World scale change per pixel of a scale drag.
    constexpr float ScalePerPixel = 0.07f;
    // A scale drag never takes a world scale below this (a zero scale breaks the children).
    constexpr float SmallestScale = 0.001f;

    // An axis-aligned rectangle in world units with y pointing up, so maxY is the top edge.
    // Contains counts the edges as inside.
    struct Rect
    {
        float minX, minY, maxX, maxY;
        bool Contains(float x, float y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
    };

    // The tool handles of the current selection box. They are rebuilt from the box in each
    // UpdateMouse call, so the over flags tell only where the mouse is now; what a running drag
    // does is kept in the mDrag members.
    struct Handles
    {
        Rect x, y, corner;
        bool overX = false, overY = false, overCorner = false;
    };

    void DrawRect(const Rect& rect, const Color& color)
    {
        if (GraphicSys::mLineRender == nullptr)
            return;
        GraphicSys::mLineRender->AddRect(glm::vec2(rect.minX, rect.maxY), glm::vec2(rect.maxX, rect.maxY),
                                         glm::vec2(rect.maxX, rect.minY), glm::vec2(rect.minX, rect.minY), color);
    }

    // The owners of sprites and skeletons in unlocked layers, in drawing order, except
    // locked objects.
    std::vector<GameObject*> PickableObjects()
    {
        // The order matters to the callers: they let a later hit replace an earlier one, which
        // makes the object drawn last win. An object that owns two matching drawables is listed
        // twice.
        std::vector<GameObject*> objects;
        for (const RenderLayer* layer : GraphicSys::mRenderLayers)
        {
            if (layer == nullptr || layer->mLocked)
                continue;
            for (IDrawable* drawable : layer->GetDrawables())
            {
                // Drawables that are neither a sprite nor a skeleton leave component null and are
                // dropped by the owner test below.
                Component* component = dynamic_cast<SpriteComponent*>(drawable);
                if (component == nullptr)
                    component = dynamic_cast<SpineAnimation*>(drawable);
                GameObject* owner = component != nullptr ? component->mOwnerObj : nullptr;
                if (owner != nullptr && owner->mAlive && !owner->mLocked)
                    objects.push_back(owner);
            }
        }
        return objects;
    }

    // Tests the point against the object's world box, whose full size is its world scale. With
    // turned set the box follows the object's rotation; without it, or at orientation 0, the box
    // is axis-aligned and a mirrored scale of -2 counts as a size of 2.
    bool Hits(const GameObject& object, float x, float y, bool turned)
    {
        const Transform2D* transform = object.GetComponent<Transform2D>();
        if (transform == nullptr)
            return false;
        const TransformData& world = transform->mWorldTransform;
        const glm::vec3 point(x, y, 0.0f);
        const glm::vec3 centre(world.mPosition.x, world.mPosition.y, 0.0f);
        if (turned && world.mOrientation != 0.0f)
            return PointInOrientedRect(point, centre, world.mScale.x, world.mScale.y, world.mOrientation);
        return PointInRect(point, centre, std::fabs(world.mScale.x), std::fabs(world.mScale.y));
    }

    bool CtrlHeld()
    {
        return ImGui::GetIO().KeyCtrl;
    }
}

// Each stored rect holds its centre in x and y and its full size in z and w, in screen pixels. A
// rect of (100, 50, 40, 20) therefore covers x 80 to 120 and y 40 to 60.
bool DorvelEditor::IsMouseOverWindow() const
{
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    for (const ImVec4& rect : mWindowRects)
    {
        if (mouse.x >= rect.x - rect.z * 0.5f && mouse.x <= rect.x + rect.z * 0.5f && mouse.y >= rect.y - rect.w * 0.5f &&
            mouse.y <= rect.y + rect.w * 0.5f)
            return true;
    }
    return false;
}

// Reads the corners that UpdateMouse stored, so it is valid only after a box was computed. A
// selection without any transform leaves the old corners in place, which is why UpdateMouse also
// checks haveBox.
bool DorvelEditor::IsMouseInSelectionBox() const
{
    if (mSelection.empty())
        return false;
    // Corners run top left, top right, bottom right, bottom left: the left and top edges come from
    // corner 0, the right edge from corner 1 and the bottom edge from corner 2.
    const Rect box{mSelectionBox[0].x, mSelectionBox[2].y, mSelectionBox[1].x, mSelectionBox[0].y};
    return box.Contains(mMouseInWorld[0], mMouseInWorld[1]);
}

// Works in a fixed order: box and handles from the current transforms, then the active tool, then
// Delete, then the end of a drag. The box is measured before the tool moves anything, so during a
// drag it shows where the selection stood at the start of the frame.
void DorvelEditor::UpdateMouse()
{
    // The selection box of this frame. An empty selection has none, and no handles.
    Rect box{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
    bool haveBox = false;
    if (!mSelection.empty())
    {
        const Transform2D* view = mEditorCamera != nullptr ? mEditorCamera->mTransform : nullptr;
        // The least half size of an object's box. It grows with the camera scale, so tiny or flat
        // objects keep a visible box: at camera scale 1, an object 0.02 wide gets a half width of
        // 0.05 and a box 0.1 wide.
        const float smallest = 0.05f * (view != nullptr ? view->mLocalTransform.mScale.x : 1.0f);
        for (const GameObject* object : mSelection)
        {
            const Transform2D* transform = object->GetComponent<Transform2D>();
            if (transform == nullptr)
                continue;
            const TransformData& world = transform->mWorldTransform;
            // The absolute value keeps the box the right way round for mirrored objects. Rotation
            // is not taken into account, so a turned object adds its unrotated extent.
            const float hx = std::max(std::fabs(world.mScale.x) * 0.5f, smallest);
            const float hy = std::max(std::fabs(world.mScale.y) * 0.5f, smallest);
            box.minX = std::min(box.minX, world.mPosition.x - hx);
            box.maxX = std::max(box.maxX, world.mPosition.x + hx);
            box.minY = std::min(box.minY, world.mPosition.y - hy);
            box.maxY = std::max(box.maxY, world.mPosition.y + hy);
            haveBox = true;
        }
    }
    if (haveBox)
    {
        mSelectionBox[0] = ImVec2(box.minX, box.maxY);
        mSelectionBox[1] = ImVec2(box.maxX, box.maxY);
        mSelectionBox[2] = ImVec2(box.maxX, box.minY);
        mSelectionBox[3] = ImVec2(box.minX, box.minY);
        DrawRect(box, BoxColor);
    }
    const bool insideBox = haveBox && IsMouseInSelectionBox();

    const bool over = IsMouseOverWindow();
    Handles handles;
    if (haveBox)
    {
        // The handles scale with the box but have a least size. A box 2 wide and 4 high gives an x
        // handle 1.6 long and 0.4 thick, a y handle 3.2 long and 0.2 thick, and a corner square
        // reaching 0.5 each way from the top right corner. A box of 0.1 by 0.1 still gets arms 0.8
        // long and 0.15 thick.
        const float w = box.maxX - box.minX;
        const float h = box.maxY - box.minY;
        const float cx = (box.minX + box.maxX) * 0.5f;
        const float cy = (box.minY + box.maxY) * 0.5f;
        const float a = std::max(0.8f, 0.8f * w);
        const float t = std::max(0.15f, 0.1f * h);
        const float u = std::max(0.15f, 0.1f * w);
        const float b = std::max(0.8f, 0.8f * h);
        const float d = 0.25f * std::min(w, h);
        handles.x = {cx, cy - t, cx + a, cy};
        handles.y = {cx, cy, cx + u, cy + b};
        handles.corner = {box.maxX - d, box.maxY - d, box.maxX + d, box.maxY + d};
        handles.overX = handles.x.Contains(mMouseInWorld[0], mMouseInWorld[1]);
        handles.overY = handles.y.Contains(mMouseInWorld[0], mMouseInWorld[1]);
        handles.overCorner = handles.corner.Contains(mMouseInWorld[0], mMouseInWorld[1]);
    }

    const ImGuiIO& io = ImGui::GetIO();
    // Only the tools and Delete are held back by a hovered window or an open menu. The release
    // check further down still runs, so a drag that ends over a window is closed.
    if (!ImGui::IsWindowHovered(ImGuiHoveredFlags_AnyWindow) && !mMenuOpen)
    {
        bool carryOn = true;
        switch (mToolMode)
        {
        case Selecting:
        {
            if (haveBox)
            {
                DrawRect(handles.x, XHandleColor);
                DrawRect(handles.y, YHandleColor);
            }
            // Only the horizontal part of the drag decides between picking and the band.
            const float dragX = std::fabs(ImGui::GetMouseDragDelta(0).x);
            if ((ImGui::IsMouseClicked(0) || (dragX > PickDragPixels && dragX < BandDragPixels)) && !over)
            {
                bool hitBefore = false;
                for (GameObject* object : PickableObjects())
                {
                    if (!Hits(*object, mMouseInWorld[0], mMouseInWorld[1], true))
                        continue;
                    // Objects arrive in drawing order. With Ctrl held, an unselected object hit
                    // first was pushed to the back; it is taken out again when another hit lies
                    // above it. With A under B, A is added, removed, and B is added, so one click
                    // adds only the upper one.
                    if (hitBefore && !mSelection.empty())
                        mSelection.pop_back();
                    if (!CtrlHeld())
                        SelectOnly(object);
                    else if (IsSelected(object))
                    {
                        Deselect(object);
                        // Deselect leaves mSelected null when it pointed at this object, so the
                        // last remaining entry takes over.
                        mSelected = mSelection.empty() ? nullptr : mSelection.back();
                    }
                    else if (!IsInSelection(object))
                    {
                        // A selection built this way never holds an object together with one of
                        // its ancestors: a child of a selected object is refused above, and adding
                        // a parent drops its descendants. Otherwise a move would shift the child
                        // once with its parent and once for itself.
                        mSelection.push_back(object);
                        mSelected = object;
                        DeselectDescendants(object);
                    }
                    hitBefore = true;
                }
                // insideBox still refers to the box from before this click. A plain click on empty
                // level outside that box narrows a multiple selection to mSelected, while one
                // inside it keeps the whole selection.
                if (!CtrlHeld() && !insideBox)
                    SelectOnly(mSelected);
            }
            if (ImGui::IsMouseDragging(0) && dragX > BandDragPixels && !over && mEditorCamera != nullptr)
            {
                mMouseDragging = true;
                const glm::vec3 start = mEditorCamera->ScreenToWorld(glm::vec2(io.MouseClickedPos[0].x, io.MouseClickedPos[0].y));
                // Sorting the two corners lets the band be dragged in any direction: from (5, 2)
                // to (1, 6) it spans x 1 to 5 and y 2 to 6.
                const Rect band{std::min(start.x, mMouseInWorld[0]), std::min(start.y, mMouseInWorld[1]),
                                std::max(start.x, mMouseInWorld[0]), std::max(start.y, mMouseInWorld[1])};
                DrawRect(band, BandColor);
                // Rebuilt on each frame of the drag, so objects drop out again when the band
                // shrinks. Only an object's position has to lie inside, not its whole box.
                mSelection.clear();
                for (GameObject* object : PickableObjects())
                {
                    const Transform2D* transform = object->GetComponent<Transform2D>();
                    if (transform != nullptr &&
                        band.Contains(transform->mWorldTransform.mPosition.x, transform->mWorldTransform.mPosition.y))
                        mSelection.push_back(object);
                }
            }
            break;
        }
        case Moving:
        case Scaling:
            if (!mSelection.empty())
                carryOn = DragSelection(handles.overX, handles.overY, handles.overCorner, insideBox, over);
            if (carryOn && haveBox && !mMouseDragging)
            {
                DrawRect(handles.x, handles.overX ? ActiveColor : XHandleColor);
                DrawRect(handles.y, handles.overY ? ActiveColor : YHandleColor);
                if (mToolMode == Scaling)
                    DrawRect(handles.corner, handles.overCorner ? ActiveColor : CornerColor);
            }
            else if (carryOn && haveBox)
            {
                // During a drag the colours show what the drag changes rather than where the mouse
                // is. A free drag sets no flag and lights both arms, an axis drag lights one, and
                // a uniform drag lights only the corner.
                DrawRect(handles.x, mDragAxisX || !(mDragAxisY || mDragUniform) ? ActiveColor : XHandleColor);
                DrawRect(handles.y, mDragAxisY || !(mDragAxisX || mDragUniform) ? ActiveColor : YHandleColor);
                if (mToolMode == Scaling)
                    DrawRect(handles.corner, mDragUniform ? ActiveColor : CornerColor);
            }
            break;
        }
        if (!carryOn)
            return;
        // Delete typed into a text field edits the text, not the level.
        if (IsKeyPressed(SDLK_DELETE) && !io.WantCaptureKeyboard)
            DestroySelected();
    }

    if (IsLeftMouseReleased())
        mMouseDragging = mDragAxisX = mDragAxisY = mDragUniform = false;

    // Removes repeats, such as an object the band found through two drawables, which a drag would
    // otherwise change twice. Sorting orders the list by address, so the order of picking is lost
    // and mSelected alone remembers the last pick.
    std::sort(mSelection.begin(), mSelection.end());
    mSelection.erase(std::unique(mSelection.begin(), mSelection.end()), mSelection.end());
}

// The record goes to AddChange while still empty and is filled through the same pointer, so
// AddChange must neither copy nor drop it. It has to hold each transform before DragSelection
// changes it. Returns false at the first object without a transform.
bool DorvelEditor::StartDrag()
{
    auto* record = new Changes::MultiComponentEdit();
    AddChange(record);
    mMouseDragging = true;
    for (const GameObject* object : mSelection)
    {
        const Transform2D* transform = object->GetComponent<Transform2D>();
        if (transform == nullptr)
        {
            Log::Line("Couldnt get the tranform for the editor moving function, object: " + object->mName);
            return false;
        }
        record->Add(*transform);
    }
    return true;
}

// Makes the copies the selection, so the drag that follows moves them and the originals stay put.
// If nothing could be copied, the old selection is kept and is dragged itself. DuplicateObjects
// adds its own record, so such a move leaves a creation record followed by a move record.
void DorvelEditor::DuplicateSelection()
{
    const std::vector<GameObject*> copies = DuplicateObjects(mSelection);
    if (copies.empty())
        return;
    mSelection = copies;
    mSelected = copies.front();
}

// Selects the last hit in drawing order, using the unrotated box, and keeps the selection when
// nothing is hit. It starts no drag: mMouseDragging stays clear, so moving the new pick takes
// another press.
void DorvelEditor::PickWithoutToggling(bool testWindows, bool over)
{
    if (testWindows && over)
        return;
    GameObject* picked = nullptr;
    for (GameObject* object : PickableObjects())
        if (Hits(*object, mMouseInWorld[0], mMouseInWorld[1], false))
            picked = object;
    if (picked != nullptr)
        SelectOnly(picked);
}

// Runs on each frame with a selection. The press frame chooses the kind of drag and stores it in
// the mDrag flags; later frames apply the mouse movement by those flags until UpdateMouse clears
// them on release. Returns false only when a selected object has no transform, which makes
// UpdateMouse give up the frame.
bool DorvelEditor::DragSelection(bool overX, bool overY, bool overCorner, bool insideBox, bool over)
{
    const bool moving = mToolMode == Moving;
    if (ImGui::IsMouseClicked(0))
    {
        // Duplicating comes before StartDrag, so the move record describes the copies and not the
        // originals.
        const auto start = [this, moving](bool& axis) {
            if (moving && CtrlHeld())
                DuplicateSelection();
            axis = true;
            return StartDrag();
        };
        // Stands in for an axis flag when the drag starts inside the box, leaving the three
        // members clear, which means both axes move.
        bool noAxis = false;
        bool started = true;
        // The handles overlap the box, so they are tested before insideBox; in the other order a
        // press on them inside the box would start a free drag.
        if (overX)
            started = start(mDragAxisX);
        else if (overY)
            started = start(mDragAxisY);
        else if (!moving && overCorner)
            started = start(mDragUniform);
        else if (insideBox)
            started = start(noAxis);
        else
            PickWithoutToggling(moving, over);
        if (!started)
            return false;
    }
    if (!ImGui::IsMouseDown(0) || !mMouseDragging)
        return true;

    // Scaling uses screen pixels, while moving uses world units so that objects keep up with the
    // mouse at any zoom.
    const ImVec2 pixels = ImGui::GetIO().MouseDelta;
    const float dx = mMouseInWorld[0] - mPrevMouseInWorld[0];
    const float dy = mMouseInWorld[1] - mPrevMouseInWorld[1];
    for (GameObject* object : mSelection)
    {
        Transform2D* transform = object->GetComponent<Transform2D>();
        if (transform == nullptr)
        {
            Log::Line("Couldnt get the tranform for the editor moving function, object: " + object->mName);
            return false;
        }
        transform->UpdateWorldTransform();
        if (moving)
        {
            glm::vec3 position = transform->mWorldTransform.mPosition;
            // Each test names the other axis: a y drag leaves x alone, an x drag leaves y alone,
            // and a free drag changes both. With dx 0.5 and dy 0.2, an x drag adds only 0.5 to x.
            if (!mDragAxisY)
                position.x += dx;
            if (!mDragAxisX)
                position.y += dy;
            transform->SetWorldPos(position);
            continue;
        }
        const glm::vec3 scale = transform->mWorldTransform.mScale;
        if (mDragUniform)
        {
            // Takes the smaller of the two movements, with upward counted as positive, so a purely
            // horizontal or vertical drag changes nothing. The ratio keeps the proportions: for a
            // scale of 4 by 2, pixels (2, -5) give k 2 and add 0.28 and 0.14, making 4.28 by 2.14.
            // A zero height falls back to equal steps.
            const float k = std::fabs(pixels.x) <= std::fabs(pixels.y) ? pixels.x : -pixels.y;
            const float ratio = scale.y != 0.0f ? scale.x / scale.y : 1.0f;
            transform->AddWorldScale(glm::vec3(k * ScalePerPixel * ratio, k * ScalePerPixel, 0.0f));
        }
        else
        {
            if (!mDragAxisY)
                transform->AddWorldScale(glm::vec3(pixels.x * ScalePerPixel, 0.0f, 0.0f));
            // Screen y grows downwards, so the sign is turned to make an upward drag enlarge the
            // object.
            if (!mDragAxisX)
                transform->AddWorldScale(glm::vec3(0.0f, -pixels.y * ScalePerPixel, 0.0f));
        }
        // A drag that would shrink a scale through zero stops just above it.
        glm::vec3 clamped = transform->mWorldTransform.mScale;
        // Only a scale that was positive before this step is held back; mirrored objects keep
        // their negative scale. A width of 0.1 dragged 2 pixels to the left would become -0.04 and
        // is set to 0.001 instead.
        if (scale.x > 0.0f)
            clamped.x = std::max(clamped.x, SmallestScale);
        if (scale.y > 0.0f)
            clamped.y = std::max(clamped.y, SmallestScale);
        if (clamped != transform->mWorldTransform.mScale)
            transform->SetWorldScale(clamped);
    }
    return true;
}
