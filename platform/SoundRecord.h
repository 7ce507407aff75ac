#pragma once
// One entry of the audio module's sound table: a loaded sound under its short name (the
// file name without folder and extension).
#include <string>

class SoundClip;

struct SoundRecord
{
    std::string mName;
    SoundClip* mClip = nullptr;
    // The file it was read from, as the asset list names it.
    std::string mPath;
};
