#include "graphics/SpriteSheet.h"

#include "core/Log.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "data/JsonHelpers.h"
#include "graphics/GraphicSys.h"

SpriteSheet::~SpriteSheet()
{
    ClearFrames();
}

void SpriteSheet::FromJson(const Json::Value& root)
{
    JsonRead(mSpriteSheet, JsonMember(root, "mSpriteSheet"));
    const Json::Value& frames = JsonMember(root, "mFrames");
    if (!frames.isArray())
        return;
    for (const Json::Value& frame : frames)
    {
        AnimationFrame* added = AddFrame(0.0f, 0, 0, 0, 0);
        JsonRead(added->mDelay, JsonMember(frame, "delay"));
        JsonRead(added->x, JsonMember(frame, "x"));
        JsonRead(added->y, JsonMember(frame, "y"));
        JsonRead(added->width, JsonMember(frame, "z"));
        JsonRead(added->height, JsonMember(frame, "w"));
    }
}

Json::Value SpriteSheet::ToJson(const std::string& name) const
{
    Json::Value root(Json::objectValue);
    JsonWrite(mSpriteSheet, root["mSpriteSheet"]);
    JsonWrite(name, root["mName"]);
    for (Json::ArrayIndex i = 0; i < mFrames.size(); ++i)
        JsonWrite(*mFrames[i], root["mFrames"][i]);
    return root;
}

bool SpriteSheet::SaveToFile(const std::string& path, const std::string& name) const
{
    return JsonFile::Save(path, ToJson(name), "SpriteSheet", "SaveToFile");
}

AnimationFrame* SpriteSheet::AddFrame(float delay, int32_t x, int32_t y, int32_t width, int32_t height)
{
    mFrames.push_back(new AnimationFrame{delay, x, y, width, height});
    return mFrames.back();
}

void SpriteSheet::ClearFrames()
{
    for (AnimationFrame* frame : mFrames)
        delete frame;
    mFrames.clear();
}

void SpriteSheet::OnEditor()
{
}

void GraphicSys::LoadAnimation(const std::string& path)
{
    const auto text = FileSystem::ReadText(path);
    if (!text)
    {
        Log::Error("GraphicsSys", "LoadAnimation", "error can't open file " + path);
        return;
    }
    Json::Value root;
    if (!JsonFile::Parse(*text, root))
    {
        Log::Error("GraphicsSys", "LoadAnimation", "malformed animation file " + path);
        return;
    }
    SpriteSheet* sheet = new SpriteSheet();
    sheet->FromJson(root);
    std::string name;
    JsonRead(name, JsonMember(root, "mName"));
    AddAnimation(name, sheet);
}
