/*
 * Draws the main menu bar each frame and applies what is picked in it. Simple switches are bound
 * straight to fields of the editor or of Settings, while changes that need a check or further work
 * go through a helper, a manager or the editor. Draw first refreshes some input fields, then runs
 * the six Show methods in the order of the bar, and each of them returns early while its menu is
 * closed. Half-typed names and numbers live in members, because ImGui edits storage that the
 * caller must keep between frames.
 */
#include "editor/EditorMenuBar.h"

#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/LvlSettings.h"
#include "data/ResourceManager.h"
#include "data/Settings.h"
#include "editor/ArchetypeManager.h"
#include "editor/ChangesCreateObject.h"
#include "editor/DorvelEditor.h"
#include "editor/LevelGenerator.h"
#include "editor/LevelSaving.h"
#include "platform/WindowManager.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <string>

DORVEL_EDITOR_WINDOW(EditorMenuBar, MainMenu)

namespace
{
    // The distance of the menu's timed fast-forward, kept for the whole run.
    float FastForwardTime = 0.0f;

    // Settings::LanguageSelected is an index into this array, so the order matters.
    // ShowSettingsMenu uses the count 3 directly, and a new language has to be added there as
    // well.
    const char* const Languages[] = {"English", "Basque", "Spanish"};

    // A bordered child region, full width and 60 pixels high, with a field and "Change it!".
    template <class Field>
    bool ChangeRegion(const char* name, Field field)
    {
        ImGui::BeginChild(name, ImVec2(0, 60), true);
        field();
        // The result is kept in a variable because EndChild must run before returning, whether or
        // not the button was pressed.
        const bool pressed = ImGui::Button("Change it!");
        ImGui::EndChild();
        return pressed;
    }

    // Edits a copy, so the setting itself never holds a value out of range: typing 1.5 stores 1,
    // and typing -0.2 stores 0.
    void VolumeField(const char* label, float& volume)
    {
        float edited = volume;
        if (ImGui::InputFloat(label, &edited, 0.02f, 0.0f, "%.3f"))
            volume = std::clamp(edited, 0.0f, 1.0f);
    }

    // A name field whose Enter confirms, and its button; true when either fired with a name.
    bool NameField(char* name, const char* button)
    {
        // Both widgets are called before their results are combined. Joined directly with ||, the
        // button would not be drawn in the frame in which Enter is pressed.
        const bool entered = ImGui::InputText("Name", name, EditorMenuBar::NameSize, ImGuiInputTextFlags_EnterReturnsTrue);
        const bool pressed = ImGui::Button(button);
        return (entered || pressed) && name[0] != '\0';
    }
}

// The range is what a uint8_t can hold, without zero. 255 passes, while 256 would wrap to 0 in the
// cast and is refused with nullopt, leaving the caller to keep the old value.
std::optional<uint8_t> EditorMenuBar::StoredFps(int typed)
{
    if (typed < 1 || typed > 255)
        return std::nullopt;
    return static_cast<uint8_t>(typed);
}

// Setting a positive time also switches autosave on. A time below FLT_EPSILON, zero and negatives
// included, is stored but leaves the switch as it was.
void EditorMenuBar::SetAutoSaveTime(float seconds)
{
    Settings& settings = *Settings::Instance();
    settings.AutoSaveTime = seconds;
    if (seconds >= FLT_EPSILON)
        settings.AutoSave = true;
}

// Flips the lock of World and passes the new state down from there, so objects locked one by one
// do not keep a state of their own choosing the direction: World's flag alone decides it.
void EditorMenuBar::ToggleLockEverything()
{
    if (World == nullptr)
        return;
    World->mLocked = !World->mLocked;
    PropagateLock(World);
}

// The names are padded to nine characters, the length of "Selecting", to keep the menu title at a
// similar width. An unknown mode gives an empty string, which still makes a valid menu because
// ShowToolMenu appends its "##tool" id.
const char* EditorMenuBar::ToolModeTitle(int mode)
{
    switch (mode)
    {
    case Selecting:
        return "Selecting";
    case Moving:
        return "Moving   ";
    case Scaling:
        return "Scaling  ";
    default:
        return "";
    }
}

