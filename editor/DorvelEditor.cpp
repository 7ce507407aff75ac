// The editor singleton and its frame. The object services, saving, shortcuts, mouse editing
// and run modes are members or companions defined in the other DorvelEditor*.cpp files.
#include "editor/DorvelEditor.h"

#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Settings.h"
#include "editor/Changes.h"
#include "editor/ChangesEditComponent.h"
#include "editor/EditorConsole.h"
#include "editor/GuiTheme.h"
#include "graphics/Camera.h"
#include "graphics/GraphicSys.h"
#include "graphics/LineRender.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/Texture.h"
#include "physics/ColliderComponent.h"
#include "platform/InputManager.h"

#include <algorithm>
#include <tuple>

// Null until Instance makes the editor and null again after the destructor, so it also tells
// whether one exists.
DorvelEditor* DorvelEditor::sInstance = nullptr;

namespace
{
    // Holds a factory instead of a window, so that each new editor gets windows of its own.
    struct WindowClass
    {
        EditorWindowSlot slot;
        std::string name;
        EditorWindowFactory factory;
    };

    // Filled by the window classes' static initialisers, before main.
    std::vector<WindowClass>& WindowClasses()
    {
        // A function-local static is built on the first call, so registration works whichever
        // file's initialisers run first.
        static std::vector<WindowClass> classes;
        return classes;
    }

    const Color LimitLineColor{0.6235f, 0.353f, 1.0f, 1.0f};
}

bool RegisterEditorWindow(EditorWindowSlot slot, const std::string& name, EditorWindowFactory factory)
{
    WindowClasses().push_back({slot, name, factory});
    // The constant result lets a registration call initialise a static variable.
    return true;
}

DorvelEditor* DorvelEditor::Instance()
{
    // The pointer is assigned only after the constructor returns, so code reached from the
    // constructor must not call Instance, which would start building another editor.
    if (sInstance == nullptr)
        sInstance = new DorvelEditor();
    return sInstance;
}

DorvelEditor* DorvelEditor::Existing()
{
    return sInstance;
}

void DorvelEditor::Delete()
{
    // Deleting null does nothing, so this may be called without an editor; the destructor resets
    // the pointer.
    delete sInstance;
}

DorvelEditor::DorvelEditor()
{
    const Settings* settings = Settings::Instance();
    mResolutionInput[0] = settings->ResWidth;
    mResolutionInput[1] = settings->ResHeight;
    mFpsInput = settings->FPS;

    // A level without "Camera" still gets the whole editor: everything that maps the mouse
    // or moves the view checks for the camera where it needs it.
    if (GameObject* camera = Manager::FindObject("Camera"))
        mEditorCamera = camera->GetComponent<Camera>();
    // Covers both a missing object and one that lacks the component.
    if (mEditorCamera == nullptr)
        Log::Line("Could not get the camera for Editor");

    // Styling needs a current ImGui context; without one the rest of the editor is still built.
    if (ImGui::GetCurrentContext() != nullptr)
    {
        SetEditorStyle();
        SetEditorColors();
    }
    mConsole = std::make_unique<EditorConsole>();
    // The engine's log lines show in the console too.
    Log::SetConsole([console = mConsole.get()](const std::string& line) { console->AddLog("%s", line.c_str()); });
    LoadToolbarTextures();
    MakeWindows();
}

DorvelEditor::~DorvelEditor()
{
    // The log's callback holds a raw pointer to the console, so it is unhooked before the console
    // member is destroyed.
    Log::SetConsole(nullptr);
    // The stacks hold raw pointers owned by the editor, so clearing them alone would leak the
    // records.
    for (Changes::iChange* change : mUndo)
        delete change;
    for (Changes::iChange* change : mRedo)
        delete change;
    mUndo.clear();
    mRedo.clear();
    // The preview objects have no parent, so no tree operation ever deletes them.
    delete mPreviewObject;
    delete mPreviewBackground;
    sInstance = nullptr;
}

void DorvelEditor::LoadToolbarTextures()
{
    const auto load = [](const char* path) {
        auto texture = std::make_unique<Texture>();
        texture->LoadTexTure(path);
        if (texture->mTextureId == 0)
        {
            // A missing image must not leave the toolbar without its buttons.
            texture->mWidth = texture->mHeight = 1;
            texture->mPixels = new unsigned char[4]{255, 255, 255, 255};
            texture->Upload();
        }
        // Tested again because the fallback upload may have supplied an id since the first test.
        if (texture->mTextureId != 0)
        {
            glBindTexture(GL_TEXTURE_2D, texture->mTextureId);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        }
        return texture;
    };
    mPlayTexture = load("Assets/Sprites/PlayPause/Play.png");
    mPauseTexture = load("Assets/Sprites/PlayPause/Pause.png");
    mReplayTexture = load("Assets/Sprites/PlayPause/Replay.png");
    mSaveTexture = load("Assets/Sprites/PlayPause/Save.png");
    mStopTexture = load("Assets/Sprites/PlayPause/Stop.png");
}

