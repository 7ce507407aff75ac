// The level's asset list: loading it (on the main thread or on one thread per category),
// unloading what the next level does not need, unloading everything, and writing it back.
#include "data/ResourceManager.h"

#include "core/EngineGlobals.h"
#include "core/LoadingProgress.h"
#include "core/LoadingScreen.h"
#include "core/Log.h"
#include "data/Archetype.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "data/Settings.h"
#include "data/TextureUploadQueue.h"
#include "graphics/GraphicSys.h"
#include "graphics/RenderLayer.h"
#include "graphics/Texture.h"
#include "platform/NewAudioManager.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <system_error>
#include <thread>

namespace
{
    constexpr int WorkerCount = 5;  // categories 0..4 may load on threads; Spine never does
    // The threads that decode a level's images at once, the Textures loader among them.
    constexpr std::size_t MaxDecoderThreads = 8;

    // The loaders per category, for the main thread and for a worker thread.
    const ResourceManager::Loader MainThreadLoaders[AssetCategoryCount] = {
        &ResourceManager::LoadAudio,          &ResourceManager::LoadOtherAssets, &ResourceManager::LoadArchetype,
        &ResourceManager::LoadAnimationAsset, &ResourceManager::LoadTexture,     &ResourceManager::LoadSpine,
    };
    const ResourceManager::Loader WorkerLoaders[AssetCategoryCount] = {
        &ResourceManager::LoadAudio,          &ResourceManager::LoadOtherAssets,     &ResourceManager::LoadArchetype,
        &ResourceManager::LoadAnimationAsset, &ResourceManager::LoadTextureThreaded, &ResourceManager::LoadSpine,
    };

    // A category's array of an asset list; empty when the member is missing. A member
    // that is there but no array is reported and read as empty.
    Json::Value CategoryArray(const Json::Value& root, AssetCategory category, const std::string& function)
    {
        const char* name = AssetCategoryName(category);
        if (!root.isMember(name))
            return Json::Value(Json::arrayValue);
        const Json::Value& array = root[name];
        if (!array.isArray())
        {
            Log::Error("ResourceManager", function, std::string("\"") + name + "\" is not an array; its assets are skipped");
            return Json::Value(Json::arrayValue);
        }
        return array;
    }

    void StepProgress()
    {
        LoadingScreen::Instance()->Step();
    }
}

bool ResourceManager::IsAssetLoaded(const std::string& path, AssetCategory category) const
{
    return EditorMode && mCurrentAssets[static_cast<int>(category)].count(AssetKey(path)) != 0;
}

void ResourceManager::LoadAssetList(Loader loader, Json::Value array)
{
    for (Json::ArrayIndex i = 0; i < array.size(); ++i)
        (this->*loader)(array[i]);
}

void ResourceManager::LoadTextureListThreaded(Json::Value array)
{
    DecodeImagesAhead(array);
    LoadAssetList(&ResourceManager::LoadTextureThreaded, std::move(array));
    // Entries the loader skipped (loaded already, or listed twice) leave their image here.
    for (auto& [key, texture] : mDecodedAhead)
        delete texture;
    mDecodedAhead.clear();
}

void ResourceManager::DecodeImagesAhead(const Json::Value& array)
{
    // Plain textures only (an entry without a description); sheets decode as they load.
    std::vector<std::string> keys;
    for (const Json::Value& entry : array)
    {
        if (!entry.isObject() || !entry["fullpath"].isString())
            continue;
        const Json::Value& meta = entry["meta"];
        if (meta.isString() ? !meta.asString().empty() : !(meta.isNull() || meta.isArray() || meta.isObject()))
            continue;
        const std::string key = AssetKey(entry["fullpath"].asString());
        if (std::find(keys.begin(), keys.end(), key) == keys.end() && !IsAssetLoaded(key, AssetCategory::Textures))
            keys.push_back(key);
    }
    if (keys.empty())
        return;
    // Each decoder takes the next image not taken yet and writes only its own slot.
    std::vector<Texture*> decoded(keys.size(), nullptr);
    std::atomic<std::size_t> next{0};
    const auto decode = [&] {
        for (std::size_t i = next++; i < keys.size(); i = next++)
        {
            auto* texture = new Texture;
            texture->LoadImageData(keys[i]);
            decoded[i] = texture;
        }
    };
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const std::size_t helperCount = std::min<std::size_t>({keys.size(), cores, MaxDecoderThreads}) - 1;
    std::vector<std::thread> helpers;
    for (std::size_t i = 0; i < helperCount; ++i)
    {
        try
        {
            helpers.emplace_back(decode);
        }
        catch (const std::system_error&)
        {
            break;   // fewer helpers: this thread decodes the rest
        }
    }
    decode();
    for (std::thread& helper : helpers)
        helper.join();
    for (std::size_t i = 0; i < keys.size(); ++i)
        mDecodedAhead.emplace(keys[i], decoded[i]);
}

void ResourceManager::LoadCategoryOnMainThread(AssetCategory category, const Json::Value& array, bool presentFrames)
{
    if (presentFrames)
        RestartLoadingProgress(array.size());
    const Loader loader = MainThreadLoaders[static_cast<int>(category)];
    for (Json::ArrayIndex i = 0; i < array.size(); ++i)
    {
        (this->*loader)(array[i]);
        if (presentFrames)
            StepProgress();
    }
}