void EditorMenuBar::Draw(DorvelEditor& editor)
{
    // mSettingsOpen still tells about the previous frame here. While the Settings menu is closed,
    // these fields follow the stored values; once it is open they are left alone, or each frame
    // would overwrite what is being typed before "Change it!" is pressed.
    if (!mSettingsOpen)
    {
        const Settings& settings = *Settings::Instance();
        editor.mResolutionInput[0] = settings.ResWidth;
        editor.mResolutionInput[1] = settings.ResHeight;
        const LvlSettings& limits = *LvlSettings::Instance();
        mDrawLimitInput[0] = limits.mWorkingXDrawLimLeft;
        mDrawLimitInput[1] = limits.mWorkingXDrawLimRight;
    }
    // Lowered each frame and raised again only by ShowSettingsMenu, so closing the menu drops
    // unapplied input on the next frame.
    mSettingsOpen = false;
    if (!ImGui::BeginMainMenuBar())
        return;
    // A click on the bar itself never reaches the level below it.
    editor.RecordWindowRect();
    ShowFileMenu(editor);
    ShowViewMenu(editor);
    ShowSettingsMenu(editor);
    ShowToolMenu(editor);
    ShowNewMenu(editor);
    ShowOptionsMenu(editor);
    ImGui::EndMainMenuBar();
}

void EditorMenuBar::ShowFileMenu(DorvelEditor& editor)
{
    if (!ImGui::BeginMenu("File"))
    {
        // Runs in each frame with the File menu closed, so the import part starts afresh whenever
        // the menu is opened.
        mImport.Reset();
        return;
    }
    if (ImGui::MenuItem("Save", "CTRL+S"))
        editor.SaveEverything();
    if (ImGui::MenuItem("Restart (should be reload)", "CTRL+R"))
        EditorRestart();
    ImGui::Separator();
    if (ImGui::BeginMenu("Change Level"))
    {
        const auto& levels = ResourceManager::Instance()->mLvlObjectsPaths;
        for (std::size_t index = 0; index < levels.size(); ++index)
        {
            const std::string shortcut = std::to_string(index);
            if (ImGui::MenuItem(levels[index].mFullPath.c_str(), shortcut.c_str(), index == CurrentLevel))
            {
                LoadingScreenMode = 1;
                // Picking a level only leaves a request in NextLevel; CurrentLevel, which places
                // the check mark, is not changed here.
                NextLevel = static_cast<uint32_t>(index);
            }
        }
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu("New Level"))
    {
        if (NameField(mNewLevelName, "Add Level"))
        {
            // A refused name stays in the field, with the reason below it.
            if (LevelSaving::CreateNewLevel(mNewLevelName))
                mNewLevelName[0] = '\0';
        }
        // Worked out anew each frame, so the reason shows while the name is being typed and goes
        // away once it is acceptable. An empty field, also the one left by a successful creation,
        // shows no complaint.
        const std::string problem = mNewLevelName[0] == '\0' ? std::string() : LevelSaving::NewLevelNameProblem(mNewLevelName);
        if (!problem.empty())
            ImGui::TextColored(ImVec4(1.0f, 0.4f, 0.4f, 1.0f), "%s", problem.c_str());
        ImGui::EndMenu();
    }
    ImGui::Separator();
    mImport.Show();
    editor.mMenuOpen = true;
    ImGui::EndMenu();
}

void EditorMenuBar::ShowViewMenu(DorvelEditor& editor)
{
    if (!ImGui::BeginMenu("View"))
        return;
    // Given a pointer, MenuItem flips the flag itself. The shortcut text is only a label to ImGui;
    // the keys are read in DorvelEditor::HandleShortcuts.
    ImGui::MenuItem("Object Inspector", "CTRL+I", &editor.mShowSelectedObject);
    ImGui::MenuItem("Object List", nullptr, &editor.mShowObjectList);
    ImGui::MenuItem("Tag Manager", "CTRL+T", &editor.mShowTagManager);
    ImGui::MenuItem("Sprite Component", nullptr, &editor.mShowSpriteComponent);
    ImGui::MenuItem("Animations", "CTRL+A", &editor.mShowAnimations);
    ImGui::MenuItem("Console", "CTRL+K", &editor.mShowConsole);
    ImGui::MenuItem("Archetype Manager", nullptr, &editor.mShowArchetypeManager);
    ImGui::MenuItem("Render Layer Manager", "CTRL+L", &editor.mShowRenderLayers);
    ImGui::MenuItem("Collision Table", nullptr, &editor.mShowCollisionGroups);
    ImGui::MenuItem("FPS Graph", nullptr, &editor.mShowFpsGraph);
    ImGui::MenuItem("Imgui Demo", nullptr, &editor.mShowGuiDemo);
    ImGui::MenuItem("Level Generator", nullptr, &LevelGenerator::mShowWindow);
    editor.mMenuOpen = true;
    ImGui::EndMenu();
}

