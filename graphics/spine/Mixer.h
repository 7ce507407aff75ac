#pragma once
// Plays animations on one track and cross-fades between them. Setting an animation
// always starts it from its beginning, fading from what the track showed (the same
// animation included) over the mix time of the pair; the empty animation fades the keyed
// values back to the setup pose and leaves the track empty. Values that no entry on the
// track keys are left alone by Apply.
#include "graphics/spine/PlayEntry.h"
#include "graphics/spine/PoseBuffer.h"

#include <memory>
#include <vector>

namespace Rig
{
    class Clip;
    class MixSettings;
    class Skeleton;

    class Mixer
    {
    public:
        explicit Mixer(std::shared_ptr<const MixSettings> settings);

        // Replaces what plays; returns the new entry (owned by the mixer).
        PlayEntry* SetClip(const Clip* clip, bool loop);
        // Fades out whatever plays over mixSeconds (0: at the next apply).
        void SetEmpty(float mixSeconds);

        void Update(float seconds);
        void Apply(Skeleton& skeleton);

        // The newest entry, or null when the track is empty.
        const PlayEntry* Current() const { return mCurrent.get(); }

    private:
        void Replace(std::unique_ptr<PlayEntry> entry, float mixSeconds);

        std::shared_ptr<const MixSettings> mSettings;
        std::unique_ptr<PlayEntry> mCurrent;
        PoseBuffer mPose;
        std::vector<PlayEntry*> mChain; // scratch, oldest first
    };
}
