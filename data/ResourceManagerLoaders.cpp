// What the asset registry does with one asset: the loader of each category, sprite-sheet
// descriptions, the editor's importers and the re-saving of a level's per-level files.
// Every loader works out the asset's key, skips an asset that counts as loaded, loads it
// into its module's registry and records it. A malformed entry or file costs one log line
// and that asset; the rest of the list loads on.
#include "data/ResourceManager.h"

#include "core/EngineGlobals.h"
#include "core/Log.h"
#include "data/Archetype.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "data/LvlSettings.h"
#include "graphics/GraphicSys.h"
#include "graphics/SpriteSheet.h"
#include "graphics/Texture.h"
#include "graphics/TextureResource.h"
#include "physics/CollisionSystem.h"
#include "platform/NewAudioManager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace
{
    // A JSON value as text: strings as they are, numbers and bools in their text form,
    // anything else (null, arrays, objects) as "".
    std::string TextOf(const Json::Value& value)
    {
        // asString fails on an array or object, so the kinds are tested first. A missing "meta"
        // arrives here as null and gives "", while 5 gives "5".
        if (value.isString() || value.isNumeric() || value.isBool())
            return value.asString();
        return "";
    }

    // The "fullpath" of an asset-list element; false (with one log line) when the element
    // is not an object holding a string "fullpath".
    bool ReadFullPath(const Json::Value& entry, const std::string& function, std::string& out)
    {
        // The object test must come first, because JsonCpp refuses a string index on an array or a
        // plain value. A missing "fullpath" reads as null and so fails the string test.
        if (!entry.isObject() || !entry["fullpath"].isString())
        {
            Log::Error("ResourceManager", function, "an asset entry needs a string \"fullpath\"; skipped");
            return false;
        }
        out = entry["fullpath"].asString();
        return true;
    }

    // The asset an entry names, when it is to be loaded: false for a malformed entry (one
    // log line) and for an asset that counts as loaded already.
    bool EntryToLoad(const ResourceManager& resources, const Json::Value& entry, AssetCategory category,
                     const std::string& function, std::string& fullpath, std::string& key)
    {
        // A false return covers two cases, and the callers treat them alike by returning. The
        // malformed one is already logged, so a caller must not add a line of its own.
        if (!ReadFullPath(entry, function, fullpath))
            return false;
        key = ResourceManager::AssetKey(fullpath);
        return !resources.IsAssetLoaded(key, category);
    }

    // The "fullpath" of one member object of an other-assets file; false with one line when
    // the member is no object holding a string "fullpath".
    bool MemberPath(const Json::Value& member, const char* memberName, const std::string& function, std::string& out)
    {
        if (!member.isObject() || !member["fullpath"].isString())
        {
            Log::Error("ResourceManager", function, std::string("\"") + memberName + "\" has no string \"fullpath\"; skipped");
            return false;
        }
        out = member["fullpath"].asString();
        return true;
    }

    // Names of a description's "names" array; false when it is no array of strings.
    bool ReadNames(const Json::Value& description, const std::string& function, std::vector<std::string>& names)
    {
        const Json::Value& array = description["names"];
        if (!array.isArray())
        {
            Log::Error("ResourceManager", function, "the sprite-sheet description has no \"names\" array");
            return false;
        }
        for (const Json::Value& name : array)
        {
            // One bad name rejects the whole list: a name's place ties it to the rectangle at the
            // same place, and skipping one would shift the rest. `names` may still hold the
            // earlier ones on failure.
            if (!name.isString())
            {
                Log::Error("ResourceManager", function, "a sprite name in the description is not a string");
                return false;
            }
            names.push_back(name.asString());
        }
        return true;
    }

    // The decimal text of the integer a sound's meta starts with ("0" when it starts with
    // none), clamped to the int range rather than overflowing.
    std::string AudioMetaText(const std::string& meta)
    {
        // strtoll itself stops at the long long limits, so the clamp gets a valid number however
        // long the text is. "12abc" gives 12, "abc" gives 0 and "99999999999" ends as 2147483647.
        const long long value = std::strtoll(meta.c_str(), nullptr, 10);
        const long long clamped = std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        return std::to_string(clamped);
    }

    // Only a JSON true turns mipmaps on; a missing flag, or a number such as 1, counts as false.
    bool ReadMipMap(const Json::Value& description)
    {
        const Json::Value& flag = description["MipMap"];
        return flag.isBool() && flag.asBool();
    }

    // The deferred atlas adder takes no mipmap flag, unlike the grid one; the upload after
    // the loader threads applies each texture's own flag, so the description's is stored
    // there, on a texture still waiting for its upload.
    void KeepMipMapForUpload(const std::string& key, bool mipMap)
    {
        // Nothing is created here: without an entry and a texture behind it, the flag is dropped
        // silently. A texture that already has an id is left alone, since the flag would come too
        // late for its upload.
        const auto found = GraphicSys::mTextures.find(key);
        if (found == GraphicSys::mTextures.end() || !found->second || !found->second->mTexture)
            return;
        Texture* texture = found->second->mTexture;
        if (texture->mTextureId == 0)
            texture->mMipMap = mipMap;
    }
}

