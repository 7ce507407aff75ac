#pragma once
// The in-game level editor: one object that holds the editor's whole state and runs one
// editor step per frame over the running level. It is made on first use and deleted at
// every level end and restart, so the undo history, the selection, the clipboard and every
// window's state live exactly as long as one run of one level.
//
// The editor's frame (Update) handles the shortcuts, draws the registered windows in their
// fixed slots (EditorWindow.h), then does the mouse editing and the previews. Everything
// that changes the level and can be taken back goes through AddChange with a record of
// editor/Changes*.h, made before the change itself.
//
// The selection holds plain object pointers, as the windows need them. It never keeps one
// past the object's deletion: dead objects leave it before each refresh of the tree, and
// objects deleted at once by tree operations leave it through ForgetVanishedObjects.
#include "data/Archetype.h"
#include "editor/EditorWindow.h"

#include <imgui.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class Camera;
class Component;
class EditorConsole;
class GameObject;
class Texture;

namespace Changes
{
    struct iChange;
}

// The mouse tool of the level view.
enum EditorToolMode
{
    Selecting = 0,
    Moving = 1,
    Scaling = 2,
};

class DorvelEditor
{
public:
    // The editor, made on first use (again after each deletion).
    static DorvelEditor* Instance();
    // The editor when one exists, else null; never makes one.
    static DorvelEditor* Existing();
    // Deletes the editor (level end); the next Instance() makes a fresh one.
    static void Delete();

    DorvelEditor(const DorvelEditor&) = delete;
    DorvelEditor& operator=(const DorvelEditor&) = delete;

    // The per-frame step: the whole editor in edit mode; in play mode (with the setting
    // "Debug" on) only the windows that draw in play.
    void Update();

    // ---- windows ----

    // Records the current GUI window's centre and size (call between Begin and End), so
    // that clicks over it never reach the level.
    void RecordWindowRect();
    // The first window of the slot, or null.
    EditorWindow* FindWindow(EditorWindowSlot slot) const;

    // ---- undo and redo ----

    // Pushes a new record (ownership passes to the editor); discards the redo history and,
    // past the cap, the oldest record.
    void AddChange(Changes::iChange* change);
    // Ctrl+Z and Ctrl+Y: apply the newest record and move it to the other stack.
    void Undo();
    void Redo();
    // Records the component's state before a panel changes it (EditComponent).
    void RecordComponentEdit(Component& component);

    // ---- saving ----

    // Writes the level, every archetype, the windows' own files and the asset list; does
    // nothing while a run is suspended. False when something could not be written (the
    // console and the log say what); the files that failed keep their old content.
    bool SaveEverything();
    // The timed backup of the level's objects into "Backup/", while "AutoSave" is on.
    void UpdateAutoSave();

    // ---- object services ----

    // A new child (of World when the parent is null) with a transform at the first camera
    // and a sprite, recorded for undo.
    GameObject* CreateNewObject(GameObject* parent, const std::string& name);
    // Deletes the selection with one undo record.
    void DestroySelected();
    // Ctrl+C and Ctrl+V: the clipboard keeps the selected objects' ids; a paste clones
    // those that still exist into their own parents, with one undo record.
    void CopySelection();
    void PasteClipboard();
    // Copies of the objects into their own parents, in order, with one undo record pushed;
    // the copies are returned. Objects without a parent (previews) are left out.
    std::vector<GameObject*> DuplicateObjects(const std::vector<GameObject*>& objects);

    // The Object List's search: false without a search term; true when a descendant
    // matches, or self is set and the object's own name does.
    bool MatchesObjectSearch(GameObject* object, bool self);
    // One of the selection lies somewhere below the object.
    bool HasSelectedChild(const GameObject* object) const;
    // The object or one of its ancestors below World is selected.
    bool IsInSelection(const GameObject* object) const;
    bool IsSelected(const GameObject* object) const;
    // Removes every occurrence of the object (or of its descendants) from the selection;
    // the main selected object goes too when it is one of them.
    void Deselect(const GameObject* object);
    void DeselectDescendants(const GameObject* object);
    // Makes the object the whole selection and the inspector's target (null: nothing).
    void SelectOnly(GameObject* object);
    // Takes out of the selection (and of the spawn previews) every object that is dead, lies
    // below a dead object, or no longer exists in the level; safe after tree operations that
    // delete objects at once.
    void ForgetVanishedObjects();

    // The Archetype Manager's preview ("Model object" over "archBG").
    void CrateArchetypeObjects();
    void UpdateArchetypePreview();
    void DeleteArchetypePreview();
    // Whether the object is one of the two preview objects (never saved, copied or deleted
    // through the selection).
    bool IsPreviewObject(const GameObject* object) const;

    // A combo box of every animation with a moving preview of the hovered one; the chosen
    // name, or "" when nothing was chosen this frame.
    std::string AnimationCombo(const char* label, const std::string& current);

    // ---- frame steps ----

    void HandleShortcuts();
    void UpdateMouse();
    bool IsMouseOverWindow() const;
    bool IsMouseInSelectionBox() const;
    // Two horizontal debug lines at the wheel's limits (a and b both 0) or at b and a.
    void DrawLimitLines(float a, float b);
    void FollowPlayer();
    void UpdateEditPreview();

