#pragma once
// The settings of the loaded level: the left and right world x beyond which sprites,
// skeletons and colliders are left alone. The stored pair is what the level settings file
// holds; the working pair is what the renderers and the collision pass read, and what
// scripts and the editor may change during a run. Changes to the working pair never reach
// the file. One instance for the whole run, never reset: a level without a settings file
// keeps the limits of the last one loaded.
#include <string>

class LvlSettings
{
public:
    // The settings, created with the defaults on first use.
    static LvlSettings* Instance();

    // Reads a level settings file into both pairs. A file that is missing or malformed
    // logs one line and changes nothing; a key that is absent reads as 0, one of the
    // wrong kind logs and keeps its value.
    void Loads(const std::string& path);
    // Writes the stored pair (through a temporary file); a failure logs and keeps the file.
    void Save(const std::string& path) const;

    float mXDrawLimRigth = 200.0f; // stored right limit (the file's key is spelled so)
    float mXDrawLimLeft = -100.0f;
    float mWorkingXDrawLimRight = 200.0f;
    float mWorkingXDrawLimLeft = -100.0f;
};