// ---- loaders ----

void ResourceManager::LoadAudio(const Json::Value& entry)
{
    std::string fullpath, key;
    if (!EntryToLoad(*this, entry, AssetCategory::Audio, "LoadAudio", fullpath, key))
        return;
    Load2DSounds(fullpath.c_str());
    Record(AssetCategory::Audio, key, TextOf(entry["meta"]));
}

// Follows the file to the level's collision table, level settings and render layers. The three are
// independent: a missing member costs a log line while the others still load, and the asset is
// recorded once the file has been read as an object.
void ResourceManager::LoadOtherAssets(const Json::Value& entry)
{
    std::string fullpath, key;
    if (!EntryToLoad(*this, entry, AssetCategory::OtherAssets, "LoadOtherAssets", fullpath, key))
        return;
    Json::Value root;
    if (!ReadJson(fullpath, root, "LoadAtlas", "error can't open file "))
        return;
    if (!root.isObject())
    {
        Log::Error("ResourceManager", "LoadOtherAssets", "the other-assets file is not a JSON object: " + fullpath);
        return;
    }
    LoadCollisionTable(root["Collision Table"]);
    LoadLvlSettings(root["Level Settings"]);
    std::string layers;
    if (MemberPath(root["Render Layers"], "Render Layers", "LoadOtherAssets", layers))
        GraphicSys::LoadRenderLayers(layers);
    Record(AssetCategory::OtherAssets, key, "");
}

void ResourceManager::LoadCollisionTable(const Json::Value& member)
{
    std::string path;
    if (MemberPath(member, "Collision Table", "LoadCollisionTable", path))
        CollisionSystem::DeSerialize(path);
}

void ResourceManager::LoadLvlSettings(const Json::Value& member)
{
    std::string path;
    if (MemberPath(member, "Level Settings", "LoadLvlSettings", path))
        LvlSettings::Instance()->Loads(path);
}

// The archetype registry goes by the file's mName, while the record of loaded assets goes by the
// key.
void ResourceManager::LoadArchetype(const Json::Value& entry)
{
    std::string fullpath, key;
    if (!EntryToLoad(*this, entry, AssetCategory::Archetype, "LoadArchetype", fullpath, key))
        return;
    const std::string name = FilePath(fullpath).mName;
    // FromJson is a method of the registered object, so registration has to come first and is
    // undone when the read fails. Returning before Record keeps the failed archetype from being
    // recorded.
    Archetype* archetype = RegisterArchetype(name);
    if (!archetype->FromJson())
    {
        UnloadArchetype(name);
        return;
    }
    Record(AssetCategory::Archetype, key, TextOf(entry["meta"]));
}

// The animation is handed over by path, but SaveAnimation later looks it up in mAnimations by the
// file's mName, so both sides must agree on that name.
void ResourceManager::LoadAnimationAsset(const Json::Value& entry)
{
    std::string fullpath, key;
    if (!EntryToLoad(*this, entry, AssetCategory::Animations, "LoadAnimationAsset", fullpath, key))
        return;
    GraphicSys::LoadAnimation(fullpath);
    Record(AssetCategory::Animations, key, TextOf(entry["meta"]));
}

void ResourceManager::LoadTexture(const Json::Value& entry)
{
    LoadTextureEntry(entry, false);
}

void ResourceManager::LoadTextureThreaded(const Json::Value& entry)
{
    LoadTextureEntry(entry, true);
}

