/*
 * Edits an object's own tag list and mirrors each change in the global registry. AddTag refuses
 * duplicates, but FromJson appends every string it reads, so a tag can be held twice, with one
 * registry entry per copy. RemoveTag and ClearTags therefore unregister once for each copy they
 * remove, which keeps the two in step.
 */
#include "core/TagSet.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/TagRegistry.h"

#include <algorithm>

void TagSet::AddTag(const std::string& tag)
{
    if (HasTag(tag))
        return;
    mTags.push_back(tag);
    Tags::Register(tag, mOwner);
}

void TagSet::RemoveTag(const std::string& tag)
{
    const auto found = std::find(mTags.begin(), mTags.end(), tag);
    if (found == mTags.end())
        return;
    // With a tag held twice, one call drops one copy and HasTag stays true.
    mTags.erase(found);
    // Left registered, the object would stay in the tag's list after its destruction.
    Tags::Unregister(tag, mOwner);
}

bool TagSet::HasTag(const std::string& tag) const
{
    return std::find(mTags.begin(), mTags.end(), tag) != mTags.end();
}

bool TagSet::HasTagInHierarchy(const std::string& tag) const
{
    for (const GameObject* object = mOwner; object != nullptr; object = object->mParent)
    {
        // The climb ends before World's own tags are tested, so a tag on World is not inherited by
        // the objects below it.
        if (object == World)
            return false;
        if (object->mTag.HasTag(tag))
            return true;
    }
    return false;
}

void TagSet::ClearTags()
{
    for (const std::string& tag : mTags)
        Tags::Unregister(tag, mOwner);
    mTags.clear();
}

void TagSet::FromJson(const Json::Value& tags)
{
    if (tags.isNull())
        return;
    if (!tags.isArray())
    {
        Log::Error("TagSet", "FromJson", "\"mTag\" is not an array, tags skipped");
        return;
    }
    for (const Json::Value& element : tags)
    {
        if (element.isNull())
            continue;
        if (!element.isString())
        {
            Log::Error("TagSet", "FromJson", "a tag that is not a string was skipped");
            continue;
        }
        mTags.push_back(element.asString());
        Tags::Register(mTags.back(), mOwner);
    }
}

void TagSet::ToJson(Json::Value& tags) const
{
    std::vector<std::string> written;
    for (const std::string& tag : mTags)
    {
        // Duplicates collapse on writing: a, b, a comes out as a, b.
        if (std::find(written.begin(), written.end(), tag) != written.end())
            continue;
        written.push_back(tag);
        tags.append(tag);
    }
}
