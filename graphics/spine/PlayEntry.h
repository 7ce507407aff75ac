#pragma once
// One animation playing on the track, with the entry it is fading in from (if any).
#include <memory>
#include <vector>

namespace Rig
{
    class Clip;

    class PlayEntry
    {
    public:
        PlayEntry(const Clip* clip, bool loop) : mClip(clip), mLoop(loop) {}

        // Null for the empty animation, which keys nothing and fades the pose to setup.
        const Clip* GetClip() const { return mClip; }
        bool Loops() const { return mLoop; }

        // Where in its animation the entry is: wrapped when looping, held at the end otherwise.
        float AnimationTime() const;
        // How far the fade from the previous entry has come, 0 to 1.
        float Mix() const;

        float trackTime = 0;
        float mixTime = 0;
        float mixDuration = 0;
        bool applied = false;
        // Per bone, the angle its rotation turned in the fade's last frame (NaN: not yet).
        std::vector<float> turns;
        std::unique_ptr<PlayEntry> from;

    private:
        const Clip* mClip;
        bool mLoop;
    };
}
