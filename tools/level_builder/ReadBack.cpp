/*
 * Reads written files back and turns whatever does not resolve into a log line; no function here
 * returns a result, so a caller learns of problems only through the log. For a level, the asset
 * list first becomes sets of names and opened skeletons, then the other-assets entries fill the
 * engine's global tables, and last the object tree is built under a temporary World and its
 * drawables are looked up in those sets. That order matters, since the component records are read
 * against the tables loaded before them. An archetype takes the same object path, but with tables
 * passed in by the caller and no asset lookup. World, render layers and current assets are shared
 * engine state, so each reader clears what it filled before the next one runs.
 */
#include "ReadBack.h"

#include "ArchetypeCatalog.h"
#include "LevelDraft.h"
#include "LevelWriter.h"

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "data/AssetCategory.h"
#include "data/Factory.h"
#include "data/FilePath.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "data/ResourceManager.h"
#include "graphics/GraphicSys.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpineSource.h"
#include "graphics/SpriteComponent.h"
#include "graphics/spine/PageTextureHooks.h"
#include "physics/CollisionSystem.h"
#include "platform/AudioComponent.h"

#include <map>
#include <memory>
#include <set>

namespace
{
    const char* const Source = "LevelBuilder";

    // Pages are only counted: nothing is uploaded.
    class NoPageTextures : public Rig::PageTextureHooks
    {
    public:
        // The hook's own address serves as a non-null page handle; disposing ignores it, so
        // nothing is ever freed through it.
        void* CreatePageTexture(Rig::AtlasPage&, const std::string&) override { return this; }
        void DisposePageTexture(Rig::AtlasPage&) override {}
    };

    // What a level's asset list provides, by the names objects use.
    struct Provided
    {
        // Holds two kinds of name: the resource manager's key of each texture, and the part names
        // from sheet descriptions.
        std::set<std::string> sprites;
        std::set<std::string> sounds;
        // Kept open rather than reduced to names, because animations and skins are asked for
        // later, object by object.
        std::map<std::string, std::unique_ptr<SpineSource>> skeletons;
    };

    // Files the builder writes itself (archetypes) lie in the working directory, the art
    // under the data root; in write mode the two are the same.
    bool ExistsUnder(const std::filesystem::path& root, const std::string& path)
    {
        return std::filesystem::exists(root / FileSystem::NativePath(path)) ||
               std::filesystem::exists(FileSystem::NativePath(path));
    }

    // Only reports and lets the caller go on, so one run lists every missing file of a level.
    void RequireFile(const std::filesystem::path& root, const std::string& level, const std::string& path)
    {
        if (!ExistsUnder(root, path))
            Log::Error(Source, level, "the asset list names " + path + ", which does not exist");
    }

    void ReadSheetNames(const std::filesystem::path& root, const std::string& level, const std::string& meta,
                        Provided& provided)
    {
        // A description that cannot be loaded adds no names, so objects using its parts are
        // reported later as well. Entries that are not strings are skipped.
        Json::Value description;
        if (!JsonFile::Load((root / FileSystem::NativePath(meta)).string(), description, Source, level))
            return;
        for (const Json::Value& name : description["names"])
            if (name.isString())
                provided.sprites.insert(name.asString());
    }