    // Writes a line to the log, which the console shows as well (the editor's notices).
    void Notify(const std::string& line);

    // ---- state (read and written by the windows) ----

    std::unique_ptr<EditorConsole> mConsole;

    bool mShowObjectList = true;
    bool mShowSelectedObject = true;
    bool mShowFpsGraph = true;
    bool mShowConsole = true;
    bool mShowTagManager = false;
    bool mShowAudioManager = false;
    bool mShowGuiDemo = false;
    bool mShowArchetypeManager = false;
    bool mShowRenderLayers = false;
    bool mShowSpriteComponent = false;
    bool mShowAnimations = false;
    bool mShowCollisionGroups = false;

    bool mFollowPlayer = false;
    bool mShowArchetypePreview = false;
    bool mMenuOpen = false;
    bool mCollapseAll = false;
    bool mRunPaused = false;
    // Set by the Object List while an object is dragged in its tree.
    bool mDraggingObject = false;

    EditorToolMode mToolMode = Selecting;
    GameObject* mSelected = nullptr;
    std::vector<GameObject*> mSelection;
    std::vector<uint32_t> mClipboard;

    Camera* mEditorCamera = nullptr;
    float mMouseInWorld[2] = {0.0f, 0.0f};
    float mPrevMouseInWorld[2] = {0.0f, 0.0f};
    // Centre (x, y) and size (w, h) of every editor window drawn this frame.
    std::vector<ImVec4> mWindowRects;

    ImGuiTextFilter mObjectFilter;
    ImGuiTextFilter mComponentFilter;
    ArchetypeMap::iterator mCurrentArchetype = ArchetypeRegistry.end();
    // The Tag manager's current tag; empty for none.
    std::string mCurrentTag;

    GameObject* mPreviewObject = nullptr;
    GameObject* mPreviewBackground = nullptr;

    std::deque<Changes::iChange*> mUndo;
    std::deque<Changes::iChange*> mRedo;
    // The undo stack keeps this many records plus the newest one.
    static constexpr size_t UndoCap = 200;

    float mFastForwardLeft = 0.0f;
    float mFastForwardAmount = 0.0f;
    float mFastForwardDuration = 3.0f;
    float mFastFastForward = 30.0f;
    float mFollowStartX = 0.0f;
    float mSaveIconTime = 3.0f;
    float mSaveIconTimer = 0.0f;
    float mAutoSaveTimer = 0.0f;
    unsigned mPreviewFrame = 0;
    float mPreviewFrameTimer = 0.0f;

    // Images of the toolbar and the save indicator; always made (a missing file gives a
    // plain white image).
    std::unique_ptr<Texture> mPlayTexture;
    std::unique_ptr<Texture> mPauseTexture;
    std::unique_ptr<Texture> mStopTexture;
    std::unique_ptr<Texture> mReplayTexture;
    std::unique_ptr<Texture> mSaveTexture;

    int mResolutionInput[2] = {0, 0};
    int mFpsInput = 0;
    int mFpsCorner = 3;
    float mFpsDistance = 10.0f;

    // The mouse editing's selection box, corners (minX, maxY), (maxX, maxY), (maxX, minY),
    // (minX, minY), and its drag flags.
    ImVec2 mSelectionBox[4];
    bool mMouseDragging = false;
    bool mDragAxisX = false;
    bool mDragAxisY = false;
    bool mDragUniform = false;

private:
    DorvelEditor();
    ~DorvelEditor();

    void MakeWindows();
    void DrawWindows(EditorWindowSlot first, EditorWindowSlot last, bool playMode);
    void ApplyFastForward();
    void DebugDrawColliders();
    void LoadToolbarTextures();

    // Mouse editing steps of the Moving and Scaling tools; false when the rest of the
    // frame's mouse step must be skipped.
    bool DragSelection(bool overX, bool overY, bool overCorner, bool insideBox, bool over);
    bool StartDrag();
    void DuplicateSelection();
    void PickWithoutToggling(bool testWindows, bool over);

    struct SlotWindow
    {
        EditorWindowSlot slot;
        std::unique_ptr<EditorWindow> window;
    };
    std::vector<SlotWindow> mWindows;

    static DorvelEditor* sInstance;
};

// The four run modes (Ctrl+F5 to Ctrl+F8, the toolbar); each makes the editor when needed.
// Play starts a run (saving first) or resumes a suspended one; Pause suspends a run that is
// playing and returns to edit mode; Stop returns to edit mode through a reload; Restart
// reloads and keeps the mode.
void EditorPlay();
void EditorPause();
void EditorStop();
void EditorRestart();

// The previews of the spawns still to come, made by EditorPause; the main loop forgets them
// at every restart.
extern std::vector<GameObject*> SpawnPreviews;

// Objects tagged "Store" (and not "DontSerialize") below the root (World when null): turned
// into the spawner's records, then killed, when a run starts.
void StoreSpawnObjects(GameObject* root);
void RemoveStoredObjects(GameObject* root);

// Every descendant takes the object's (World's when null) mLocked.
void PropagateLock(GameObject* object);

// Removes the SpriteAnimation playing that animation from every object below the root
// (World when null).
void RemoveAnimationFromObjects(const std::string& name, GameObject* root);
