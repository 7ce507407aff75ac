#pragma once
// Name lookups for the level scripts. Levels are built by name, and a half-built or edited
// level may lack an object a script relies on; these lookups return null and say so once
// per script and name in the engine's log, so a script that asks every frame does not
// flood it. Callers skip what they cannot reach and carry on.
#include "core/GameObject.h"

#include <string>

class Dialogue;

namespace LevelLinks
{
    // Prints the missing link once per source and text.
    void ReportMissing(const std::string& what, const char* source);

    // The first object of that name below World (or below start), or null with one log line.
    GameObject* Find(const std::string& name, const char* source, GameObject* start = nullptr);

    // The named object's component of class T, or null with one log line.
    template <class T>
    T* Get(const std::string& name, const char* source, GameObject* start = nullptr)
    {
        GameObject* object = Find(name, source, start);
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (object && !component)
            ReportMissing("\"" + name + "\" has no " + T::StaticTypeRecord().GetPlainName(), source);
        return component;
    }

    // The dialogue of the object of that name (with one log line when missing).
    Dialogue* DialogueOf(const std::string& name, const char* source);
    void Open(const std::string& name, const char* source);
    void Close(const std::string& name, bool chain, const char* source);
    bool IsOpen(const std::string& name, const char* source);
}
