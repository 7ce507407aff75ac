#pragma once
// The editor's main menu bar: every command not bound to a window (saving, restarting,
// changing and creating levels, importing assets, opening the windows, the user settings,
// the level's draw limits, the mouse tool, creating objects, locking the level and the
// fast-forward of the scrolling world). Settings are changed in memory and written at exit.
// The small rules the menus apply are plain functions, checked without drawing.
#include "editor/AssetImportWindow.h"
#include "editor/EditorWindow.h"

#include <cstdint>
#include <optional>

class EditorMenuBar : public EditorWindow
{
public:
    void Draw(DorvelEditor& editor) override;

    static constexpr int NameSize = 32;

    // The frame-rate cap stored for a typed value; none for a value outside 1..255 (0 would
    // stop the frame timer, and larger values do not fit the setting).
    static std::optional<uint8_t> StoredFps(int typed);
    // Stores the autosave period; a period of at least one float step also turns autosave on.
    static void SetAutoSaveTime(float seconds);
    // Flips World's lock and gives every object of the level the new value.
    static void ToggleLockEverything();
    // The tool-mode menu's title for a mode ("" for an unknown one).
    static const char* ToolModeTitle(int mode);

    // Text fields shared with the windows that offer the same field (the Render Layers'
    // new layer name, the Object List's new object name).
    char mNewLevelName[NameSize] = {};
    char mNewObjectName[NameSize] = {};

private:
    void ShowFileMenu(DorvelEditor& editor);
    void ShowViewMenu(DorvelEditor& editor);
    void ShowSettingsMenu(DorvelEditor& editor);
    void ShowToolMenu(DorvelEditor& editor);
    void ShowNewMenu(DorvelEditor& editor);
    void ShowOptionsMenu(DorvelEditor& editor);

    AssetImportWindow mImport;
    int mProgressInput = 0;
    float mDrawLimitInput[2] = {0.0f, 0.0f};
    bool mSettingsOpen = false;
};
