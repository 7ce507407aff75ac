#pragma once
// The small two-bone skeleton under tests/data/spine, loaded without any GPU: the page
// hooks only record what they were asked to do.
#include "graphics/spine/Atlas.h"
#include "graphics/spine/PageTextureHooks.h"
#include "graphics/spine/SkeletonReader.h"
#include "graphics/spine/SkeletonSetup.h"

#include <json/json.h>
#include <memory>
#include <string>
#include <vector>

class RecordingHooks : public Rig::PageTextureHooks
{
public:
    void* CreatePageTexture(Rig::AtlasPage&, const std::string& imagePath) override
    {
        created.push_back(imagePath);
        return &created; // any non-null marker
    }
    void DisposePageTexture(Rig::AtlasPage& page) override { disposed.push_back(page.name); }

    std::vector<std::string> created;
    std::vector<std::string> disposed;
};

inline std::string TinyPath(const std::string& file)
{
    return std::string(DORVEL_TEST_DATA) + "/spine/" + file;
}

std::string ReadWholeFile(const std::string& path);
Json::Value TinyJson();
std::string ToText(const Json::Value& value);
// The tiny skeleton written the later way: skins as an array, curves as curve/c2/c3/c4.
Json::Value LaterForm();
// The tiny skeleton with its mesh weighted to both bones (same setup pose).
Json::Value WeightedForm();

// Atlas and skeleton of the tiny fixture at scale 1, or a skeleton read from other text.
struct TinySkeleton
{
    explicit TinySkeleton(const std::string& skeletonText = ReadWholeFile(TinyPath("tiny.json")));

    RecordingHooks hooks;
    std::shared_ptr<Rig::Atlas> atlas;
    std::shared_ptr<Rig::SkeletonSetup> setup;
    std::string error;
};