// Shared body of LoadTexture and LoadTextureThreaded; `deferred` picks the GraphicSys calls that
// leave the upload for later. The "meta" decides the kind: a description path means a sprite
// sheet, an empty one a plain texture.
void ResourceManager::LoadTextureEntry(const Json::Value& entry, bool deferred)
{
    std::string fullpath, key;
    if (!EntryToLoad(*this, entry, AssetCategory::Textures, deferred ? "LoadTextureThreaded" : "LoadTexture", fullpath, key))
        return;
    // An entry without a "meta" names no description, so it is a plain texture like one
    // whose meta is empty.
    const std::string meta = TextOf(entry["meta"]);
    if (!meta.empty())
    {
        // LoadAtlasWith makes the record itself, and makes none for a bad description, so nothing
        // is recorded here. It runs AssetKey on the key again, which therefore has to come back
        // unchanged.
        LoadAtlasWith(meta, key, deferred);
        return;
    }
    // Only the deferred path looks for an image decoded beforehand. The immediate path gets end(),
    // so it leaves mDecodedAhead alone and goes on to AddTexture.
    const auto decodedAhead = deferred ? mDecodedAhead.find(key) : mDecodedAhead.end();
    if (decodedAhead != mDecodedAhead.end())
    {
        GraphicSys::AddTextureDeferred(key, decodedAhead->second);
        // Erased only after the call that reads it, so a decoded image is handed over once.
        mDecodedAhead.erase(decodedAhead);
    }
    else if (deferred)
        GraphicSys::AddTextureDeferred(key);
    else
        GraphicSys::AddTexture(key);
    Record(AssetCategory::Textures, key, "");
}

// The "meta" is passed on as the skeleton as well as recorded. The source is added under the
// file's mName, the record under the asset key.
void ResourceManager::LoadSpine(const Json::Value& entry)
{
    std::string fullpath, key;
    if (!EntryToLoad(*this, entry, AssetCategory::Spine, "LoadSpine", fullpath, key))
        return;
    const std::string skeleton = TextOf(entry["meta"]);
    GraphicSys::AddSpineSource(FilePath(fullpath).mName, fullpath, skeleton);
    Record(AssetCategory::Spine, key, skeleton);
}

// ---- sprite sheets ----

void ResourceManager::LoadAtlas(const std::string& descriptionPath, const std::string& imagePath)
{
    LoadAtlasWith(descriptionPath, imagePath, false);
}

void ResourceManager::LoadAtlasThreaded(const std::string& descriptionPath, const std::string& imagePath)
{
    LoadAtlasWith(descriptionPath, imagePath, true);
}

// Shared body of LoadAtlas and LoadAtlasThreaded. A description has one of two forms: with "UVs"
// each name has its own rectangle, without them LoadGridSheetWith cuts an even grid. Everything is
// checked before GraphicSys is called, so a bad description leaves neither sprites nor a record
// behind.
void ResourceManager::LoadAtlasWith(const std::string& descriptionPath, const std::string& imagePath, bool deferred)
{
    const std::string key = AssetKey(imagePath);
    if (IsAssetLoaded(key, AssetCategory::Textures))
        return;
    Json::Value description;
    if (!ReadJson(descriptionPath, description, "LoadAtlas", "error can't open file "))
        return;
    if (!description.isObject())
    {
        Log::Error("ResourceManager", "LoadAtlas", "the sprite-sheet description is not a JSON object: " + descriptionPath);
        return;
    }
    const Json::Value& uvs = description["UVs"];
    // A missing "UVs" and an explicit null both end up here; the descriptions written by
    // EasyLoadSpriteSheet use the explicit one.
    if (uvs.isNull())
    {
        LoadGridSheetWith(description, key, descriptionPath, deferred);
        return;
    }
    std::vector<std::string> names;
    if (!ReadNames(description, "LoadAtlas", names))
        return;
    // Names and rectangles are paired by position, so three names with two rectangles are refused.
    if (!uvs.isArray() || uvs.size() != names.size())
    {
        Log::Error("ResourceManager", "LoadAtlas", "UVs size doesn't match names size");
        return;
    }
    std::vector<glm::ivec4> rects;
    for (const Json::Value& uv : uvs)
    {
        // The size test precedes the index tests, so a short element is rejected before its
        // missing places are read. isInt accepts 16.0, but neither 16.5 nor a number outside the
        // int range.
        if (!uv.isArray() || uv.size() != 4 || !uv[0].isInt() || !uv[1].isInt() || !uv[2].isInt() || !uv[3].isInt())
        {
            Log::Error("ResourceManager", "LoadAtlas", "a UVs element is not four integers in " + descriptionPath);
            return;
        }
        rects.emplace_back(uv[0].asInt(), uv[1].asInt(), uv[2].asInt(), uv[3].asInt());
    }
    if (deferred)
    {
        // The order matters: KeepMipMapForUpload looks the key up in mTextures, where it has to be
        // by then.
        GraphicSys::AddAtlasDeferred(names, rects, key);
        KeepMipMapForUpload(key, ReadMipMap(description));
    }
    else
        GraphicSys::AddAtlas(names, rects, key, ReadMipMap(description));
    Record(AssetCategory::Textures, key, descriptionPath);
}

