/*
 * Builds the skeleton fixture and the JSON variants the reader tests feed to it. Each variant
 * starts from a newly parsed copy of tiny.json, so a caller may edit its value freely and pass it
 * through ToText to a TinySkeleton.
 */
#include "spine/TinySkeleton.h"

#include "data/FileSystem.h"
#include "data/JsonFile.h"

std::string ReadWholeFile(const std::string& path)
{
    // A file that can't be read becomes empty text, which the reader turns down, so the failure
    // shows as a null setup.
    return FileSystem::ReadText(path).value_or(std::string());
}

Json::Value TinyJson()
{
    Json::Value root;
    JsonFile::Parse(ReadWholeFile(TinyPath("tiny.json")), root);
    return root;
}

std::string ToText(const Json::Value& value)
{
    return Json::writeString(Json::StreamWriterBuilder(), value);
}

// The same skeleton written the later way: skins as an array, curves as curve/c2/c3/c4.
Json::Value LaterForm()
{
    Json::Value root = TinyJson();
    Json::Value skins(Json::arrayValue);
    for (const std::string& name : root["skins"].getMemberNames())
    {
        Json::Value skin;
        skin["name"] = name;
        skin["attachments"] = root["skins"][name];
        skins.append(skin);
    }
    root["skins"] = skins;
    Json::Value& key = root["animations"]["idle"]["bones"]["arm"]["rotate"][1];
    // This must be a copy: the next line overwrites the array with its own first number while the
    // other three are still needed.
    const Json::Value curve = key["curve"];
    key["curve"] = curve[0];
    key["c2"] = curve[1];
    key["c3"] = curve[2];
    key["c4"] = curve[3];
    return root;
}

Json::Value WeightedForm()
{
    Json::Value root = TinyJson();
    // Each vertex is a bone count, then bone index, x, y and weight for each bone. The last has
    // two halves: (6, 44) on the root and (24, 4) on the arm, which also lands at (6, 44), so the
    // blend stays there.
    const std::vector<float> weighted = {1, 0, 6, 20, 1, 1, 0, 14, 20, 1, 1, 1, 24, -4, 1, 2, 0, 6, 44, 0.5f, 1, 24, 4, 0.5f};
    Json::Value vertices(Json::arrayValue);
    for (float value : weighted)
        vertices.append(value);
    root["skins"]["default"]["arm"]["arm"]["vertices"] = vertices;
    return root;
}

TinySkeleton::TinySkeleton(const std::string& skeletonText)
{
    // The atlas gets a pointer to hooks, which is declared before it and so is destroyed after it.
    atlas = Rig::Atlas::FromFile(TinyPath("tiny.atlas"), &hooks, error);
    Rig::SkeletonReader reader(atlas);
    setup = reader.ReadText(skeletonText);
    // The reader's reason replaces any message left by the atlas.
    if (!setup)
        error = reader.Error();
}
