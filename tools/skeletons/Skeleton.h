#pragma once
// A skeleton as the generator builds it: bones, slots, skins of region attachments and
// animations, written in the animation tool's 3.7 JSON form (skins as an object keyed by
// name), which the engine's reader and its name lists both understand. Only what the
// runtime reads is used: normal bones, region attachments, and rotate, translate, scale,
// colour and attachment keys.
//
// Each attachment's image is a Part: a drawn canvas with a pivot, the point that sits on
// the bone's origin. Parts live on shared atlas pages (AtlasPages), so a skeleton only
// names its regions.
#include "Canvas.h"

#include <json/json.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Part
{
    std::string region;  // unique on its page: "<skeleton>/<part>"
    std::string page;
    std::shared_ptr<Canvas> image;
    float pivotX = 0.0f; // image pixels, y down
    float pivotY = 0.0f;
};

// A key of a bone or slot timeline.
struct Key
{
    Key(float t, float first, float second = 0.0f) : time(t), a(first), b(second) {}
    Key(float t, std::string name) : time(t), text(std::move(name)) {}

    float time = 0.0f;
    float a = 0.0f;      // angle, or x
    float b = 0.0f;      // y
    std::string text;    // colour RRGGBBAA, or attachment name ("" hides)
    bool stepped = false;
};

class Skeleton
{
public:
    explicit Skeleton(const std::string& name) : mName(name) {}

    const std::string& Name() const { return mName; }

    // A bone at (x, y) of its parent (skeleton pixels, y up); the first bone is the root.
    void Bone(const std::string& name, const std::string& parent, float x, float y, float rotation = 0.0f,
              float length = 0.0f);
    // A slot on the bone showing the placeholder at setup; slots draw in the order made.
    void Slot(const std::string& name, const std::string& bone, const std::string& placeholder);
    // The part as the placeholder's attachment of the slot in a skin, rotated by degrees
    // about the bone's origin.
    void Attach(const std::string& skin, const std::string& slot, const std::string& placeholder, const Part& part,
                float rotation = 0.0f);
    // The same attachments in another skin (so that a skin of that name exists).
    void CopySkin(const std::string& from, const std::string& to);

    // Timelines; keys are (time, value...) in seconds.
    void Rotate(const std::string& animation, const std::string& bone, std::vector<Key> keys);
    void Translate(const std::string& animation, const std::string& bone, std::vector<Key> keys);
    void Scale(const std::string& animation, const std::string& bone, std::vector<Key> keys);
    void Colour(const std::string& animation, const std::string& slot, std::vector<Key> keys);
    void Show(const std::string& animation, const std::string& slot, std::vector<Key> keys);
    // An animation with no keys of its own yet (it then holds the setup pose).
    void Animation(const std::string& animation);

    // The regions every skin uses, by page.
    std::map<std::string, std::vector<const Part*>> PartsByPage() const;
    Json::Value ToJson() const;

private:
    Json::Value& Timeline(const std::string& animation, const char* group, const std::string& owner, const char* kind);

    std::string mName;
    Json::Value mBones{Json::arrayValue};
    Json::Value mSlots{Json::arrayValue};
    Json::Value mSkins{Json::objectValue};
    Json::Value mAnimations{Json::objectValue};
    std::map<std::string, Part> mParts;
};