void ResourceManager::LoadGridSheet(const Json::Value& description, const std::string& imagePath, const std::string& descriptionPath)
{
    LoadGridSheetWith(description, imagePath, descriptionPath, false);
}

void ResourceManager::LoadGridSheetThreaded(const Json::Value& description, const std::string& imagePath,
                                            const std::string& descriptionPath)
{
    LoadGridSheetWith(description, imagePath, descriptionPath, true);
}

// Shared body of both grid loaders and of the grid form of LoadAtlasWith. It makes no loaded
// check: LoadAtlasWith has already done so, and a direct caller of the grid loaders has to do it
// where a sheet must not be added twice.
void ResourceManager::LoadGridSheetWith(const Json::Value& description, const std::string& imagePath,
                                        const std::string& descriptionPath, bool deferred)
{
    const std::string key = AssetKey(imagePath);
    std::vector<std::string> names;
    if (!ReadNames(description, "LoadAtlas", names))
        return;
    // For example, 4 by 2 gives 8 cells: 5 or 8 names pass and 9 are refused. The tests for at
    // least 1 run before the casts, so no negative count becomes a huge size_t, and the casts keep
    // the product out of int.
    const Json::Value& framesX = description["framesX"];
    const Json::Value& framesY = description["framesY"];
    // The grid is cut into framesX x framesY cells and every name takes one.
    if (!framesX.isInt() || !framesY.isInt() || framesX.asInt() < 1 || framesY.asInt() < 1 ||
        names.size() > static_cast<size_t>(framesX.asInt()) * static_cast<size_t>(framesY.asInt()))
    {
        Log::Error("ResourceManager", "LoadAtlas",
                   "\"framesX\" and \"framesY\" must be counts of at least 1 with a cell for every name in " + descriptionPath);
        return;
    }
    const bool mipMap = ReadMipMap(description);
    if (deferred)
        GraphicSys::AddGridSheetDeferred(names, framesX.asInt(), framesY.asInt(), mipMap, key);
    else
        GraphicSys::AddGridSheet(names, framesX.asInt(), framesY.asInt(), mipMap, key);
    Record(AssetCategory::Textures, key, descriptionPath);
}

// Makes a sheet from an image and its grid counts alone: it invents the names, writes a
// description for later loads and adds the grid. The level's asset list is not touched; that is
// left to the importers.
void ResourceManager::EasyLoadSpriteSheet(const std::string& imagePath, uint8_t framesX, uint8_t framesY)
{
    const std::string key = AssetKey(imagePath);
    if (IsAssetLoaded(key, AssetCategory::Textures))
        return;
    if (framesX == 0 || framesY == 0)
    {
        Log::Error("Resourcemanager", "EasyLoadSpriteSheet", "a sprite sheet needs at least one column and one row: " + imagePath);
        return;
    }
    const FilePath image(imagePath);
    std::vector<std::string> names;
    Json::Value nameArray(Json::arrayValue);
    // The counts are promoted to int, so the product is at most 255 * 255 = 65025 and cannot wrap.
    // An mName of "walk" in a 3 by 2 grid gives walk0 to walk5.
    for (int i = 0; i < framesX * framesY; ++i)
    {
        names.push_back(image.mName + std::to_string(i));
        nameArray.append(names.back());
    }
    const std::string descriptionPath = image.mDirectory + "meta_" + image.mName + ".json";
    Json::Value description(Json::objectValue);
    // The null "UVs" sends LoadAtlasWith to the grid form when this description is read back. No
    // "MipMap" is written, which reads as false and agrees with the false passed to AddGridSheet
    // below.
    description["UVs"] = Json::Value(Json::nullValue);
    description["framesX"] = framesX;
    description["framesY"] = framesY;
    description["names"] = nameArray;
    // A failed write costs only the log line: the names are in memory, so the sheet is still added
    // and recorded for this run.
    if (!FileSystem::WriteTextAtomically(descriptionPath, JsonFile::ToText(description)))
        Log::Error("Resourcemanager", "EasyLoadSpriteSheet",
                   "couldn't create new meta (" + descriptionPath + ") for asset " + imagePath);
    GraphicSys::AddGridSheet(names, framesX, framesY, false, key);
    Record(AssetCategory::Textures, key, descriptionPath);
}

