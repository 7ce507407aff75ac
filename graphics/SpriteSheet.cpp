/*
 * Turns animation files into frame lists and back, and lets the editor panel change those lists.
 * LoadAnimation reads and parses a file, fills a new sheet through FromJson and hands it to the
 * registry. AddFrame and ClearFrames are where frames are allocated and freed as a group; neither
 * restarts the playing animations, so the panel code does that after it has changed a list. The
 * preview state is global to the file and outlives any one sheet, so it is checked against the
 * current sheet before use.
 */
#include "graphics/SpriteSheet.h"

#include "core/Log.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "data/JsonHelpers.h"
#include "graphics/GraphicSys.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/SpriteRect.h"
#include "graphics/TextureResource.h"
#include "core/EngineGlobals.h"

#include <imgui.h>

#include <algorithm>
#include <string>

namespace
{
// Shared by every sheet's panel: one preview plays in whichever panel is hovered, and one
// "All Delays" value serves them all.
size_t PreviewIndex = 0;
float PreviewTime = 0.0f;
float AllDelays = 0.0f;

// Null stands both for a name that is not registered and for one registered without a texture, so
// callers test just the pointer.
const TextureResource* FindTexture(const std::string& name)
{
    const auto found = GraphicSys::mTextures.find(name);
    return found == GraphicSys::mTextures.end() ? nullptr : found->second;
}
}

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
    // Frames are appended to those the sheet already holds, in file order; LoadAnimation calls
    // this on a new, empty sheet.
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

// The vector holds pointers, so the returned frame stays at its address when later additions make
// the vector grow. It is valid until it is deleted from the list.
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
    const TextureResource* texture = FindTexture(mSpriteSheet);
    if (ImGui::IsWindowHovered() && !mFrames.empty())
        ShowPreview(texture);

    if (ImGui::Button("Make default Anim"))
        MakeDefaultFrames(texture);
    ImGui::SameLine();
    ImGui::Text("<== It will destroy the actual animation so be sure ;)");

    ImGui::InputFloat("All Delays", &AllDelays, 0.07f, 0.0f, "%.3f", ImGuiInputTextFlags_CharsScientific);
    ImGui::SameLine();
    // This writes into the existing frame objects and leaves their addresses alone, so no restart
    // is needed here.
    if (ImGui::Button("Set it!"))
        for (AnimationFrame* frame : mFrames)
            frame->mDelay = AllDelays;

    for (size_t i = 0; i < mFrames.size(); ++i)
    {
        // The tree nodes share one label, so the pushed index is what tells them apart. The open
        // state belongs to the index: after a deletion the next frame takes over the deleted one's
        // open node.
        ImGui::PushID(static_cast<int>(i));
        const bool open = ImGui::TreeNode("##frame", "%zu. Frame", i);
        bool deleted = false;
        if (open)
        {
            mFrames[i]->OnEditor(mSpriteSheet);
            if (ImGui::Button("Delete"))
            {
                delete mFrames[i];
                mFrames.erase(mFrames.begin() + static_cast<std::ptrdiff_t>(i));
                // The deletion is only noted here, because TreePop and PopID must still run to
                // balance the panel's stacks before the loop is left. Leaving it skips the
                // remaining frames for this pass, and the next pass draws them under their shifted
                // indices.
                deleted = true;
            }
            ImGui::TreePop();
        }
        ImGui::PopID();
        if (deleted)
        {
            // The animations playing this sheet hold pointers to the deleted frame.
            RestartSpriteAnimations();
            break;
        }
    }

    if (ImGui::Button("Add Frame"))
    {
        AddFrame(0.0f, 0, 0, 0, 0);
        RestartSpriteAnimations();
    }
}

void SpriteSheet::ShowPreview(const TextureResource* texture)
{
    // The index can be past the end after the last frame was shown, after a deletion, or when the
    // hovered sheet is shorter than the one before. With 3 frames, index 3 becomes 0. The caller
    // has made sure the list is not empty, so index 0 exists.
    if (PreviewIndex >= mFrames.size())
        PreviewIndex = 0;
    const AnimationFrame& frame = *mFrames[PreviewIndex];
    if (texture != nullptr)
        ShowFrameImage(*texture, frame);
    PreviewTime += DeltaTime;
    // The surplus time is dropped at each step. With a delay of 0.1 and passes of 0.016, the frame
    // changes on the seventh pass, at 0.112, and the count restarts from 0. A delay of 0 changes
    // the frame on each pass.
    if (frame.mDelay <= PreviewTime)
    {
        ++PreviewIndex;
        PreviewTime = 0.0f;
    }
}

void SpriteSheet::MakeDefaultFrames(const TextureResource* texture)
{
    // Tested before ClearFrames, so a sheet whose texture is not registered keeps its present
    // frames.
    if (texture == nullptr)
    {
        Log::Line("ERROR: In file SpriteSheet in function OnEditor(): Incorrect sprite sheet: " + mSpriteSheet);
        return;
    }
    ClearFrames();
    for (const std::string& name : texture->mRectNames)
    {
        const auto rect = GraphicSys::mSprites.find(name);
        // A name without a registered rectangle is skipped, so there may be fewer frames than
        // names.
        if (rect != GraphicSys::mSprites.end() && rect->second != nullptr)
            AddFrame(0.0f, rect->second->x, rect->second->y, rect->second->width, rect->second->height);
    }
    // From ClearFrames up to this call the animations still point to deleted frames, so nothing
    // that plays them may run in between.
    RestartSpriteAnimations();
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
    // The registry name comes from inside the file, not from its path. Both failure exits come
    // before the sheet is allocated, so a bad file registers nothing and leaks nothing.
    JsonRead(name, JsonMember(root, "mName"));
    AddAnimation(name, sheet);
}