void ResourceManager::LoadLvlAssets(const std::string& path)
{
    Json::Value root;
    if (!ReadJson(path, root, "LoadLvlAssets", "error can't open file "))
        return;
    if (!root.isObject())
    {
        Log::Error("ResourceManager", "LoadLvlAssets", "the asset list is not a JSON object: " + path);
        return;
    }

    const bool threaded = Settings::Instance()->ThreadedAssetLoader;
    std::thread workers[WorkerCount];
    // While loader threads run, the main thread draws no loading-screen frame: a frame
    // walks the render-layer list and reads the level's draw limits, which the OtherAssets
    // thread is filling. The screen shows its last frame until the threads have joined.
    bool workersRunning = false;
    for (int c = 0; c < AssetCategoryCount; ++c)
    {
        const AssetCategory category = static_cast<AssetCategory>(c);
        Json::Value array = CategoryArray(root, category, "LoadLvlAssets");
        if (threaded && c < WorkerCount)
        {
            try
            {
                if (category == AssetCategory::Textures)
                    workers[c] = std::thread(&ResourceManager::LoadTextureListThreaded, this, std::move(array));
                else
                    workers[c] = std::thread(&ResourceManager::LoadAssetList, this, WorkerLoaders[c], std::move(array));
                workersRunning = true;
                continue;
            }
            catch (const std::system_error& error)
            {
                // No thread to be had: this category loads on the main thread instead.
                Log::Error("ResourceManager", "LoadLvlAssets",
                           std::string("could not start a loader thread for ") + AssetCategoryName(category) + ": " + error.what());
                array = CategoryArray(root, category, "LoadLvlAssets");
            }
        }
        LoadCategoryOnMainThread(category, array, !workersRunning);
    }

    for (std::thread& worker : workers)
        if (worker.joinable())
            worker.join();
    RestartLoadingProgress(4);
    StepProgress();
    UploadQueuedTextures();
    StepProgress();
    for (RenderLayer* layer : GraphicSys::mRenderLayers)
        layer->InitGL();
    StepProgress();
}

void ResourceManager::UploadQueuedTextures()
{
    while (Texture* texture = TextureUploadQueue::Pop())
    {
        if (!texture->mPixels)
        {
            Log::Line("ERROR: in file Resourcemanager in function LoadLvlAssets (mPixels == nullptr)");
            continue;
        }
        texture->Upload();
        texture->SetMipMap(texture->mMipMap);
        // The GL keeps its own copy of the image; ours would only double the level's memory.
        texture->ReleasePixels();
    }
}

void ResourceManager::ChangeLvlUnload()
{
    if (NextLevel >= mLvlAssetsPaths.size())
    {
        Log::Error("ResourceManager", "ChangeLvlUnload", "level " + std::to_string(NextLevel) + " is not in the level list");
        return;
    }
    const std::string& path = mLvlAssetsPaths[NextLevel].mFullPath;
    Json::Value root;
    if (!ReadJson(path, root, "ChangeLvlUnload", "error can't open file "))
        return;
    if (!root.isObject())
    {
        Log::Error("ResourceManager", "ChangeLvlUnload", "the asset list is not a JSON object: " + path);
        return;
    }

    for (int c = 0; c < AssetCategoryCount; ++c)
    {
        const AssetCategory category = static_cast<AssetCategory>(c);
        const Json::Value array = CategoryArray(root, category, "ChangeLvlUnload");
        // What the next level lists and that does not count as loaded already: in play mode
        // that is the whole list, in edit mode nothing recorded, so everything goes.
        std::set<std::string> keep;
        for (const Json::Value& element : array)
        {
            if (!element.isObject() || !element["fullpath"].isString())
                continue;
            const std::string key = AssetKey(element["fullpath"].asString());
            if (!IsAssetLoaded(key, category))
                keep.insert(key);
        }
        AssetMap& current = mCurrentAssets[c];
        for (auto it = current.begin(); it != current.end();)
        {
            if (keep.count(it->first))
            {
                ++it;
                continue;
            }
            UnloadAsset({it->first, it->second}, category);
            it = current.erase(it);
        }
    }
    mCurrentAssets[static_cast<int>(AssetCategory::OtherAssets)].clear();
    GraphicSys::DeleteRenderLayers();
}

void ResourceManager::UnloadAsset(const AssetEntry& entry, AssetCategory category)
{
    const FilePath path(entry.fullpath);
    switch (category)
    {
    case AssetCategory::Audio:
        UnloadSound(path.mName);
        break;
    case AssetCategory::Archetype:
        UnloadArchetype(path.mName);
        break;
    case AssetCategory::Textures:
        GraphicSys::UnloadTexture(path.mFullPath);
        break;
    case AssetCategory::Spine:
        GraphicSys::UnloadSpine(path.mName);
        break;
    case AssetCategory::OtherAssets:
    case AssetCategory::Animations:
        break;
    }
}

void ResourceManager::UnloadAll()
{
    ReleaseAllSounds();
    GraphicSys::UnloadAll();
    for (AssetMap& current : mCurrentAssets)
        current.clear();
}

bool ResourceManager::SaveLvlAssets(const std::string& path)
{
    Json::Value root(Json::objectValue);
    for (int c = 0; c < AssetCategoryCount; ++c)
    {
        const AssetCategory category = static_cast<AssetCategory>(c);
        Json::Value array(Json::arrayValue);
        for (const auto& [key, meta] : mCurrentAssets[c])
        {
            Json::Value element(Json::objectValue);
            element["fullpath"] = key;
            element["meta"] = meta;
            array.append(element);
            if (category == AssetCategory::OtherAssets)
                SaveOtherAssets(key);
            else if (category == AssetCategory::Animations)
                SaveAnimation(key);
        }
        root[AssetCategoryName(category)] = array;
    }
    if (FileSystem::WriteTextAtomically(path, JsonFile::ToText(root)))
        return true;
    Log::Error("ResourceManager", "main", "SaveLevels error can't open file " + path);
    return false;
}
