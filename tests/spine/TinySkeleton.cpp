#include "spine/TinySkeleton.h"

#include "data/FileSystem.h"
#include "data/JsonFile.h"

std::string ReadWholeFile(const std::string& path)
{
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

TinySkeleton::TinySkeleton(const std::string& skeletonText)
{
    atlas = Rig::Atlas::FromFile(TinyPath("tiny.atlas"), &hooks, error);
    Rig::SkeletonReader reader(atlas);
    setup = reader.ReadText(skeletonText);
    if (!setup)
        error = reader.Error();
}
