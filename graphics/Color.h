#pragma once
// A colour as four floats in [0, 1].
#include <algorithm>
#include <cstdint>

struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    Color() = default;
    Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    // Packs a, r, g, b from the high byte down, each clamped to 0..255. Editor panels
    // compare this value to tell whether an edited colour really changed.
    uint32_t ToARGB() const
    {
        auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v * 255.0f, 0.0f, 255.0f)); };
        return (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
    }

    // Exactly white and opaque: multiplying by it changes nothing.
    bool IsWhite() const { return r == 1.0f && g == 1.0f && b == 1.0f && a == 1.0f; }

    bool operator==(const Color& other) const = default;
};
