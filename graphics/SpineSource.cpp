/*
 * Loads the atlas first, then the skeleton that refers to it, and publishes the atlas member only
 * once both have succeeded. The name lists come from separate passes over the same JSON text,
 * apart from the skeleton reader, and the lookups search those lists rather than the skeleton
 * data.
 */
#include "graphics/SpineSource.h"

#include "core/Log.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "graphics/SpinePageTextures.h"
#include "graphics/spine/Atlas.h"
#include "graphics/spine/MixSettings.h"
#include "graphics/spine/SkeletonReader.h"
#include "graphics/spine/SkeletonSetup.h"

#include <algorithm>

namespace
{
    // The names under the root's member: an object's member names, or, for the later array
    // form of "skins", each element's "name". Anything else gives nothing.
    void AppendNames(const std::string& path, const char* member, const std::string& function,
                     std::vector<std::string>& names)
    {
        const std::optional<std::string> text = FileSystem::ReadText(path);
        if (!text)
        {
            Log::Error("SpineSource", function, "error can't open file " + path);
            return;
        }
        Json::Value root;
        // Text that does not parse, or a root without the member, adds no names and logs nothing;
        // only a file that cannot be read is reported here.
        if (!JsonFile::Parse(*text, root) || !root.isObject() || !root.isMember(member))
            return;
        const Json::Value& value = root[member];
        if (value.isObject())
        {
            for (const std::string& name : value.getMemberNames())
                names.push_back(name);
            return;
        }
        if (!value.isArray())
            return;
        std::vector<std::string> collected;
        for (const Json::Value& element : value)
            if (element.isObject() && element.isMember("name") && element["name"].isString())
                collected.push_back(element["name"].asString());
        // The same order as the object form would give.
        std::sort(collected.begin(), collected.end());
        // Only the new names are sorted, so entries already in the list keep their places. Skins
        // named "b" then "a" are appended as "a", "b".
        names.insert(names.end(), collected.begin(), collected.end());
    }
}

SpineSource::SpineSource(const std::string& atlasPath, const std::string& jsonPath, Rig::PageTextureHooks* hooks)
{
    // Set before either file is read, so the mix settings are non-null even when loading fails and
    // the constructor returns early.
    auto settings = std::make_shared<Rig::MixSettings>(DefaultMix);
    mMixSettings = settings;

    std::string error;
    std::shared_ptr<Rig::Atlas> atlas =
        Rig::Atlas::FromFile(atlasPath, hooks ? hooks : &SpinePageTextures::Instance(), error);
    if (!atlas)
    {
        Log::Error("SpineSource", "SpineSource", error);
        return;
    }
    Rig::SkeletonReader reader(atlas);
    // Must come before ReadFile, which applies the scale as it reads: a length of 250 in the file
    // becomes 2.5.
    reader.SetScale(Scale);
    mSkeletonData = reader.ReadFile(jsonPath);
    if (!mSkeletonData)
    {
        // Nothing of a half-loaded asset stays: the atlas and its textures go too.
        Log::Error("SpineSource", "SpineSource", reader.Error());
        return;
    }
    mAtlas = atlas;
    GetAnimationsFromJson(jsonPath);
    GetSkinFromJson(jsonPath);
}

SpineSource::~SpineSource() = default;

// Appends without clearing, so calling it again on the same file lists each name twice. The same
// holds for GetSkinFromJson.
void SpineSource::GetAnimationsFromJson(const std::string& path)
{
    AppendNames(path, "animations", "GetAnimationsFromJson", mAnimationNames);
}

void SpineSource::GetSkinFromJson(const std::string& path)
{
    AppendNames(path, "skins", "GetSkinFromJson", mSkinNames);
}

// An exact, case-sensitive match. A source that failed to load has an empty list, so the answer is
// false for any name.
bool SpineSource::HasAnimation(const std::string& name) const
{
    return std::find(mAnimationNames.begin(), mAnimationNames.end(), name) != mAnimationNames.end();
}

bool SpineSource::HasSkin(const std::string& name) const
{
    return std::find(mSkinNames.begin(), mSkinNames.end(), name) != mSkinNames.end();
}