void DorvelEditor::MakeWindows()
{
    // Sorted as a copy, since the registration list outlives this editor and serves the next one
    // too.
    std::vector<WindowClass> classes = WindowClasses();
    std::stable_sort(classes.begin(), classes.end(), [](const WindowClass& a, const WindowClass& b) {
        // Static initialisers in different files run in no fixed order, so sorting by slot and
        // then by name is what makes the drawing order predictable.
        return std::tie(a.slot, a.name) < std::tie(b.slot, b.name);
    });
    for (const WindowClass& entry : classes)
        mWindows.push_back({entry.slot, std::unique_ptr<EditorWindow>(entry.factory())});
}

EditorWindow* DorvelEditor::FindWindow(EditorWindowSlot slot) const
{
    // The list is in slot and name order, so of several windows in one slot the one whose name
    // sorts first is returned.
    for (const SlotWindow& entry : mWindows)
        if (entry.slot == slot)
            return entry.window.get();
    return nullptr;
}

void DorvelEditor::DrawWindows(EditorWindowSlot first, EditorWindowSlot last, bool playMode)
{
    for (const SlotWindow& entry : mWindows)
    {
        // Both ends of the range are included, so passing the same slot twice draws that slot
        // alone.
        if (entry.slot < first || entry.slot > last)
            continue;
        if (!playMode || entry.window->DrawsInPlay())
            entry.window->Draw(*this);
    }
}

void DorvelEditor::RecordWindowRect()
{
    const ImVec2 position = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    // ImGui gives the top left corner: a window at (100, 50) of size 200 by 80 is stored as centre
    // (200, 90) with size (200, 80).
    mWindowRects.emplace_back(position.x + size.x * 0.5f, position.y + size.y * 0.5f, size.x, size.y);
}

void DorvelEditor::Update()
{
    if (!EditorMode)
    {
        DrawWindows(EditorWindowSlot::SaveIcon, EditorWindowSlot::Console, true);
        return;
    }

    if (mEditorCamera != nullptr)
    {
        // Mapped first so that the steps below see this frame's position; without a camera the
        // last values stay.
        const glm::vec3 world = mEditorCamera->ScreenToWorld(glm::vec2(MousePosition));
        mMouseInWorld[0] = world.x;
        mMouseInWorld[1] = world.y;
    }
    mMenuOpen = false;
    // The windows drawn below fill this list again, and UpdateMouse runs after the last of them so
    // that the list is complete by then.
    mWindowRects.clear();
    // Objects deleted since the last frame must leave the selection before the shortcuts and
    // windows follow its pointers.
    ForgetVanishedObjects();

    HandleShortcuts();
    DrawWindows(EditorWindowSlot::SaveIcon, EditorWindowSlot::SpriteComponent, false);
    if (mShowGuiDemo)
        ImGui::ShowDemoWindow(&mShowGuiDemo);
    DrawWindows(EditorWindowSlot::Console, EditorWindowSlot::Console, false);
    // A window may have rebuilt objects (an archetype update deletes instances' children).
    ForgetVanishedObjects();

    if (mFollowPlayer)
        FollowPlayer();
    if (Settings::Instance()->AutoSave)
        UpdateAutoSave();
    else
        mAutoSaveTimer = 0.0f;
    DrawLimitLines(0.0f, 0.0f);
    DrawWindows(EditorWindowSlot::CameraControl, EditorWindowSlot::CameraControl, false);
    UpdateMouse();
    // Copied after UpdateMouse, so during that step the pair still holds the previous frame's
    // position.
    mPrevMouseInWorld[0] = mMouseInWorld[0];
    mPrevMouseInWorld[1] = mMouseInWorld[1];
    UpdateArchetypePreview();
    UpdateEditPreview();
    if (Settings::Instance()->Debug)
        DebugDrawColliders();
    ApplyFastForward();
}

void DorvelEditor::ApplyFastForward()
{
    if (mFastForwardLeft <= 0.0f)
        return;
    // Spreads the amount evenly over the duration: 30 over 3 with a DeltaTime of 0.02 moves the
    // world by 0.2 this frame.
    const float step = mFastForwardAmount / mFastForwardDuration * DeltaTime;
    GameHooks::ScrollParallax(step);
    GameHooks::MoveWorld(step);
    GameHooks::ScrollParallaxIslands(step);
    mFastForwardLeft -= DeltaTime;
}

void DorvelEditor::DebugDrawColliders()
{
    std::vector<GameObject*> objects;
    Manager::CollectObjects(objects);
    for (GameObject* object : objects)
    {
        ColliderComponent* collider = object->GetDerivedComponent<ColliderComponent>();
        if (collider != nullptr && collider->mActive)
            collider->DebugDraw();
    }
}

