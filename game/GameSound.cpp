#include "game/GameSound.h"

#include "platform/NewAudioManager.h"
#include "platform/Voice.h"

namespace GameSound
{
    bool PlayOnce(Voice*& voice, const std::string& name, float volume)
    {
        if (IsPlaying(voice))
            return false;
        voice = Play2DSound(name, 0, "SoundEffect");
        if (!voice)
            return false;
        voice->SetVolume(volume);
        return true;
    }
}
