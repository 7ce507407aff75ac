#pragma once
// One frame of a frame animation: a pixel rectangle of the animation's texture (in the
// texture's stored, bottom-up coordinates) and how long it is shown.
#include <json/json.h>

#include <cstdint>
#include <string>

class TextureResource;

struct AnimationFrame
{
    float mDelay = 0.0f;   // seconds
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    // The frame's panel in the editor's Animations window: its delay, its image and a
    // choice among the texture's named rectangles.
    void OnEditor(const std::string& textureName);
};

// The size a frame of width x height pixels is previewed at: 75 w/h by 75 h/w pixels, at
// least 40 each way. A frame without area (a new one is 0 x 0) has no shape to keep and
// shows at the smallest size rather than dividing by zero.
struct PreviewSize
{
    float width = 40.0f;
    float height = 40.0f;
};
PreviewSize FramePreviewSize(float width, float height);

// The frame's part of the texture, upright, at FramePreviewSize, with a border.
void ShowFrameImage(const TextureResource& texture, const AnimationFrame& frame);

// {"x", "y", "z" = width, "w" = height} as integers, then "delay" as a real.
void JsonWrite(const AnimationFrame& frame, Json::Value& slot);