void DorvelEditor::DrawLimitLines(float a, float b)
{
    float y1 = b;
    float y2 = a;
    // Two zeros ask for the wheel's limits, so a pair of lines both at height 0 cannot be
    // requested.
    if (a == 0.0f && b == 0.0f)
    {
        GameObject* wheel = Manager::FindObject("SWheel");
        float upper = 0.0f;
        float lower = 0.0f;
        if (wheel == nullptr || !GameHooks::WheelLimits(*wheel, upper, lower))
            return;
        y1 = upper;
        y2 = lower;
    }
    if (mEditorCamera == nullptr || mEditorCamera->mTransform == nullptr || GraphicSys::mLineRender == nullptr)
        return;
    const TransformData& view = mEditorCamera->mTransform->mWorldTransform;
    // The lines reach twice the camera's x scale to either side of it, so they widen with the
    // view: at x 10 and scale 3 they run from 4 to 16.
    const float c = view.mPosition.x;
    const float s = view.mScale.x;
    GraphicSys::mLineRender->AddLine(glm::vec2(c - 2.0f * s, y1), glm::vec2(c + 2.0f * s, y1), LimitLineColor);
    GraphicSys::mLineRender->AddLine(glm::vec2(c - 2.0f * s, y2), glm::vec2(c + 2.0f * s, y2), LimitLineColor);
}

void DorvelEditor::FollowPlayer()
{
    GameObject* player = Manager::FindObject("Player");
    const Transform2D* transform = player != nullptr ? player->GetComponent<Transform2D>() : nullptr;
    if (transform == nullptr)
        return;
    const float x = transform->mLocalTransform.mPosition.x;
    // Only the movement since the last call is applied: with a start of 5 and the player at 7, the
    // islands and ShipDistance get 2, and 7 becomes the new start. The start must match the
    // player's position when following is switched on, or the first frame applies the whole gap.
    const float d = x - mFollowStartX;
    GameHooks::ShiftParallaxIslands(d);
    ShipDistance += d;
    mFollowStartX = x;
}

void DorvelEditor::UpdateEditPreview()
{
    if (GameObject* ship = Manager::FindObject("Ship"))
    {
        for (GameObject* child : ship->mChildList)
        {
            // The selected child is left to the code below, or its skeleton would be updated twice
            // in one frame.
            if (child == mSelected || child->mName == "SReload")
                continue;
            if (SpineAnimation* skeleton = child->GetComponent<SpineAnimation>())
                skeleton->Update();
        }
    }
    if (mSelected == nullptr)
        return;
    if (ParticleSystem* particles = mSelected->GetComponent<ParticleSystem>())
        particles->Update();
    if (SpriteAnimation* animation = mSelected->GetComponent<SpriteAnimation>())
        animation->Update();
    if (SpineAnimation* skeleton = mSelected->GetComponent<SpineAnimation>())
        skeleton->Update();
    if (GameHooks::FlotatePreviewOn())
        if (Component* flotate = Changes::FindComponentByClassName(*mSelected, "FlotateComponent"))
            flotate->Update();
    if (Component* confetti = Changes::FindComponentByClassName(*mSelected, "Confetti"))
    {
        confetti->Update();
        // The block above updates only the selected object's own particle system, so those of its
        // children are updated here.
        for (GameObject* child : mSelected->mChildList)
            if (ParticleSystem* particles = child->GetComponent<ParticleSystem>())
                particles->Update();
    }
}

void DorvelEditor::AddChange(Changes::iChange* change)
{
    if (change == nullptr)
        return;
    // With a cap of 200, the oldest record goes once the stack holds 201, and the push below
    // brings it back to 201.
    if (mUndo.size() > UndoCap)
    {
        delete mUndo.front();
        mUndo.pop_front();
    }
    // The undone records belong to a sequence that this new change replaces, so they can no longer
    // be applied after it.
    for (Changes::iChange* discarded : mRedo)
        delete discarded;
    mRedo.clear();
    mUndo.push_back(change);
}

void DorvelEditor::Undo()
{
    if (mUndo.empty())
        return;
    Changes::iChange* change = mUndo.back();
    mUndo.pop_back();
    change->Undo();
    // The same record moves across instead of a copy, because its Undo may have stored in it the
    // state that Redo needs.
    mRedo.push_back(change);
    ForgetVanishedObjects();
}

void DorvelEditor::Redo()
{
    if (mRedo.empty())
        return;
    Changes::iChange* change = mRedo.back();
    mRedo.pop_back();
    change->Redo();
    // Pushed directly and not through AddChange, which would delete the records still waiting in
    // mRedo.
    mUndo.push_back(change);
    ForgetVanishedObjects();
}

void DorvelEditor::RecordComponentEdit(Component& component)
{
    // The record takes the component's JSON in its constructor, so calling this after the edit
    // would store the new state and leave undo nothing to restore.
    AddChange(new Changes::EditComponent(component));
}

void DorvelEditor::Notify(const std::string& line)
{
    // The log hands the line to the console as well.
    Log::Line(line);
}
