// GameObject::Activate and Deactivate show and hide the object's drawables as well. The
// object model cannot see the graphics classes, so graphics answers the hook for it: a
// component that is a drawable (sprite, text, particles, skeleton) takes the new state as
// its visible flag, and any other component is left alone.
#include "core/Component.h"
#include "core/EngineHooks.h"
#include "graphics/IDrawable.h"

namespace
{
void SetDrawableVisible(Component& component, bool visible)
{
    if (auto* drawable = dynamic_cast<IDrawable*>(&component))
        drawable->mVisible = visible;
}

const bool HookInstalled = [] {
    EngineHooks::SetDrawableVisible = &SetDrawableVisible;
    return true;
}();
}
