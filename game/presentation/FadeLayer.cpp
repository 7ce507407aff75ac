/*
 * Drives full-screen fades through the render layer marked mFirstRenderLayer. StartFade switches
 * the layer on with a shader, the caller then repeats FadeStep with its own timer, and EndFade
 * switches the layer off. The layer is looked up on each call, so no pointer to it is kept between
 * calls.
 */
#include "game/presentation/FadeLayer.h"

#include "core/EngineGlobals.h"
#include "core/Log.h"
#include "graphics/Color.h"
#include "graphics/GraphicSys.h"
#include "graphics/RenderLayer.h"
#include "graphics/Shader.h"

RenderLayer* FadeLayer()
{
    for (RenderLayer* layer : GraphicSys::mRenderLayers)
        if (layer->mFirstRenderLayer)
            return layer;
    return nullptr;
}

void StartFade(const std::string& shaderName, const Color* color)
{
    RenderLayer* layer = FadeLayer();
    if (!layer)
    {
        Log::Error("FadeLayer", "StartFade", "the level has no render-to-texture range: no fade \"" + shaderName + "\"");
        return;
    }
    layer->mRenderToTextureActive = true;
    layer->SetShader(shaderName);
    // A null color leaves the layer's present color in place.
    if (color)
        layer->mColor = *color;
}

void EndFade(const std::string& shaderName)
{
    RenderLayer* layer = FadeLayer();
    // The name check keeps one fade from ending another: while the layer carries a different
    // shader, it stays active.
    if (layer && layer->mShaderType == shaderName)
        layer->mRenderToTextureActive = false;
}

void SetFadeUniform(const char* name, float value)
{
    RenderLayer* layer = FadeLayer();
    if (!layer || !layer->mShader || !layer->mShader->GetProgram())
        return;
    layer->mShader->Use();
    layer->mShader->SetFloat(name, value);
}

void FadeStep(float& timer, float speed, float intensityStart, float intensityEnd)
{
    if (timer >= 1.0f)
        return;
    // The timer belongs to the caller and starts at 0 for a full fade; speed 0.5 takes 2 seconds.
    // The last step may pass 1, as 0.95 plus 0.1 gives 1.05, and later calls then return without
    // touching the shader.
    timer += DeltaTime * speed;
    SetFadeUniform("time", timer);
    SetFadeUniform("intensityStart", intensityStart);
    SetFadeUniform("intensityEnd", intensityEnd);
}
