#pragma once
// A frame animation: the name of one texture and the ordered frames cut from it. The render
// system's registry (GraphicSys::mAnimations) owns the sheets under their names; the name is
// not stored in the sheet. SpriteAnimation components keep pointers to the frames, so any
// change to the frame list must be followed by RestartSpriteAnimations.
//
// The animation file: {"mName", "mSpriteSheet", "mFrames": [{"delay", "x", "y", "z", "w"}]},
// "z" being the width and "w" the height; a sheet without frames has no "mFrames" key.
#include "graphics/AnimationFrame.h"

#include <json/json.h>

class TextureResource;

#include <string>
#include <vector>

class SpriteSheet
{
public:
    SpriteSheet() = default;
    // Deletes the frames.
    ~SpriteSheet();
    SpriteSheet(const SpriteSheet&) = delete;
    SpriteSheet& operator=(const SpriteSheet&) = delete;

    // Reads "mSpriteSheet" and the frames from an animation file's root (the name is the
    // caller's to read). Wrongly typed members read as empty.
    void FromJson(const Json::Value& root);
    // The animation file's root for the given name.
    Json::Value ToJson(const std::string& name) const;
    // Writes the animation file (atomically); false, with a log line ending with the path,
    // when it cannot be written.
    bool SaveToFile(const std::string& path, const std::string& name) const;

    // Appends a frame (owned from then on).
    AnimationFrame* AddFrame(float delay, int32_t x, int32_t y, int32_t width, int32_t height);
    // Deletes every frame.
    void ClearFrames();

    // The animation's panel in the editor's Animations window: a preview while hovered, the
    // frames made from the texture's named rectangles, one delay for all, each frame's
    // panel with "Delete", and "Add Frame". Every change of the frame list restarts the
    // level's sprite animations, which hold pointers to the frames.
    void OnEditor();
    // Replaces the frames by one per named rectangle of the texture, in the texture's
    // order, each with delay 0; logs one line when the texture is not registered.
    void MakeDefaultFrames(const TextureResource* texture);

    std::string mSpriteSheet;
    std::vector<AnimationFrame*> mFrames;

private:
    void ShowPreview(const TextureResource* texture);
};