void EditorMenuBar::ShowSettingsMenu(DorvelEditor& editor)
{
    if (!ImGui::BeginMenu("Settings"))
        return;
    mSettingsOpen = true;
    Settings& settings = *Settings::Instance();
    WindowManager& window = *WindowManager::Instance();
    if (ImGui::TreeNode("Window"))
    {
        // Passed by value, so the item only shows the state, and the change is made by
        // WindowManager, as it is for Ctrl+F. VSync below works the same way.
        if (ImGui::MenuItem("FullScreen", "CTRL+F", settings.Fullscreen))
            window.ToggleFullscreen();
        ImGui::MenuItem("Full Screen Windowed", nullptr, &settings.FullscreenWindowed);
        if (ChangeRegion("Resolution", [&] { ImGui::InputInt2("Width x Height", editor.mResolutionInput); }))
            window.SetResolution(editor.mResolutionInput[0], editor.mResolutionInput[1]);
        ImGui::TreePop();
    }
    if (ImGui::TreeNode("Language"))
    {
        // A stored index of 3 or more would read past the array, so it shows an empty preview
        // until a language is picked.
        const char* current = settings.LanguageSelected < 3 ? Languages[settings.LanguageSelected] : "";
        if (ImGui::BeginCombo("Languages", current))
        {
            for (uint32_t language = 0; language < 3; ++language)
            {
                if (ImGui::Selectable(Languages[language], false))
                    settings.LanguageSelected = language;
            }
            ImGui::EndCombo();
        }
        ImGui::TreePop();
    }
    ImGui::Separator();
    if (ImGui::MenuItem("VSync", nullptr, settings.VSync))
        window.ToggleVSync();
    ImGui::MenuItem("CapFps", nullptr, &settings.CapFps);
    if (ChangeRegion("FPS", [&] { ImGui::InputInt("FPS", &editor.mFpsInput, 1, 100); }))
    {
        // Typing 300, for example, yields no value: the stored FPS stays and the console tells the
        // user so.
        if (const std::optional<uint8_t> fps = StoredFps(editor.mFpsInput))
            settings.FPS = *fps;
        else
            editor.Notify("FPS must be between 1 and 255, kept " + std::to_string(settings.FPS));
    }
    ImGui::Separator();
    ImGui::MenuItem("Disable Particles", nullptr, &settings.NoParticles);
    ImGui::MenuItem("Debug Lines", nullptr, &settings.Debug);
    ImGui::Separator();
    ImGui::MenuItem("Autosave", nullptr, &settings.AutoSave);
    // A copy is edited so that the new time goes in through SetAutoSaveTime, which may also switch
    // autosave on.
    float autoSaveTime = settings.AutoSaveTime;
    if (ImGui::InputFloat("Time", &autoSaveTime, 1.0f, 0.0f, "%.3f"))
        SetAutoSaveTime(autoSaveTime);
    editor.mMenuOpen = true;
    ImGui::MenuItem("Threaded AssetLoader", nullptr, &settings.ThreadedAssetLoader);
    // Any checkpoint other than 0 shows as ticked. Clicking writes 0 when it was ticked and 1 when
    // it was not.
    bool skipTutorial = GameHooks::TutorialCheckpoint != 0;
    if (ImGui::MenuItem("Skip tutorial", nullptr, &skipTutorial))
        GameHooks::TutorialCheckpoint = skipTutorial ? 1 : 0;
    ImGui::MenuItem("Controller", "", &settings.Controller);
    ImGui::Separator();
    if (ImGui::TreeNode("Audio"))
    {
        ImGui::MenuItem("MasterMute", nullptr, &settings.MasterMuted);
        ImGui::MenuItem("MuteSFX", nullptr, &settings.SfxMuted);
        ImGui::MenuItem("MuteMusic", nullptr, &settings.MusicMuted);
        VolumeField("Master volume", settings.MasterVol);
        VolumeField("SFX volume", settings.SfxVol);
        VolumeField("Music volume", settings.MusicVol);
        ImGui::TreePop();
    }
    if (ChangeRegion("Progress ", [&] { ImGui::InputInt("Progress", &mProgressInput, 1, 100); }))
        settings.progress = static_cast<uint8_t>(mProgressInput);
    ImGui::Separator();
    if (ImGui::TreeNode("Level Settings"))
    {
        if (ChangeRegion("X draw limit", [&] { ImGui::InputFloat2("left right", mDrawLimitInput, "%.3f"); }))
        {
            LvlSettings& limits = *LvlSettings::Instance();
            limits.mWorkingXDrawLimLeft = mDrawLimitInput[0];
            limits.mWorkingXDrawLimRight = mDrawLimitInput[1];
        }
        ImGui::TreePop();
    }
    ImGui::EndMenu();
}

