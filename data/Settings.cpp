/*
 * Keeps one shared set of user settings and moves it between memory and a JSON file. A single
 * table pairs each stored key with a pointer to its member, and both reading and writing walk that
 * table, so the two directions cannot drift apart. Loading first sets playable defaults, then
 * overlays what the file holds, then repairs an unusable window size; the names of bad keys gather
 * in one string for a single log line. Saving writes the whole table from the instance.
 */
#include "data/Settings.h"

#include "core/EngineGlobals.h"
#include "core/Log.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "data/JsonHelpers.h"

#include <algorithm>
#include <variant>

Settings* Settings::sInstance = nullptr;

namespace
{
    using MemberPointer = std::variant<bool Settings::*, float Settings::*, int32_t Settings::*,
                                       uint32_t Settings::*, uint8_t Settings::*>;

    // The variant remembers the member's type, so std::visit can pick the matching JsonTryRead or
    // JsonWrite. A stored member of a new type needs that type added to MemberPointer.
    struct StoredKey
    {
        const char* key;
        MemberPointer member;
    };

    // The 23 stored keys, each kept under its member's name. ControllerInUse is not here.
    const StoredKey kStoredKeys[] = {
        {"Fullscreen", &Settings::Fullscreen},
        {"FullscreenWindowed", &Settings::FullscreenWindowed},
        {"NoParticles", &Settings::NoParticles},
        {"Debug", &Settings::Debug},
        {"VSync", &Settings::VSync},
        {"CapFps", &Settings::CapFps},
        {"FPS", &Settings::FPS},
        {"ThreadedAssetLoader", &Settings::ThreadedAssetLoader},
        {"AutoSave", &Settings::AutoSave},
        {"AutoSaveTime", &Settings::AutoSaveTime},
        {"ResHeight", &Settings::ResHeight},
        {"ResWidth", &Settings::ResWidth},
        {"MipMap", &Settings::MipMap},
        {"LanguageSelected", &Settings::LanguageSelected},
        {"Controller", &Settings::Controller},
        {"NoEditor", &Settings::NoEditor},
        {"MasterMuted", &Settings::MasterMuted},
        {"SfxMuted", &Settings::SfxMuted},
        {"MusicMuted", &Settings::MusicMuted},
        {"MasterVol", &Settings::MasterVol},
        {"SfxVol", &Settings::SfxVol},
        {"MusicVol", &Settings::MusicVol},
        {"progress", &Settings::progress},
    };

    // The sum is clamped, not the step: 0.9 plus 0.25 gives 1, and 0.1 minus 0.25 gives 0.
    void AddClamped(float& volume, float delta)
    {
        volume = std::clamp(volume + delta, 0.0f, 1.0f);
    }

    // A window needs a positive size; anything else counts as a wrong value.
    void GuardWindowSize(Settings& settings, std::string& problems)
    {
        // The fallbacks come from a temporary object, so they follow SetPlayableDefaults when its
        // sizes change.
        const Settings defaults = [] { Settings s; s.SetPlayableDefaults(); return s; }();
        auto guard = [&](int32_t& value, int32_t fallback, const char* key) {
            // A missing key has left the positive default in place and passes here, so it is not
            // named a second time. A stored 0 or -5 is replaced and named.
            if (value > 0)
                return;
            value = fallback;
            problems += problems.empty() ? key : std::string(", ") + key;
        };
        guard(settings.ResWidth, defaults.ResWidth, "ResWidth");
        guard(settings.ResHeight, defaults.ResHeight, "ResHeight");
    }
}

Settings* Settings::Instance()
{
    if (!sInstance)
        sInstance = new Settings();
    return sInstance;
}

void Settings::Destroy()
{
    delete sInstance;
    sInstance = nullptr;
}

// These differ from the zeros a new instance starts with. ControllerInUse is left alone, being
// run-time state.
void Settings::SetPlayableDefaults()
{
    Fullscreen = false;
    FullscreenWindowed = false;
    NoParticles = false;
    Debug = false;
    VSync = false;
    CapFps = true;
    FPS = 60;
    ThreadedAssetLoader = false;
    AutoSave = false;
    AutoSaveTime = 300.0f;
    ResHeight = 720;
    ResWidth = 1280;
    MipMap = true;
    LanguageSelected = 0;
    Controller = true;
    NoEditor = false;
    MasterMuted = false;
    SfxMuted = false;
    MusicMuted = false;
    MasterVol = 1.0f;
    SfxVol = 1.0f;
    MusicVol = 1.0f;
    progress = 0;
}

std::string Settings::FromJson(const Json::Value& root)
{
    const Json::Value& stored = JsonMember(root, "Settings");
    std::string problems;
    for (const StoredKey& entry : kStoredKeys)
    {
        const Json::Value& slot = JsonMember(stored, entry.key);
        // The lambda is instantiated once for each pointer type in the variant.
        const bool read = std::visit([&](auto member) { return JsonTryRead(this->*member, slot); }, entry.member);
        // A number beyond a float's range has a log line of its own.
        if (!read && !JsonBeyondFloatRange(slot))
            problems += problems.empty() ? entry.key : std::string(", ") + entry.key;
    }
    return problems;
}

void Settings::ToJson(Json::Value& root) const
{
    // Indexing creates "Settings" when it is missing; other members of `root` stay as they are.
    Json::Value& stored = root["Settings"];
    for (const StoredKey& entry : kStoredKeys)
        std::visit([&](auto member) { JsonWrite(this->*member, stored[entry.key]); }, entry.member);
}

void Settings::LoadSettings(const std::string& path)
{
    Settings& settings = *Instance();
    // Set before the file is touched, so that each early return below leaves playable values, even
    // when the instance held others before.
    settings.SetPlayableDefaults();

    const auto text = FileSystem::ReadText(path);
    if (!text)
    {
        Log::Error("Settings", "LoadSettings", "can't open file " + path);
        return;
    }
    Json::Value root;
    if (!JsonFile::Parse(*text, root) || !root.isObject())
    {
        Log::Error("Settings", "LoadSettings", "malformed file " + path + ", using default settings");
        return;
    }

    std::string problems = settings.FromJson(root);
    // Has to follow FromJson, which can store a size of zero or less as a valid integer.
    GuardWindowSize(settings, problems);
    if (!problems.empty())
        Log::Error("Settings", "LoadSettings", "missing or unusable keys in " + path + " (" + problems + "), using their defaults");
}

void Settings::SaveSettings(const std::string& path)
{
    Json::Value root;
    Instance()->ToJson(root);
    if (!FileSystem::WriteTextAtomically(path, JsonFile::ToText(root)))
        Log::Error("Settings", "SaveSettings", "can't open file " + path);
}

void Settings::AddMasterVol(float delta) { AddClamped(MasterVol, delta); }
void Settings::AddSfxVol(float delta) { AddClamped(SfxVol, delta); }
void Settings::AddMusicVol(float delta) { AddClamped(MusicVol, delta); }

// Each listed level guarantees a minimum progress, and the larger value wins: leaving level 2
// raises 1 to 3 but keeps 4. Leaving an unlisted level changes nothing.
void Settings::UpdateProgress()
{
    uint8_t floor = 0;
    switch (CurrentLevel)
    {
    case 0: floor = 4; break;
    case 2: floor = 3; break;
    case 4: floor = 1; break;
    case 8: floor = 2; break;
    default: return;
    }
    progress = std::max(progress, floor);
}
