#pragma once
// The tags of one object: free strings in the order they were added. Each change is
// mirrored in the global TagRegistry, which finds every object carrying a tag.
#include <json/json.h>

#include <string>
#include <vector>

class GameObject;

class TagSet
{
public:
    explicit TagSet(GameObject* owner = nullptr) : mOwner(owner) {}

    // Appends the tag and registers the owner under it, unless the owner carries it already.
    void AddTag(const std::string& tag);
    // Removes the tag's first occurrence and one registration of the owner under it.
    void RemoveTag(const std::string& tag);
    bool HasTag(const std::string& tag) const;
    // Whether the owner or one of its ancestors below World carries the tag; never true for
    // World itself.
    bool HasTagInHierarchy(const std::string& tag) const;
    // Unregisters the owner once per tag held, then forgets every tag.
    void ClearTags();
    // Appends every string of the array and registers the owner once per element (a tag
    // listed twice is held twice). Null elements are skipped; anything but an array or null,
    // and elements that are not strings, are reported and skipped.
    void FromJson(const Json::Value& tags);
    // Writes each distinct tag once, in order of first occurrence; leaves the value as it
    // is (null) when there are no tags.
    void ToJson(Json::Value& tags) const;

    const std::vector<std::string>& GetTags() const { return mTags; }

    // The inspector's tag panel; defined by the editor area, which owns the GUI.
    void ShowTagEditor();

    GameObject* mOwner = nullptr;
    // Text typed into the editor's "New Tag" field.
    char mNewTagInput[40] = {};
    std::vector<std::string> mTags;
};
