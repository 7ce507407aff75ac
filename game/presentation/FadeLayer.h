#pragma once
// Full-screen fades. A fade is not a sprite over the picture: the render layer that opens
// the level's render-to-texture range composites the whole range through its shader, so
// a fade switches that layer's shader to "FadeIn" or "FadeOut" and feeds it a progress
// value each frame. Every script that fades goes through these calls, so none of
// them needs to know about programs and uniforms.
#include <string>

class RenderLayer;
struct Color;

// The layer that opens the render-to-texture range, or null when the level has none.
RenderLayer* FadeLayer();

// Turns render to texture on for the fade layer and selects the shader by name; a colour,
// when given, becomes the layer's colour. Logs one line and does nothing without a fade layer.
void StartFade(const std::string& shaderName, const Color* color = nullptr);

// Turns render to texture off for the fade layer once a fade through that shader has brought
// back the scene as it is; nothing without a fade layer, or when another fade has taken it.
void EndFade(const std::string& shaderName);

// While timer < 1: advances it by DeltaTime x speed and hands "time", "intensityStart" and
// "intensityEnd" to the fade shader. Without a fade layer or program the timer still runs,
// so timed sequences keep their pace.
void FadeStep(float& timer, float speed, float intensityStart, float intensityEnd);

// Sets one float uniform of the fade shader (nothing without a fade layer or program).
void SetFadeUniform(const char* name, float value);
