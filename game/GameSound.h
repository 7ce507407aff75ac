#pragma once
// Gameplay sound effects: each plays once in the group "SoundEffect" on a voice the script
// keeps, and is not started again while that voice still plays it.
#include <string>

class Voice;

namespace GameSound
{
    // Plays the sound unless voice still plays; voice then holds the new voice (or null when
    // none was free). Returns whether it started.
    bool PlayOnce(Voice*& voice, const std::string& name, float volume);
}