void EditorMenuBar::ShowToolMenu(DorvelEditor& editor)
{
    // The title names the current tool; "##tool" keeps the menu's identity when it changes.
    const std::string title = std::string(ToolModeTitle(editor.mToolMode)) + "##tool";
    if (!ImGui::BeginMenu(title.c_str()))
        return;
    if (ImGui::MenuItem("Selecting", "1, CTRL+B", editor.mToolMode == Selecting))
        editor.mToolMode = Selecting;
    if (ImGui::MenuItem("Scaling  ", "2, CTRL+N", editor.mToolMode == Scaling))
        editor.mToolMode = Scaling;
    if (ImGui::MenuItem("Moving   ", "3, CTRL+M", editor.mToolMode == Moving))
        editor.mToolMode = Moving;
    editor.mMenuOpen = true;
    ImGui::EndMenu();
}

void EditorMenuBar::ShowNewMenu(DorvelEditor& editor)
{
    if (!ImGui::BeginMenu("New"))
        return;
    if (ImGui::BeginMenu("Archetype"))
    {
        // The loop only remembers the choice, and the object is made afterwards, so creating it
        // cannot disturb the walk through ArchetypeRegistry. An entry with a null archetype leaves
        // this null, and nothing is made.
        Archetype* chosen = nullptr;
        for (const auto& [name, archetype] : ArchetypeRegistry)
        {
            if (ImGui::MenuItem(name.c_str()))
                chosen = archetype;
        }
        // A level without "Camera" makes nothing: then there is nothing to select or record.
        Changes::CreateObject* record = chosen == nullptr ? nullptr : ArchetypeManager::CreateObject(*chosen);
        if (record != nullptr)
        {
            // The new object is looked up by the id in its record, which is read before the record
            // is handed to AddChange.
            editor.SelectOnly(Manager::FindObjectById(record->mId));
            editor.AddChange(record);
        }
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu("Object"))
    {
        if (NameField(mNewObjectName, "Add it!"))
        {
            editor.SelectOnly(editor.CreateNewObject(nullptr, mNewObjectName));
            mNewObjectName[0] = '\0';
        }
        for (int line = 0; line < 4; ++line)
            ImGui::NewLine();
        if (ImGui::Button("Close"))
        {
            // Without this, a half-typed name would still be in the field when the menu is next
            // opened.
            mNewObjectName[0] = '\0';
            ImGui::CloseCurrentPopup();
        }
        ImGui::EndMenu();
    }
    ImGui::EndMenu();
}

void EditorMenuBar::ShowOptionsMenu(DorvelEditor& editor)
{
    if (!ImGui::BeginMenu("Options"))
        return;
    Settings& settings = *Settings::Instance();
    ImGui::MenuItem("MipMap", nullptr, &settings.MipMap);
    // Without a World the item is unticked and a click does nothing, since ToggleLockEverything
    // checks for it too.
    if (ImGui::MenuItem("Lock/Unlock Everything", "CTRL+U", World != nullptr && World->mLocked))
        ToggleLockEverything();
    if (ImGui::BeginMenu("FastForward!"))
    {
        ImGui::InputFloat("time", &FastForwardTime, 1.0f, 1.0f, "%.1f");
        if (ImGui::Button("GO!"))
        {
            // Sets the same two fields as Ctrl+Left and Ctrl+Right, but takes the amount from the
            // field above instead of mFastFastForward. A negative amount acts like Ctrl+Left.
            editor.mFastForwardAmount = FastForwardTime;
            editor.mFastForwardLeft = editor.mFastForwardDuration;
        }
        ImGui::Text("Transcurred time: %f", LevelTime);
        ImGui::Text("Transcurred distance: %f", ShipDistance);
        ImGui::NewLine();
        ImGui::InputFloat("Fast-FastForward (ctrl+left, ctrl+right)", &editor.mFastFastForward, 0.0f, 0.0f, "%.0f");
        ImGui::EndMenu();
    }
    // MenuItem has already flipped mFollowPlayer when it returns true, and it does so for ticking
    // and unticking alike, so the start position is taken at both. Without a "Player" object or
    // its transform, the earlier start position stays.
    if (ImGui::MenuItem("FastForward Dezira", nullptr, &editor.mFollowPlayer))
    {
        if (GameObject* player = Manager::FindObject("Player"))
        {
            if (auto* transform = player->GetComponent<Transform2D>())
                editor.mFollowStartX = transform->mLocalTransform.mPosition.x;
        }
    }
    ImGui::EndMenu();
}
