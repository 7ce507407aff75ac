// The editor's answers to the engine's editor hooks: the level state reaches the editor
// and its GUI layer only through these, and the component panels record their edits for
// undo through them.
#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/Transform2D.h"
#include "editor/DorvelEditor.h"
#include "editor/GuiPlatform.h"
#include "graphics/Camera.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/TextComponent.h"
#include "physics/RigidBody.h"

namespace
{
    void RecordEdit(Component& component)
    {
        // Panels are drawn only by the editor's inspector, so an editor exists; a panel
        // drawn anywhere else has nothing to record into.
        if (DorvelEditor* editor = DorvelEditor::Existing())
            editor->RecordComponentEdit(component);
    }

    void BeginGuiFrame()
    {
        // Dead objects are deleted right after this; none may stay in the selection.
        if (DorvelEditor* editor = DorvelEditor::Existing())
            editor->ForgetVanishedObjects();
        ImGuiPlatformNewFrame();
    }

    void UpdateEditor()
    {
        // Without a GUI frame the windows cannot be drawn (a level without objects).
        if (ImGuiPlatformFrameOpen())
            DorvelEditor::Instance()->Update();
    }

    const bool HooksInstalled = [] {
        EditorHooks::Play = EditorPlay;
        EditorHooks::Pause = EditorPause;
        EditorHooks::Stop = EditorStop;
        EditorHooks::Restart = EditorRestart;
        EditorHooks::SetUpGui = ImGuiPlatformInit;
        EditorHooks::BeginGuiFrame = BeginGuiFrame;
        EditorHooks::UpdateEditor = UpdateEditor;
        EditorHooks::DrawGui = ImGuiPlatformRender;
        EditorHooks::DeleteEditor = DorvelEditor::Delete;
        EditorHooks::ClearSpawnPreviews = [] { SpawnPreviews.clear(); };
        EditorHooks::ShutDownGui = ImGuiPlatformShutdown;
        EditorHooks::RecordComponentEdit = RecordEdit;
        Transform2D::RecordEdit = RecordEdit;
        Camera::RecordEdit = RecordEdit;
        SpriteAnimation::RecordEdit = RecordEdit;
        TextComponent::RecordEdit = RecordEdit;
        RigidBody::RecordEdit = RecordEdit;
        return true;
    }();
}
