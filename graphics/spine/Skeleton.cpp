/*
 * Builds posed bones and slots from shared setup data and can put them back to it. The constructor
 * links them by address, then SetSlotsToSetupPose picks attachments through GetAttachment, which
 * asks the current skin before the default one. Changes to the bones reach their world transforms
 * at the next UpdateWorldTransform.
 */
#include "graphics/spine/Skeleton.h"

#include "graphics/spine/SkeletonSetup.h"

namespace Rig
{
    Skeleton::Skeleton(std::shared_ptr<const SkeletonSetup> setup) : mSetup(std::move(setup))
    {
        // Reserved up front: bones and slots point at each other by address.
        mBones.reserve(mSetup->Bones().size());
        // A parent's index must be lower than its child's, because the parent's address is taken
        // from the bones built so far.
        for (const auto& bone : mSetup->Bones())
            mBones.emplace_back(*bone, bone->parent ? &mBones[size_t(bone->parent->index)] : nullptr);
        mSlots.reserve(mSetup->Slots().size());
        for (const auto& slot : mSetup->Slots())
            mSlots.emplace_back(*slot, &mBones[size_t(slot->bone->index)]);
        for (Slot& slot : mSlots)
            mDrawOrder.push_back(&slot);
        SetSlotsToSetupPose();
    }

    Bone* Skeleton::FindBone(const std::string& name)
    {
        for (Bone& bone : mBones)
            if (bone.Name() == name)
                return &bone;
        return nullptr;
    }

    Slot* Skeleton::FindSlot(const std::string& name)
    {
        for (Slot& slot : mSlots)
            if (slot.Name() == name)
                return &slot;
        return nullptr;
    }

    void Skeleton::SetToSetupPose()
    {
        for (Bone& bone : mBones)
            bone.SetToSetupPose();
        SetSlotsToSetupPose();
    }

    void Skeleton::SetSlotsToSetupPose()
    {
        mDrawOrder.clear();
        for (Slot& slot : mSlots)
        {
            const SlotSetup& setup = slot.Setup();
            slot.color = setup.color;
            // The lookup goes through the current skin, so a reset after SetSkin shows the new
            // skin's attachments.
            slot.attachment = setup.hasAttachment ? GetAttachment(setup.index, setup.attachmentName) : nullptr;
            mDrawOrder.push_back(&slot);
        }
    }

    // Bones are stored with parents before children, so one pass in order is enough.
    void Skeleton::UpdateWorldTransform()
    {
        for (Bone& bone : mBones)
            bone.UpdateWorldTransform();
    }

    // A null skin leaves the slots showing what they show; it just changes later lookups.
    void Skeleton::SetSkin(const Skin* skin)
    {
        if (skin == mSkin)
            return;
        if (skin)
        {
            for (Slot& slot : mSlots)
            {
                const int index = slot.Setup().index;
                const std::string* placeholder = nullptr;
                // Under an old skin, an empty slot has no placeholder to carry over, so it stays
                // empty.
                if (mSkin)
                    placeholder = slot.attachment ? mSkin->PlaceholderOf(index, slot.attachment) : nullptr;
                else if (slot.Setup().hasAttachment)
                    placeholder = &slot.Setup().attachmentName;
                if (!placeholder)
                    continue;
                if (const Attachment* replacement = skin->Find(index, *placeholder))
                    slot.attachment = replacement;
            }
        }
        mSkin = skin;
    }

    const Attachment* Skeleton::GetAttachment(int slotIndex, const std::string& placeholder) const
    {
        if (mSkin)
            if (const Attachment* attachment = mSkin->Find(slotIndex, placeholder))
                return attachment;
        const Skin* fallback = mSetup->DefaultSkin();
        return fallback ? fallback->Find(slotIndex, placeholder) : nullptr;
    }
}
