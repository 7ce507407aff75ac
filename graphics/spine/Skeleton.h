#pragma once
// One posed instance of a skeleton file: its own bones, slots, draw order, skin and tint.
// Many skeletons share one SkeletonSetup, which they keep alive.
#include "graphics/Color.h"
#include "graphics/spine/Bone.h"
#include "graphics/spine/Slot.h"

#include <memory>
#include <string>
#include <vector>

namespace Rig
{
    class Attachment;
    class SkeletonSetup;
    class Skin;

    class Skeleton
    {
    public:
        // Starts in the setup pose with the setup attachments of the "default" skin.
        explicit Skeleton(std::shared_ptr<const SkeletonSetup> setup);
        // Bones and slots point at one another: a copy would point into the original.
        Skeleton(const Skeleton&) = delete;
        Skeleton& operator=(const Skeleton&) = delete;

        const SkeletonSetup& Setup() const { return *mSetup; }

        std::vector<Bone>& Bones() { return mBones; }
        const std::vector<Bone>& Bones() const { return mBones; }
        std::vector<Slot>& Slots() { return mSlots; }
        const std::vector<Slot>& Slots() const { return mSlots; }
        // Slots in the order they are drawn, first at the back.
        const std::vector<Slot*>& DrawOrder() const { return mDrawOrder; }

        Bone* FindBone(const std::string& name);
        Slot* FindSlot(const std::string& name);

        // Bones, slot colours and attachments back to the setup pose.
        void SetToSetupPose();
        void SetSlotsToSetupPose();
        void UpdateWorldTransform();

        // Swaps skins: each slot that shows the old skin's attachment for a placeholder
        // takes the new skin's attachment for that placeholder, when it has one. Without
        // an old skin, slots take the new skin's attachment for their setup placeholder.
        // Slots are never emptied by a swap.
        void SetSkin(const Skin* skin);
        const Skin* GetSkin() const { return mSkin; }

        // The current skin's attachment for the placeholder, else the "default" skin's.
        const Attachment* GetAttachment(int slotIndex, const std::string& placeholder) const;

        // The skeleton's own clock.
        void Advance(float seconds) { mTime += seconds; }
        float Time() const { return mTime; }

        Color color;

    private:
        std::shared_ptr<const SkeletonSetup> mSetup;
        std::vector<Bone> mBones;
        std::vector<Slot> mSlots;
        std::vector<Slot*> mDrawOrder;
        const Skin* mSkin = nullptr;
        float mTime = 0;
    };
}
