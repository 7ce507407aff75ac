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

// The frame's part of the texture, upright, 75 w/h by 75 h/w pixels (at least 40 each
// way), with a border.
void ShowFrameImage(const TextureResource& texture, const AnimationFrame& frame);

// {"x", "y", "z" = width, "w" = height} as integers, then "delay" as a real.
void JsonWrite(const AnimationFrame& frame, Json::Value& slot);
