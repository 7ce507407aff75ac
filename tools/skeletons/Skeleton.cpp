/*
 * Collects bones, slots, skins and animation keys as JSON fragments while a skeleton is being
 * built, and joins them in ToJson. Attach does double duty: it writes the attachment's placement
 * into a skin and files the Part by region, which PartsByPage later groups for the atlas pages.
 * The key methods share Timeline, which finds or creates the array they append to. Bones, slots
 * and keys keep the order of the calls, and names are not checked against each other.
 */
#include "Skeleton.h"

#include <cmath>

namespace
{
    // Two decimals keep the files short and their text the same on every run.
    double Round(float value)
    {
        // Widening to double first drops the float's noise: 0.1f comes out as 0.1, not
        // 0.10000000149.
        return std::round(static_cast<double>(value) * 100.0) / 100.0;
    }

    // Holds what the numeric and colour keys have in common; the caller adds the values. Leaving
    // out "curve" means linear interpolation.
    Json::Value KeyRecord(const Key& key)
    {
        Json::Value record(Json::objectValue);
        record["time"] = Round(key.time);
        if (key.stepped)
            record["curve"] = "stepped";
        return record;
    }
}

// Zero fields are left out because they are the format's defaults. Readers resolve a parent by
// looking back through the list, so a parent must be added before its children.
void Skeleton::Bone(const std::string& name, const std::string& parent, float x, float y, float rotation, float length)
{
    Json::Value bone(Json::objectValue);
    bone["name"] = name;
    if (!parent.empty())
        bone["parent"] = parent;
    if (x != 0.0f)
        bone["x"] = Round(x);
    if (y != 0.0f)
        bone["y"] = Round(y);
    if (rotation != 0.0f)
        bone["rotation"] = Round(rotation);
    if (length != 0.0f)
        bone["length"] = Round(length);
    mBones.append(bone);
}

void Skeleton::Slot(const std::string& name, const std::string& bone, const std::string& placeholder)
{
    Json::Value slot(Json::objectValue);
    slot["name"] = name;
    slot["bone"] = bone;
    if (!placeholder.empty())
        slot["attachment"] = placeholder;
    mSlots.append(slot);
}

void Skeleton::Attach(const std::string& skin, const std::string& slot, const std::string& placeholder,
                      const Part& part, float rotation)
{
    // Keyed by region, so one part attached to many slots or skins is kept once, and a different
    // part under the same region replaces it.
    mParts[part.region] = part;
    const float width = static_cast<float>(part.image->Width());
    const float height = static_cast<float>(part.image->Height());
    // The offset from the pivot to the image's centre, turned into the bone's frame.
    const float dx = width * 0.5f - part.pivotX;
    // Image y runs down and bone y runs up, hence the reversed subtraction. A 130 x 56 image with
    // its pivot at (26, 28) gives an offset of (39, 0); a rotation of 90 degrees turns that into
    // (0, 39).
    const float dy = part.pivotY - height * 0.5f;
    const float radians = rotation * 3.14159265f / 180.0f;
    Json::Value attachment(Json::objectValue);
    // Without a path the reader looks the region up by the placeholder's name, so it is needed
    // only when the two differ.
    if (part.region != placeholder)
        attachment["path"] = part.region;
    attachment["x"] = Round(dx * std::cos(radians) - dy * std::sin(radians));
    attachment["y"] = Round(dx * std::sin(radians) + dy * std::cos(radians));
    if (rotation != 0.0f)
        attachment["rotation"] = Round(rotation);
    attachment["width"] = Round(width);
    attachment["height"] = Round(height);
    mSkins[skin][slot][placeholder] = attachment;
}

void Skeleton::CopySkin(const std::string& from, const std::string& to)
{
    // This is a deep copy taken now: whatever the target held is replaced, and attachments added
    // to the source later do not reach it.
    mSkins[to] = mSkins[from];
}

Json::Value& Skeleton::Timeline(const std::string& animation, const char* group, const std::string& owner,
                                const char* kind)
{
    Json::Value& timeline = mAnimations[animation][group][owner][kind];
    // A new entry starts as null; making it an array here keeps an empty key list valid. The
    // reference points into mAnimations, so the callers' appends need no writing back, and a
    // second call for the same bone extends the first.
    if (timeline.isNull())
        timeline = Json::Value(Json::arrayValue);
    return timeline;
}

// Keys are written in the order given, without sorting, so they must come in rising time.
void Skeleton::Rotate(const std::string& animation, const std::string& bone, std::vector<Key> keys)
{
    Json::Value& timeline = Timeline(animation, "bones", bone, "rotate");
    for (const Key& key : keys)
    {
        Json::Value record = KeyRecord(key);
        record["angle"] = Round(key.a);
        timeline.append(record);
    }
}

void Skeleton::Translate(const std::string& animation, const std::string& bone, std::vector<Key> keys)
{
    Json::Value& timeline = Timeline(animation, "bones", bone, "translate");
    for (const Key& key : keys)
    {
        Json::Value record = KeyRecord(key);
        record["x"] = Round(key.a);
        record["y"] = Round(key.b);
        timeline.append(record);
    }
}

// A key built with one value has b at 0, which would flatten the bone in y; give both factors
// here.
void Skeleton::Scale(const std::string& animation, const std::string& bone, std::vector<Key> keys)
{
    Json::Value& timeline = Timeline(animation, "bones", bone, "scale");
    for (const Key& key : keys)
    {
        Json::Value record = KeyRecord(key);
        record["x"] = Round(key.a);
        record["y"] = Round(key.b);
        timeline.append(record);
    }
}

void Skeleton::Colour(const std::string& animation, const std::string& slot, std::vector<Key> keys)
{
    Json::Value& timeline = Timeline(animation, "slots", slot, "color");
    for (const Key& key : keys)
    {
        Json::Value record = KeyRecord(key);
        record["color"] = key.text;
        timeline.append(record);
    }
}

void Skeleton::Show(const std::string& animation, const std::string& slot, std::vector<Key> keys)
{
    Json::Value& timeline = Timeline(animation, "slots", slot, "attachment");
    for (const Key& key : keys)
    {
        Json::Value record(Json::objectValue);
        record["time"] = Round(key.time);
        // A JSON null is how the format hides a slot; an empty string would be taken as a name.
        record["name"] = key.text.empty() ? Json::Value() : Json::Value(key.text);
        timeline.append(record);
    }
}

void Skeleton::Animation(const std::string& animation)
{
    // The check keeps keys already recorded under this name.
    if (!mAnimations.isMember(animation))
        mAnimations[animation] = Json::Value(Json::objectValue);
}

std::map<std::string, std::vector<const Part*>> Skeleton::PartsByPage() const
{
    std::map<std::string, std::vector<const Part*>> pages;
    // The pointers lead into mParts, so they last no longer than this skeleton.
    for (const auto& [region, part] : mParts)
        pages[part.page].push_back(&part);
    return pages;
}

Json::Value Skeleton::ToJson() const
{
    Json::Value root(Json::objectValue);
    root["skeleton"]["hash"] = mName;
    root["skeleton"]["spine"] = "3.7.94";
    root["skeleton"]["images"] = "./images/";
    root["bones"] = mBones;
    root["slots"] = mSlots;
    root["skins"] = mSkins;
    root["animations"] = mAnimations;
    return root;
}
