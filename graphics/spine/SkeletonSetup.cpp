/*
 * Holds the parts of one skeleton as they are added and finds them by name afterwards. Each part
 * has its own heap allocation, so references from the Add methods and pointers from the Find
 * methods stay good when the vectors grow. A search walks from the front, so the first of two
 * equal names wins, and no match gives null.
 */
#include "graphics/spine/SkeletonSetup.h"

namespace Rig
{
    namespace
    {
        template <typename T>
        const T* FindNamed(const std::vector<std::unique_ptr<T>>& items, const std::string& name)
        {
            for (const auto& item : items)
                if (item->name == name)
                    return item.get();
            return nullptr;
        }

        // The same search for types that give their name through Name() rather than a public
        // field.
        template <typename T>
        const T* FindByName(const std::vector<std::unique_ptr<T>>& items, const std::string& name)
        {
            for (const auto& item : items)
                if (item->Name() == name)
                    return item.get();
            return nullptr;
        }
    }

    const BoneSetup* SkeletonSetup::FindBone(const std::string& name) const { return FindNamed(mBones, name); }
    const SlotSetup* SkeletonSetup::FindSlot(const std::string& name) const { return FindNamed(mSlots, name); }
    const Skin* SkeletonSetup::FindSkin(const std::string& name) const { return FindByName(mSkins, name); }
    const Clip* SkeletonSetup::FindClip(const std::string& name) const { return FindByName(mClips, name); }

    BoneSetup& SkeletonSetup::AddBone()
    {
        mBones.push_back(std::make_unique<BoneSetup>());
        // Taken after the push, so it equals the position in mBones: the first bone gets 0, the
        // third 2.
        mBones.back()->index = int(mBones.size()) - 1;
        return *mBones.back();
    }

    SlotSetup& SkeletonSetup::AddSlot()
    {
        mSlots.push_back(std::make_unique<SlotSetup>());
        mSlots.back()->index = int(mSlots.size()) - 1;
        return *mSlots.back();
    }

    Skin& SkeletonSetup::AddSkin(const std::string& name)
    {
        mSkins.push_back(std::make_unique<Skin>(name));
        // Noted here so that DefaultSkin() needs no search; it stays null while no skin has this
        // name.
        if (name == "default")
            mDefaultSkin = mSkins.back().get();
        return *mSkins.back();
    }

    void SkeletonSetup::AddClip(std::unique_ptr<Clip> clip)
    {
        mClips.push_back(std::move(clip));
    }
}