// ---- import into the current level ----

void ResourceManager::ImportAssetInLevel(const std::string& path, const std::string& meta, AssetCategory category)
{
    // Each case returns, so the log line after the switch is reached only by a value outside the
    // listed categories.
    switch (category)
    {
    case AssetCategory::Audio: ImportAudio(path, meta); return;
    case AssetCategory::OtherAssets: ImportColTableAndLvlSettings(path, meta); return;
    case AssetCategory::Archetype: ImportArchetype(path, meta); return;
    case AssetCategory::Animations: ImportAnimation(path, meta); return;
    case AssetCategory::Textures: ImportTexture(path, meta); return;
    case AssetCategory::Spine: ImportSpine(path, meta); return;
    }
    Log::Line("ERROR: In file ResourceManager in function ImportAssetInLevel. Couldn't import type  (" + path + ")");
}

void ResourceManager::ImportAssetInLevel(const AssetEntry& entry, AssetCategory category)
{
    ImportAssetInLevel(entry.fullpath, entry.meta, category);
}

// Reads the current level's asset list, adds `element` to the category's array and writes the file
// back. True means the new list was written; the importers load and record only after that, so a
// failed read or write leaves the registry as it was. The four text arguments only shape the log
// lines.
bool ResourceManager::AppendToLevelList(AssetCategory category, const Json::Value& element, const std::string& readFunction,
                                        const std::string& readLine, const std::string& writeFunction,
                                        const std::string& writeLine)
{
    const std::string list = CurrentLevel < mLvlAssetsPaths.size() ? mLvlAssetsPaths[CurrentLevel].mFullPath : std::string();
    Json::Value root;
    if (!ReadJson(list, root, readFunction, readLine))
        return false;
    // A list that is not in the asset-list form is left as it is rather than overwritten.
    const char* member = AssetCategoryName(category);
    // isObject guards isMember, and isMember guards the index, which would insert a missing member
    // into this non-const root. A missing category is accepted and becomes an empty array below;
    // one present as, say, a string is refused.
    if (!root.isObject() || (root.isMember(member) && !root[member].isArray()))
    {
        Log::Error("ResourceManager", readFunction, "the asset list is not in the asset-list form, nothing imported: " + list);
        return false;
    }
    Json::Value& array = root[member];
    if (!array.isArray())
        array = Json::Value(Json::arrayValue);
    array.append(element);
    if (!FileSystem::WriteTextAtomically(list, JsonFile::ToText(root)))
    {
        Log::Error("ResourceManager", writeFunction, writeLine + list);
        return false;
    }
    return true;
}

void ResourceManager::ImportAudio(const std::string& path, const std::string& meta)
{
    const std::string key = AssetKey(path);
    if (IsAssetLoaded(key, AssetCategory::Audio))
        return;
    Json::Value element(Json::objectValue);
    element["fullpath"] = path;
    // The list gets the leading integer as text: "3 loops" is stored as "3" and an empty meta as
    // "0".
    element["meta"] = AudioMetaText(meta);
    if (!AppendToLevelList(AssetCategory::Audio, element, "ImportAudio", "error can't open file ", "main",
                           "ImportAudio error can't open file "))
        return;
    // The sound is created now, so an imported sound plays before the level loads again.
    Load2DSounds(path.c_str());
    Record(AssetCategory::Audio, key, meta);
}

void ResourceManager::ImportColTableAndLvlSettings(const std::string&, const std::string&)
{
    Log::Line("WARNING: ImportColTableAndLvlSettings not implemented yet");
}

