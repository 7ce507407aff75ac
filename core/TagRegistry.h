#pragma once
// Every tag in the level and the objects that carry it. An object is listed once per
// registration under a tag; the TagSet operations keep the lists in step with the objects'
// own tags, so that a destroyed object is listed nowhere. Manager::ClearWorld empties it.
#include <map>
#include <string>
#include <vector>

class GameObject;

using TagRegistryMap = std::map<std::string, std::vector<GameObject*>>;

extern TagRegistryMap TagRegistry;

namespace Tags
{
    // Appends the object to the tag's list, creating the entry.
    void Register(const std::string& tag, GameObject* object);
    // Removes the object's first occurrence from the tag's list; nothing when absent.
    void Unregister(const std::string& tag, GameObject* object);
    // The objects registered under the tag; empty when there is no entry.
    const std::vector<GameObject*>& ObjectsWithTag(const std::string& tag);
}
