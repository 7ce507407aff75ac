#include "graphics/spine/Mixer.h"

#include "graphics/spine/Clip.h"
#include "graphics/spine/MixSettings.h"
#include "graphics/spine/Skeleton.h"

namespace Rig
{
    Mixer::Mixer(std::shared_ptr<const MixSettings> settings) : mSettings(std::move(settings))
    {
    }

    PlayEntry* Mixer::SetClip(const Clip* clip, bool loop)
    {
        auto entry = std::make_unique<PlayEntry>(clip, loop);
        PlayEntry* result = entry.get();
        const Clip* previous = nullptr;
        if (mCurrent)
            previous = mCurrent->applied ? mCurrent->GetClip() : (mCurrent->from ? mCurrent->from->GetClip() : nullptr);
        Replace(std::move(entry), mSettings ? mSettings->GetMix(previous, clip) : 0);
        return result;
    }

    void Mixer::SetEmpty(float mixSeconds)
    {
        if (!mCurrent)
            return;
        Replace(std::make_unique<PlayEntry>(nullptr, false), mixSeconds);
        // Nothing was showing yet: there is nothing to fade out.
        if (!mCurrent->from)
            mCurrent.reset();
    }

    void Mixer::Replace(std::unique_ptr<PlayEntry> entry, float mixSeconds)
    {
        if (mCurrent)
        {
            // An entry never shown is dropped; the new one fades from what was shown.
            entry->from = mCurrent->applied ? std::move(mCurrent) : std::move(mCurrent->from);
            if (entry->from)
                entry->mixDuration = mixSeconds;
        }
        mCurrent = std::move(entry);
    }

    void Mixer::Update(float seconds)
    {
        for (PlayEntry* entry = mCurrent.get(); entry; entry = entry->from.get())
        {
            entry->trackTime += seconds;
            if (entry->from)
                entry->mixTime += seconds;
        }
    }

    void Mixer::Apply(Skeleton& skeleton)
    {
        if (!mCurrent)
            return;
        mChain.clear();
        for (PlayEntry* entry = mCurrent.get(); entry; entry = entry->from.get())
            mChain.insert(mChain.begin(), entry);

        mPose.Reset(skeleton.Setup());
        for (size_t i = 0; i < mChain.size(); ++i)
        {
            PlayEntry& entry = *mChain[i];
            // The oldest layer shows its own pose whole; only fades remember their turns.
            if (i == 0)
                mPose.BeginLayer(1.0f);
            else
                mPose.BeginLayer(entry.Mix(), &entry.turns);
            if (entry.GetClip())
                entry.GetClip()->Apply(entry.AnimationTime(), mPose);
            mPose.EndLayer();
        }
        mPose.WriteTo(skeleton);

        for (PlayEntry* entry : mChain)
        {
            entry->applied = true;
            if (entry->from && entry->Mix() >= 1)
                entry->from.reset();
        }
        // A faded-out empty entry leaves the track empty, so the next animation pops in.
        if (!mCurrent->GetClip() && !mCurrent->from)
            mCurrent.reset();
    }
}
