#pragma once
// Combos the component panels share. Each only reports the pick of this frame ("" when
// nothing was picked, or the current value was picked again); the panel records and applies
// it after the combo is closed, since applying may change the registry the combo walks.
#include <functional>
#include <string>

class IDrawable;
struct SpriteRect;

namespace PanelCombos
{
    // Every registered sprite rectangle, with a search field, and the rectangle's image in a
    // tooltip while an entry is hovered.
    std::string SpriteName(const char* label, const std::string& current);
    // Every render layer by name.
    std::string LayerName(const char* label, const std::string& current);
    // The rectangle's image at the preview size, in a tooltip.
    void ShowRectTooltip(const SpriteRect& rect);
    // The depth field and the two flip boxes of the image panels; record runs before any of
    // them writes.
    void DepthAndFlips(IDrawable& drawable, bool& flip, bool& flipY, const std::function<void()>& record);
}
