// Every level's music: one object whose AudioComponent loops a sound in the "Music" group.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

namespace
{
    constexpr float MusicVolume = 0.6f;
}

GameObject* AddMusic(LevelDraft& level, const std::string& sound)
{
    GameObject* music = level.Object(nullptr, "Music");
    level.Music(music, sound, MusicVolume);
    return music;
}
