/*
 * Keeps the global lists of objects per tag, in registration order and without checking for
 * duplicates.
 */
#include "core/TagRegistry.h"

#include <algorithm>

TagRegistryMap TagRegistry;

namespace Tags
{
    void Register(const std::string& tag, GameObject* object)
    {
        TagRegistry[tag].push_back(object);
    }

    void Unregister(const std::string& tag, GameObject* object)
    {
        const auto entry = TagRegistry.find(tag);
        if (entry == TagRegistry.end())
            return;
        std::vector<GameObject*>& objects = entry->second;
        const auto found = std::find(objects.begin(), objects.end(), object);
        // Only one entry goes: an object registered twice stays listed once.
        if (found != objects.end())
            objects.erase(found);
    }

    const std::vector<GameObject*>& ObjectsWithTag(const std::string& tag)
    {
        // Static, so that the reference returned for an unknown tag stays valid.
        static const std::vector<GameObject*> none;
        const auto entry = TagRegistry.find(tag);
        return entry == TagRegistry.end() ? none : entry->second;
    }
}
