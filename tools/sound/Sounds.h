#pragma once
// The sounds the game plays, by the names the game knows them by.
#include "tools/sound/Synth.h"

#include <string>
#include <vector>

namespace sound
{
struct NamedSound
{
    std::string name;
    Buffer samples;
};

std::vector<NamedSound> Effects();
std::vector<NamedSound> MusicLoops();
} // namespace sound
