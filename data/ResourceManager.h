#pragma once
// The engine's book of assets. It keeps the level table (which asset list and which object
// file belong to each level index) and, per asset category, two records of loaded assets:
// those of the current level and everything loaded since start. The assets themselves
// belong to the registries the loaders fill (sounds, textures, animations, archetypes,
// Spine sources); this class only knows which paths it asked them to load.
//
// Loading runs one loader per asset-list entry, category by category. With the setting
// ThreadedAssetLoader on, categories 0..4 each run on a thread of their own. No lock is
// taken: every loader touches only its own category's maps and registries, and no GL call
// leaves the main thread (decoded textures wait in the TextureUploadQueue).
//
// Every asset key is the path with '\\' separators (the full path of a FilePath), whatever
// separator the list file used, so a path written either way names the same asset.
#include "data/AssetCategory.h"
#include "data/FilePath.h"

#include <json/json.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Texture;

class ResourceManager
{
public:
    using AssetMap = std::map<std::string, std::string>;
    // A loader takes one element of an asset-list array.
    using Loader = void (ResourceManager::*)(const Json::Value& entry);

    // The singleton, created on first use.
    static ResourceManager* Instance();
    // Deletes the singleton (shutdown); the next Instance() makes a fresh one.
    static void DeleteInstance();

    // ---- level list ----

    // Reads "Assets/Levels/Levels.json" into the two level tables and returns its
    // "FirstLevel" (0 when the file cannot be read or the key is missing).
    int LoadLvls();
    // Writes the level table back, with "FirstLevel" the index of the level "Logos"; false
    // (after a log line) when it could not be written.
    bool SaveLevels();

    // ---- level assets ----

    // Loads a level's asset list, under the loading screen.
    void LoadLvlAssets(const std::string& path);
    // Releases what the level NextLevel does not list (everything recorded in edit mode).
    void ChangeLvlUnload();
    // Releases every loaded resource (shutdown).
    void UnloadAll();
    // Whether the asset counts as loaded for the current level: only in edit mode, and
    // only when the path is recorded for the current level.
    bool IsAssetLoaded(const std::string& path, AssetCategory category) const;
    // Releases one recorded asset from its registry; the map entry is left to the caller.
    void UnloadAsset(const AssetEntry& entry, AssetCategory category);
    // Writes the current level's asset list (the editor's save); false (after a log line)
    // when it could not be written.
    bool SaveLvlAssets(const std::string& path);
    // A loader thread's body: runs the loader on each element of its own copy of a
    // category's array, in order.
    void LoadAssetList(Loader loader, Json::Value array);
    // The Textures loader thread's body: decodes the list's plain images on several threads
    // at once, then loads the entries in order as LoadAssetList does, each plain texture
    // with its image decoded already. The GL uploads still wait for the main thread.
    void LoadTextureListThreaded(Json::Value array);

    // ---- loaders, one per category (main thread; the worker variant where it differs) ----

    void LoadAudio(const Json::Value& entry);
    void LoadOtherAssets(const Json::Value& entry);
    void LoadArchetype(const Json::Value& entry);
    void LoadAnimationAsset(const Json::Value& entry);
    void LoadTexture(const Json::Value& entry);
    void LoadTextureThreaded(const Json::Value& entry);
    void LoadSpine(const Json::Value& entry);

    // Sprite sheets: a description file naming rectangles or a grid of cells of an image.
    void LoadAtlas(const std::string& descriptionPath, const std::string& imagePath);
    void LoadAtlasThreaded(const std::string& descriptionPath, const std::string& imagePath);
    void LoadGridSheet(const Json::Value& description, const std::string& imagePath, const std::string& descriptionPath);
    void LoadGridSheetThreaded(const Json::Value& description, const std::string& imagePath, const std::string& descriptionPath);
    // Writes a grid description beside the image and loads the cells.
    void EasyLoadSpriteSheet(const std::string& imagePath, uint8_t framesX, uint8_t framesY);

    // The two single-file parts of the other-assets loader; each takes its member object.
    void LoadCollisionTable(const Json::Value& member);
    void LoadLvlSettings(const Json::Value& member);

    // ---- import into the current level (editor) ----

    void ImportAssetInLevel(const std::string& path, const std::string& meta, AssetCategory category);
    void ImportAssetInLevel(const AssetEntry& entry, AssetCategory category);
    void ImportAudio(const std::string& path, const std::string& meta);
    void ImportColTableAndLvlSettings(const std::string& path, const std::string& meta);
    void ImportArchetype(const std::string& path, const std::string& meta);
    void ImportAnimation(const std::string& path, const std::string& meta);
    void ImportTexture(const std::string& path, const std::string& meta);
    void ImportSpine(const std::string& path, const std::string& meta);

    // Re-saving at the editor's save.
    void SaveOtherAssets(const std::string& path);
    void SaveAnimation(const std::string& path);

    // The key under which an asset of this path is recorded.
    static std::string AssetKey(const std::string& path);
    // Records {key, meta} in both maps of the category (an existing key is kept).
    void Record(AssetCategory category, const std::string& key, const std::string& meta);

    std::vector<FilePath> mLvlAssetsPaths;
    std::vector<FilePath> mLvlObjectsPaths;
    AssetMap mAllAssets[AssetCategoryCount];
    AssetMap mCurrentAssets[AssetCategoryCount];

private:
    ResourceManager() = default;

    // Reads a JSON file for one of this class's operations. A file that cannot be opened
    // logs "error can't open file <path>" under the given function; malformed JSON logs
    // its own line. Returns false in both cases.
    static bool ReadJson(const std::string& path, Json::Value& out, const std::string& function,
                         const std::string& openFailureText);
    void LoadCategoryOnMainThread(AssetCategory category, const Json::Value& array, bool presentFrames);
    void UploadQueuedTextures();
    // Appends an element to a category's array of the current level's asset list.
    bool AppendToLevelList(AssetCategory category, const Json::Value& element, const std::string& readFunction,
                           const std::string& readLine, const std::string& writeFunction, const std::string& writeLine);
    void LoadTextureEntry(const Json::Value& entry, bool deferred);
    void LoadAtlasWith(const std::string& descriptionPath, const std::string& imagePath, bool deferred);
    void LoadGridSheetWith(const Json::Value& description, const std::string& imagePath,
                           const std::string& descriptionPath, bool deferred);

    // Decodes the images of the array's plain texture entries into mDecodedAhead.
    void DecodeImagesAhead(const Json::Value& array);

    // The "FirstLevel" read at start, kept for the level list's re-save.
    int mFirstLevelRead = 0;
    // Images decoded by DecodeImagesAhead, by asset key, until the Textures loader takes
    // them; only the Textures loader thread touches it.
    std::map<std::string, Texture*> mDecodedAhead;
};

// The folder the editor's import window starts in for a category; "" for other values.
std::string GetAssetFolder(int category);

// Requests the level of that name (exact, case-sensitive match on the object file's name);
// an unknown name is ignored.
void GoToLevel(const std::string& name);
// Whether the level of that name is the current level.
bool IsCurrentLevel(const std::string& name);
// The index of the level of that name, 99999 when none has it.
unsigned GetLevelIndex(const std::string& name);