    Provided ReadAssetList(const std::string& level, const std::filesystem::path& root, Json::Value& otherAssets)
    {
        // With an unreadable list this goes back empty, and each sprite, skeleton or sound the
        // objects use is then reported too.
        Provided provided;
        Json::Value list;
        if (!JsonFile::Load(LevelFiles(level).assets, list, Source, level))
            return provided;
        // Static because each skeleton source is given this address and lives on in the returned
        // value, after this function has ended.
        static NoPageTextures pages;
        for (int c = 0; c < AssetCategoryCount; ++c)
        {
            const AssetCategory category = static_cast<AssetCategory>(c);
            // A category absent from the list reads as a null value, which has no entries to loop
            // over.
            for (const Json::Value& entry : list[AssetCategoryName(category)])
            {
                const std::string path = entry["fullpath"].asString();
                const std::string meta = entry["meta"].asString();
                // These entries are handed to the caller, which counts and loads them; they skip
                // the file checks below.
                if (category == AssetCategory::OtherAssets)
                {
                    otherAssets.append(entry);
                    continue;
                }
                RequireFile(root, level, path);
                if (!meta.empty())
                    RequireFile(root, level, meta);
                // Textures and sounds need only their names recorded, while skeletons are opened
                // here. Entries of other categories are checked for existence and nothing more.
                if (category == AssetCategory::Textures)
                {
                    provided.sprites.insert(ResourceManager::AssetKey(path));
                    if (!meta.empty())
                        ReadSheetNames(root, level, meta, provided);
                }
                else if (category == AssetCategory::Audio)
                    provided.sounds.insert(FilePath(path).mName);
                else if (category == AssetCategory::Spine && ExistsUnder(root, path) && ExistsUnder(root, meta))
                    provided.skeletons[FilePath(path).mName] = std::make_unique<SpineSource>(
                        (root / FileSystem::NativePath(path)).string(), (root / FileSystem::NativePath(meta)).string(),
                        &pages);
            }
        }
        return provided;
    }

    void CheckDrawables(const std::string& level, const GameObject& object, const Provided& provided)
    {
        const std::string where = "object \"" + object.mName + "\": ";
        if (const SpriteComponent* sprite = object.GetComponent<SpriteComponent>())
        {
            if (!provided.sprites.count(sprite->mNameOfSprite))
                Log::Error(Source, level, where + "the sprite " + sprite->mNameOfSprite + " is not in the asset list");
        }
        if (const SpineAnimation* spine = object.GetComponent<SpineAnimation>())
        {
            // Looked up with find, since the map is const and a missing skeleton must be reported,
            // not inserted.
            const auto found = provided.skeletons.find(spine->mNameOfSpine);
            if (found == provided.skeletons.end())
                Log::Error(Source, level, where + "the skeleton " + spine->mNameOfSpine + " is not in the asset list");
            else
            {
                // An empty animation or skin name asks for nothing and passes. The two are tested
                // separately, so one object can produce both messages.
                if (!spine->mCurrentAnimation.empty() && !found->second->HasAnimation(spine->mCurrentAnimation))
                    Log::Error(Source, level, where + spine->mNameOfSpine + " has no animation \"" + spine->mCurrentAnimation + "\"");
                if (!spine->mCurrentSkin.empty() && !found->second->HasSkin(spine->mCurrentSkin))
                    Log::Error(Source, level, where + spine->mNameOfSpine + " has no skin \"" + spine->mCurrentSkin + "\"");
            }
        }
        if (const AudioComponent* music = object.GetComponent<AudioComponent>())
        {
            if (!provided.sounds.count(music->mName))
                Log::Error(Source, level, where + "the sound " + music->mName + " is not in the asset list");
        }
    }

    // Builds each component from its record, as a level load does, but without starting it.
    void ReadObject(const std::string& level, const Json::Value& record, GameObject* parent, const Provided* provided)
    {
        GameObject* object = parent->AddChild(record["mName"].asString());
        object->mTag.FromJson(record["mTag"]);
        const Json::Value& components = record["mComponentMap"];
        // JsonCpp returns member names sorted, so components are attached in name order, whatever
        // their order in the file.
        for (const std::string& key : components.getMemberNames())
        {
            Component* component = BuildComponent(key);
            if (component == nullptr)
            {
                // An unknown class costs only that component; the object's other components and
                // its children are still read.
                Log::Error(Source, level, "object \"" + object->mName + "\": no component class " + key);
                continue;
            }
            // The record is read only after attaching, and only when attaching returns a
            // component.
            if (object->AttachComponent(component) != nullptr)
                component->FromJson(components[key]);
        }
        // Must follow the component loop, because the sprite, skeleton and sound names compared
        // here come from the records just read.
        if (provided != nullptr)
            CheckDrawables(level, *object, *provided);
        for (const Json::Value& child : record["mChildList"])
            ReadObject(level, child, object, provided);
    }
}

