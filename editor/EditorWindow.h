#pragma once
// The editor's windows are objects that the editor makes afresh with every editor (so their
// scratch state lives as long as one run of one level, like the rest of the editor's
// state) and draws once per frame. Each window class registers itself from its own file
// with DORVEL_EDITOR_WINDOW and a slot; the slot fixes where in the editor's frame it is
// drawn, so the drawing order never depends on the order in which files are initialised:
//
//     // ObjectListWindow.cpp
//     DORVEL_EDITOR_WINDOW(ObjectListWindow, ObjectList)
//
// A window tests its own show flag (the editor's mShow... members) in Draw, records its
// rectangle with DorvelEditor::RecordWindowRect between Begin and End so that clicks over
// it never reach the level, and edits the level only through the editor's services and
// undo records.
#include <string>

class DorvelEditor;

// The places of the editor's frame, in drawing order.
enum class EditorWindowSlot
{
    SaveIcon,
    MainMenu,
    Toolbar,
    RenderLayers,
    ObjectList,
    FpsGraph,
    SelectedObject,
    TagManager,
    Animations,
    CollisionGroups,
    LevelGenerator,
    AudioManager,
    ArchetypeManager,
    SpriteComponent,
    GuiDemo,
    Console,
    // Not a window: the editor camera's zoom and pan, run after the limit lines.
    CameraControl,
};

class EditorWindow
{
public:
    virtual ~EditorWindow() = default;
    // Draws the window for this frame (or nothing while it is closed).
    virtual void Draw(DorvelEditor& editor) = 0;
    // Whether Draw also runs in play mode with the setting "Debug" on; only the toolbar,
    // the FPS graph and the console do.
    virtual bool DrawsInPlay() const { return false; }
    // Writes the window's own files; called by DorvelEditor::SaveEverything after the
    // level and the archetypes (the level generator's parameters, for one).
    virtual void Save() {}
};

using EditorWindowFactory = EditorWindow* (*)();

// Adds a window class to the editor's list; windows of one slot are drawn in name order.
// Returns true so that it can initialise a static.
bool RegisterEditorWindow(EditorWindowSlot slot, const std::string& name, EditorWindowFactory factory);

#define DORVEL_EDITOR_WINDOW(ClassName, Slot)                                                \
    namespace                                                                                \
    {                                                                                        \
        const bool ClassName##WindowRegistered = RegisterEditorWindow(                       \
            EditorWindowSlot::Slot, #ClassName, []() -> EditorWindow* { return new ClassName(); }); \
    }
