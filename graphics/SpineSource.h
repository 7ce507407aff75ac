#pragma once
// One loaded Spine asset: the atlas with its page textures, the skeleton data read at a
// hundredth of the file's units (skeleton pixels become world units), the cross-fade
// settings every animation change uses (0.4 s), and the names of its animations and skins
// for the editor, in the JSON library's member order (by name).
//
// Every SpineAnimation naming the source builds its own skeleton from the shared data.
// The data is reference-counted and keeps its atlas alive, so skeletons that outlive the
// source (a replaced skeleton that a script still reads bones of) stay valid.
// A file that cannot be read or parsed gives one log line and an empty source: no
// skeleton data, no names, no textures.
#include <memory>
#include <string>
#include <vector>

namespace Rig
{
    class Atlas;
    class MixSettings;
    class PageTextureHooks;
    class SkeletonSetup;
}

class SpineSource
{
public:
    // Loads both files; page textures are made through the hooks (the renderer's by default).
    SpineSource(const std::string& atlasPath, const std::string& jsonPath, Rig::PageTextureHooks* hooks = nullptr);
    ~SpineSource();
    SpineSource(const SpineSource&) = delete;
    SpineSource& operator=(const SpineSource&) = delete;

    // Append the member names of the skeleton file's "animations" or "skins" (both forms
    // of "skins" are understood); a file that cannot be opened logs one line.
    void GetAnimationsFromJson(const std::string& path);
    void GetSkinFromJson(const std::string& path);

    // Null when the files did not load.
    const std::shared_ptr<const Rig::SkeletonSetup>& GetSkeletonData() const { return mSkeletonData; }
    const std::shared_ptr<const Rig::MixSettings>& GetMixSettings() const { return mMixSettings; }
    const Rig::Atlas* GetAtlas() const { return mAtlas.get(); }

    bool HasAnimation(const std::string& name) const;
    bool HasSkin(const std::string& name) const;

    std::vector<std::string> mAnimationNames;
    std::vector<std::string> mSkinNames;

    // Skeleton units per world unit.
    static constexpr float Scale = 0.01f;
    static constexpr float DefaultMix = 0.4f;

private:
    std::shared_ptr<const Rig::SkeletonSetup> mSkeletonData;
    std::shared_ptr<const Rig::MixSettings> mMixSettings;
    std::shared_ptr<const Rig::Atlas> mAtlas;
};
