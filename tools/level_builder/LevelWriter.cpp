#include "LevelWriter.h"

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

    void InstallAssetRecords(const LevelDraft& level, const LevelFiles& files)
    {
        ResourceManager& resources = *ResourceManager::Instance();
        for (int c = 0; c < AssetCategoryCount; ++c)
        {
            resources.mCurrentAssets[c].clear();
            for (const auto& [path, meta] : level.Assets(c))
                resources.mCurrentAssets[c].emplace(path, meta);
        }
        resources.mCurrentAssets[static_cast<int>(AssetCategory::OtherAssets)].emplace(
            FilePath(files.otherAssets).mFullPath, "");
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
        // collision table, the level settings and the render layers.
        ResourceManager::Instance()->SaveLvlAssets(files.assets);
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