namespace ReadBack
{
    void Level(const std::string& level, const std::filesystem::path& dataRoot)
    {
        const LevelFiles files(level);
        // Parses each file on its own and drops the value; the result is ignored because the log
        // line is what counts.
        for (const std::string& path : files.All())
        {
            Json::Value any;
            JsonFile::Load(path, any, Source, level);
        }

        // Starts as an empty array, so an unreadable asset list gives a size of 0 and also fails
        // the count below.
        Json::Value otherAssets(Json::arrayValue);
        const Provided provided = ReadAssetList(level, dataRoot, otherAssets);
        if (otherAssets.size() != 1)
            Log::Error(Source, level, "the asset list must name exactly one other-assets file");
        // Has to come before the objects are read, as their records refer to the layers and
        // collision groups loaded here. With a wrong count, whatever entries exist are still
        // loaded.
        for (const Json::Value& entry : otherAssets)
            ResourceManager::Instance()->LoadOtherAssets(entry);
        // Every loading screen adds "Default", so drawables may use it without the file.
        GraphicSys::AddRenderLayer("Default", "", 0.0f, 0.0f, false, true, false, false, false, Color(1, 1, 1, 1));

        Json::Value objects;
        if (JsonFile::Load(files.objects, objects, Source, level))
        {
            // The file's own root is not rebuilt: a fresh World stands in for it and takes only
            // the children.
            GameObject* root = Manager::CreateObject("World", nullptr);
            World = root;
            for (const Json::Value& child : objects["mChildList"])
                ReadObject(level, child, root, &provided);
            Manager::ClearWorld();
        }

        // Runs even when the object file could not be loaded. Layers left behind would let the
        // next level use one that its own files lack.
        GraphicSys::DeleteRenderLayers();
        ResourceManager& resources = *ResourceManager::Instance();
        for (int c = 0; c < AssetCategoryCount; ++c)
            resources.mCurrentAssets[c].clear();
    }

    void Archetype(const std::string& name, const std::vector<LayerSpec>& layers, const std::vector<std::string>& groups)
    {
        Json::Value record;
        // Returns before any layer or group is added, so there is nothing to undo.
        if (!JsonFile::Load(ArchetypeFile(name), record, Source, name))
            return;
        for (const LayerSpec& layer : layers)
            GraphicSys::AddRenderLayer(layer.name, layer.shader, layer.position, 0.0f, false, true, false, false, false,
                                       layer.color);
        GraphicSys::AddRenderLayer("Default", "", 0.0f, 0.0f, false, true, false, false, false, Color(1, 1, 1, 1));
        // Layers are deleted at the end but groups are not, so a group may still be there from an
        // earlier call; only absent ones, with a negative index, are added.
        for (const std::string& group : groups)
            if (CollisionSystem::FindGroup(group) < 0)
                CollisionSystem::AddCollGroup(group);
        // Only the records are read: the archetype's assets are those of the levels that
        // place it.
        GameObject* root = Manager::CreateObject("World", nullptr);
        World = root;
        // The whole record is one object, so it becomes World's single child, whereas a level
        // passes its root's children one by one. The null turns the drawable checks off.
        ReadObject(name, record, root, nullptr);
        Manager::ClearWorld();
        GraphicSys::DeleteRenderLayers();
    }

    void LevelList()
    {
        ResourceManager& resources = *ResourceManager::Instance();
        // Both path lists are emptied first, so that the check below sees only what this load
        // brings in.
        resources.mLvlAssetsPaths.clear();
        resources.mLvlObjectsPaths.clear();
        resources.LoadLvls();
        // An index of 99999 is taken as not found; any other value means the name leads back to a
        // level.
        for (const FilePath& objects : resources.mLvlObjectsPaths)
            if (GetLevelIndex(objects.mName) == 99999u)
                Log::Error(Source, "LevelList", "the level " + objects.mName + " cannot be found by name");
    }
}
