#pragma once
// One frame of a frame animation: a pixel rectangle of the animation's texture (in the
// texture's stored, bottom-up coordinates) and how long it is shown.
#include <json/json.h>

#include <cstdint>
#include <string>

struct AnimationFrame
{
    float mDelay = 0.0f;   // seconds
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    // The frame's panel in the editor's Animations window.
    void OnEditor(const std::string& textureName);
};

// {"x", "y", "z" = width, "w" = height} as integers, then "delay" as a real.
void JsonWrite(const AnimationFrame& frame, Json::Value& slot);
