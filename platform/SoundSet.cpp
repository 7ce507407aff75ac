/*
 * Passes a stop of the set on to the engine's StopAll.
 */
#include "platform/SoundSet.h"

#include "platform/AudioEngine.h"

void SoundSet::Stop()
{
    mEngine->StopAll();
}
