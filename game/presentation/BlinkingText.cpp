/*
 * Drives the alpha of a text with a sine of the elapsed time; an object without a text is left
 * alone.
 */
#include "game/presentation/BlinkingText.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "graphics/TextComponent.h"

#include <cmath>

DORVEL_REGISTER_COMPONENT(BlinkingText, Script)

void BlinkingText::Update()
{
    mElapsed += DeltaTime;
    // Halving the sine and adding 0.5 maps -1..1 to 0..1, so the pulse starts at 0.5 and rises.
    if (TextComponent* text = mOwnerObj->GetComponent<TextComponent>())
        text->mColor.a = std::sin(Pace * mElapsed) * 0.5f + 0.5f;
}

void BlinkingText::ToJson(Json::Value& componentMap) const
{
    // The null value still puts the component's name into the saved map.
    componentMap["BlinkingText"] = Json::Value(Json::nullValue);
}
