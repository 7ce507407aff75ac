#include "LevelWriter.h"

#include "ArchetypeCatalog.h"
#include "LevelCatalog.h"
#include "LevelDraft.h"

#include "data/AssetCategory.h"
#include "data/Factory.h"
#include "data/FilePath.h"
#include "data/JsonFile.h"
#include "data/LvlSettings.h"
#include "data/ResourceManager.h"
#include "graphics/GraphicSys.h"

LevelFiles::LevelFiles(const std::string& level)
    : objects("Assets/Levels/" + level + ".json"),
      assets("Assets/Levels/" + level + "Assets.json"),
      otherAssets("Assets/OtherAssets/" + level + "OtherAssets.json"),
      collisionTable("Assets/Collision Tables/" + level + "_CollTable.json"),
      renderLayers("Assets/RenderLayers/" + level + "_RL.json"),
      levelSettings("Assets/Settings/LvlSettings/" + level + "_LvlSetts.json")
{
}

std::vector<std::string> LevelFiles::All() const
{
    return {objects, assets, otherAssets, collisionTable, renderLayers, levelSettings};
}

namespace
{
    // The other-assets file only names the three table files; the engine has no writer of
    // its own for it (the editor keeps the one a new level starts with).
    void WriteOtherAssetsFile(const LevelFiles& files)
    {
        Json::Value root(Json::objectValue);
        root["Collision Table"]["fullpath"] = files.collisionTable;
        root["Level Settings"]["fullpath"] = files.levelSettings;
        root["Render Layers"]["fullpath"] = files.renderLayers;
        JsonFile::Save(files.otherAssets, root, "LevelBuilder", "WriteOtherAssetsFile");
    }

    void InstallLayers(const LevelDraft& level)
    {
        GraphicSys::DeleteRenderLayers();
        for (const LayerSpec& layer : level.Layers())
            GraphicSys::AddRenderLayer(layer.name, layer.shader, layer.position, layer.blurRadius, false, true,
                                       layer.renderToTexture, layer.firstOfRange, layer.lastOfRange, layer.color);
    }

    std::map<std::string, std::string> WithArchetypeAssets(const LevelDraft& level, int category);

    void InstallAssetRecords(const LevelDraft& level, const LevelFiles& files)
    {
        ResourceManager& resources = *ResourceManager::Instance();
        for (int c = 0; c < AssetCategoryCount; ++c)
        {
            resources.mCurrentAssets[c].clear();
            for (const auto& [path, meta] : WithArchetypeAssets(level, c))
                resources.mCurrentAssets[c].emplace(path, meta);
        }
        resources.mCurrentAssets[static_cast<int>(AssetCategory::OtherAssets)].emplace(
            FilePath(files.otherAssets).mFullPath, "");
    }

    // Everything the level's archetypes use, so that an object made from one finds its
    // images, skeletons and sounds loaded.
    std::map<std::string, std::string> WithArchetypeAssets(const LevelDraft& level, int category)
    {
        std::map<std::string, std::string> assets = level.Assets(category);
        for (const auto& [path, meta] : level.Assets(static_cast<int>(AssetCategory::Archetype)))
        {
            const std::map<std::string, std::string>& more = ArchetypeAssets(FilePath(path).mName, category);
            assets.insert(more.begin(), more.end());
        }
        return assets;
    }

    // Fills the asset list's "Animations" array as the save writes every other array.
    void AddAnimations(const LevelDraft& level, const LevelFiles& files)
    {
        const std::map<std::string, std::string> animations = WithArchetypeAssets(level, static_cast<int>(AssetCategory::Animations));
        if (animations.empty())
            return;
        Json::Value list;
        if (!JsonFile::Load(files.assets, list, "LevelBuilder", "AddAnimations"))
            return;
        Json::Value& array = list[AssetCategoryName(AssetCategory::Animations)];
        array = Json::Value(Json::arrayValue);
        for (const auto& [path, meta] : animations)
        {
            Json::Value element(Json::objectValue);
            element["fullpath"] = path;
            element["meta"] = meta;
            array.append(element);
        }
        JsonFile::Save(files.assets, list, "LevelBuilder", "AddAnimations");
    }

    void ClearAssetRecords()
    {
        ResourceManager& resources = *ResourceManager::Instance();
        for (int c = 0; c < AssetCategoryCount; ++c)
            resources.mCurrentAssets[c].clear();
    }
}

namespace LevelWriter
{
    void Write(LevelDraft& level)
    {
        const LevelFiles files(level.Name());
        WriteOtherAssetsFile(files);

        InstallLayers(level);
        LvlSettings& settings = *LvlSettings::Instance();
        settings.mXDrawLimLeft = settings.mWorkingXDrawLimLeft = level.DrawLimitLeft();
        settings.mXDrawLimRigth = settings.mWorkingXDrawLimRight = level.DrawLimitRight();
        InstallAssetRecords(level, files);

        // The editor's save: the asset list, and through the other-assets file the
        // collision table, the level settings and the render layers. The save would also
        // rewrite every listed animation file from the loaded animation; those files are
        // the art generator's, so the animations join the list after the save instead.
        ResourceManager& resources = *ResourceManager::Instance();
        resources.mCurrentAssets[static_cast<int>(AssetCategory::Animations)].clear();
        resources.SaveLvlAssets(files.assets);
        AddAnimations(level, files);
        Factory::SaveObjects(files.objects.c_str());

        ClearAssetRecords();
        GraphicSys::DeleteRenderLayers();
    }

    void WriteLevelList(const std::vector<LevelEntry>& levels)
    {
        ResourceManager& resources = *ResourceManager::Instance();
        resources.mLvlAssetsPaths.clear();
        resources.mLvlObjectsPaths.clear();
        for (const LevelEntry& entry : levels)
        {
            const LevelFiles files(entry.name);
            resources.mLvlAssetsPaths.emplace_back(files.assets);
            resources.mLvlObjectsPaths.emplace_back(files.objects);
        }
        resources.SaveLevels();
    }
}
