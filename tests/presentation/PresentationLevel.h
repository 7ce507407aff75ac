#pragma once
// Starts a shipped level of the repository's data through the level harness, with the
// shipped settings under the harness's small window, and reaches its objects by name.
// Screenshots go to $DORVEL_SCREENSHOTS when it is set.
#include "level/LevelHarness.h"

#include <glm/vec2.hpp>

#include <string>

class Component;
class GameObject;

namespace PresentationLevel
{
    // The window of the runs: large enough for pictures that show the game.
    inline constexpr glm::ivec2 PictureWindow{960, 540};
    // Makes the level whose objects file is <objectsFile> the first level and starts it in a
    // window of that size.
    bool Start(LevelHarness& harness, const std::string& objectsFile, glm::ivec2 window = PictureWindow);
    // Whether this run writes screenshots ($DORVEL_SCREENSHOTS is set).
    bool TakesShots();
    // The named object's component of class T, or null.
    template <class T>
    T* Find(const char* name);
    GameObject* Object(const char* name);
    void Shot(const LevelHarness& harness, const std::string& name);
}

#include "core/GameObject.h"

template <class T>
T* PresentationLevel::Find(const char* name)
{
    GameObject* object = Object(name);
    return object ? object->GetComponent<T>() : nullptr;
}