void ResourceManager::ImportArchetype(const std::string& path, const std::string& meta)
{
    const std::string key = AssetKey(path);
    if (IsAssetLoaded(key, AssetCategory::Archetype))
        return;
    Json::Value element(Json::objectValue);
    element["fullpath"] = path;
    element["meta"] = "";
    if (!AppendToLevelList(AssetCategory::Archetype, element, "ImportArchetype", "error can't open file ", "main",
                           "ImportArchetype error can't open file "))
        return;
    const std::string name = FilePath(path).mName;
    // An archetype already registered under this name keeps its present content and is only
    // recorded; the file is read just for a new name.
    if (!FindArchetype(name))
    {
        // An archetype whose file cannot be read is not kept: instantiating it would
        // build an empty tree.
        if (!RegisterArchetype(name)->FromJson())
        {
            UnloadArchetype(name);
            return;
        }
    }
    Record(AssetCategory::Archetype, key, meta);
}

void ResourceManager::ImportAnimation(const std::string& path, const std::string& meta)
{
    const std::string key = AssetKey(path);
    if (IsAssetLoaded(key, AssetCategory::Animations))
        return;
    Json::Value element(Json::objectValue);
    element["fullpath"] = path;
    if (!AppendToLevelList(AssetCategory::Animations, element, "ImportAnimation", "error can't open file ", "main",
                           "ImportAnimation error can't open file "))
        return;
    GraphicSys::LoadAnimation(path);
    Record(AssetCategory::Animations, key, meta);
}

void ResourceManager::ImportTexture(const std::string& path, const std::string& meta)
{
    const std::string key = AssetKey(path);
    if (IsAssetLoaded(key, AssetCategory::Textures))
        return;
    Json::Value element(Json::objectValue);
    element["fullpath"] = path;
    element["meta"] = meta;
    if (!AppendToLevelList(AssetCategory::Textures, element, "ImportTexture", "error can't open file ", "ImportTexture",
                           "error can't open file "))
        return;
    // With a meta the image is a sprite sheet, and LoadAtlas reads the description, adds the
    // sprites and makes the record. The return keeps the image from also being added as a plain
    // texture.
    if (!meta.empty())
    {
        LoadAtlas(meta, path);
        return;
    }
    GraphicSys::AddTexture(key);
    Record(AssetCategory::Textures, key, "");
}

// The list keeps the meta unchanged, so LoadSpine later gives AddSpineSource the same name, path
// and skeleton as this import does now.
void ResourceManager::ImportSpine(const std::string& path, const std::string& meta)
{
    const std::string key = AssetKey(path);
    if (IsAssetLoaded(key, AssetCategory::Spine))
        return;
    Json::Value element(Json::objectValue);
    element["fullpath"] = path;
    element["meta"] = meta;
    if (!AppendToLevelList(AssetCategory::Spine, element, "LoadLvls", "error can't open file ", "main",
                           "SaveLevels error can't open file "))
        return;
    GraphicSys::AddSpineSource(FilePath(path).mName, path, meta);
    Record(AssetCategory::Spine, key, meta);
}

// ---- re-saving at the editor's save ----

void ResourceManager::SaveOtherAssets(const std::string& path)
{
    // The file at `path` is only read, to learn where the three parts live, and is not rewritten.
    // Each part is saved to the file its own member names, and a malformed member skips just that
    // part.
    Json::Value root;
    if (!ReadJson(path, root, "LoadAtlas", "error can't open file "))
        return;
    if (!root.isObject())
    {
        Log::Error("ResourceManager", "SaveOtherAssets", "the other-assets file is not a JSON object: " + path);
        return;
    }
    std::string file;
    if (MemberPath(root["Collision Table"], "Collision Table", "SaveOtherAssets", file))
        CollisionSystem::Serialize(file);
    if (MemberPath(root["Level Settings"], "Level Settings", "SaveOtherAssets", file))
        LvlSettings::Instance()->Save(file);
    if (MemberPath(root["Render Layers"], "Render Layers", "SaveOtherAssets", file))
        GraphicSys::SaveRenderLayer(file);
}

// Writes the animation held in memory to `path`. One that is not in mAnimations under the file's
// mName, or whose entry is null, costs a log line and nothing is written.
void ResourceManager::SaveAnimation(const std::string& path)
{
    const std::string name = FilePath(path).mName;
    auto found = GraphicSys::mAnimations.find(name);
    if (found == GraphicSys::mAnimations.end() || !found->second)
    {
        Log::Error("ResourceManager", "SaveAnimation", " (" + path + " not found in mAnimations)");
        return;
    }
    found->second->SaveToFile(path, name);
}
