#pragma once
// Starts a shipped level of the repository's data through the level harness, with the
// shipped settings under the harness's small window, and reaches its objects by name.
// Screenshots go to $DORVEL_SCREENSHOTS when it is set.
#include "level/LevelHarness.h"

#include <string>

class Component;
class GameObject;

namespace PresentationLevel
{
    // Makes the level whose objects file is <objectsFile> the first level and starts it.
    bool Start(LevelHarness& harness, const std::string& objectsFile);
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
