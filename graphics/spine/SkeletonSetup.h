#pragma once
// Everything read from one skeleton file, shared by every skeleton made from it: bones,
// slots, skins and animations. It keeps the atlas alive because attachments point into
// its regions, so a skeleton stays drawable for as long as it exists.
#include "graphics/spine/BoneSetup.h"
#include "graphics/spine/Clip.h"
#include "graphics/spine/Skin.h"
#include "graphics/spine/SlotSetup.h"

#include <memory>
#include <string>
#include <vector>

namespace Rig
{
    class Atlas;

    class SkeletonSetup
    {
    public:
        explicit SkeletonSetup(std::shared_ptr<const Atlas> atlas) : mAtlas(std::move(atlas)) {}

        const std::vector<std::unique_ptr<BoneSetup>>& Bones() const { return mBones; }
        const std::vector<std::unique_ptr<SlotSetup>>& Slots() const { return mSlots; }
        // Skins and animations in file order.
        const std::vector<std::unique_ptr<Skin>>& Skins() const { return mSkins; }
        const std::vector<std::unique_ptr<Clip>>& Clips() const { return mClips; }
        const Skin* DefaultSkin() const { return mDefaultSkin; }
        const Atlas* GetAtlas() const { return mAtlas.get(); }

        const BoneSetup* FindBone(const std::string& name) const;
        const SlotSetup* FindSlot(const std::string& name) const;
        const Skin* FindSkin(const std::string& name) const;
        const Clip* FindClip(const std::string& name) const;

        // Building, used by the reader.
        BoneSetup& AddBone();
        SlotSetup& AddSlot();
        Skin& AddSkin(const std::string& name);
        void AddClip(std::unique_ptr<Clip> clip);

    private:
        std::shared_ptr<const Atlas> mAtlas;
        std::vector<std::unique_ptr<BoneSetup>> mBones;
        std::vector<std::unique_ptr<SlotSetup>> mSlots;
        std::vector<std::unique_ptr<Skin>> mSkins;
        std::vector<std::unique_ptr<Clip>> mClips;
        const Skin* mDefaultSkin = nullptr;
    };
}
