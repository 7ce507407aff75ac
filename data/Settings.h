#pragma once
// The user's settings: window, frame pacing, graphics and debug switches, editor switches,
// controller use, the mixer and the game's progress. One instance, created on first use;
// the stored members come from "Assets/Settings/Settings.json", read once before the
// window opens and written back once at normal exit. In between, every user reads and
// writes the members directly.
//
// A missing file, a malformed file, or a key that is missing or of the wrong kind gives the
// playable default for that value (a 1280x720 window, full volumes, 60 frames per second),
// so a damaged settings file never leaves the game with a zero-sized, silent window.
#include <json/json.h>

#include <cstdint>
#include <string>

class Settings
{
public:
    // The settings, created with every member zero on first use.
    static Settings* Instance();
    // Deletes the instance (end of shutdown); the next Instance() makes a fresh one.
    static void Destroy();

    static constexpr const char* DefaultPath = "Assets/Settings/Settings.json";

    // Reads the file into the instance; on any problem one log line, and the playable
    // defaults stand in for what could not be read.
    static void LoadSettings(const std::string& path = DefaultPath);
    // Writes the instance to the file through a temporary file; a failed write logs one line
    // and leaves the old file whole.
    static void SaveSettings(const std::string& path = DefaultPath);

    // Reads the stored keys from the object under "Settings"; members whose key is missing
    // or of the wrong kind keep their value. Returns the names of those keys, comma separated.
    std::string FromJson(const Json::Value& root);
    // Writes the 23 stored keys under "Settings".
    void ToJson(Json::Value& root) const;

    // The values used where the file gives none.
    void SetPlayableDefaults();

    // Volume steps, clamped to [0, 1].
    void AddMasterVol(float delta);
    void AddSfxVol(float delta);
    void AddMusicVol(float delta);

    // Raises progress for the level being left (CurrentLevel); never lowers it.
    void UpdateProgress();

    bool Fullscreen = false;
    bool FullscreenWindowed = false;
    bool NoParticles = false;
    bool Debug = false;
    bool VSync = false;
    bool CapFps = false;
    uint8_t FPS = 0;
    bool ThreadedAssetLoader = false;
    bool AutoSave = false;
    float AutoSaveTime = 0.0f;
    int32_t ResHeight = 0;
    int32_t ResWidth = 0;
    bool MipMap = false;
    uint32_t LanguageSelected = 0;
    bool Controller = false;
    bool ControllerInUse = false; // run time only, never stored
    bool NoEditor = false;
    bool MasterMuted = false;
    bool SfxMuted = false;
    bool MusicMuted = false;
    float MasterVol = 0.0f;
    float SfxVol = 0.0f;
    float MusicVol = 0.0f;
    uint8_t progress = 0;

private:
    static Settings* sInstance;
};
