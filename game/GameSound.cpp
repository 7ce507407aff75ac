/*
 * Starts a sound effect after three checks in turn: the script's voice is idle, the sound is
 * loaded, and a voice could be had.
 */
#include "game/GameSound.h"

#include "core/Log.h"
#include "platform/NewAudioManager.h"
#include "platform/Voice.h"

#include <set>

namespace
{
    // Sounds found missing: each is reported once, not at every frame a script asks for it.
    std::set<std::string>& ReportedMissing()
    {
        static std::set<std::string> names;
        return names;
    }
}

namespace GameSound
{
    bool PlayOnce(Voice*& voice, const std::string& name, float volume)
    {
        if (IsPlaying(voice))
            return false;
        if (GetSounds().count(name) == 0)
        {
            // insert reports true only for a name not yet in the set, so a repeated request
            // returns without a second log line.
            if (ReportedMissing().insert(name).second)
                Log::Error("GameSound", "PlayOnce", "the sound \"" + name + "\" is not loaded; it stays silent");
            return false;
        }
        voice = Play2DSound(name, 0, "SoundEffect");
        if (!voice)
            return false;
        voice->SetVolume(volume);
        return true;
    }
}
