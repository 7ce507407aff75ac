#include "platform/Voice.h"

void Voice::SetVolume(float volume)
{
    if (!mChannel)
        return;
    // Written so that NaN lands on 0 rather than slipping through a clamp.
    mVolume = volume > 1.0f ? 1.0f : (volume >= 0.0f ? volume : 0.0f);
    mChannel.SetVolume(mVolume);
}
