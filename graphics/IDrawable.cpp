/*
 * Moves a drawable between layers by looking up its stored name on each call; no layer pointer is
 * kept, so that name must still be the holding layer's when the drawable leaves.
 */
#include "graphics/IDrawable.h"

#include "core/Log.h"
#include "graphics/GraphicSys.h"
#include "graphics/RenderLayer.h"

void IDrawable::RegisterInLayer(const char* notFoundText)
{
    std::string& layerName = GetRenderLayer();
    RenderLayer* layer = GraphicSys::FindRenderLayer(layerName);
    if (layer == nullptr)
    {
        Log::Line(layerName + notFoundText);
        // Writes through the reference into the drawable's own name, so a later leave searches
        // "Default".
        layerName = "Default";
        layer = GraphicSys::FindRenderLayer(layerName);
    }
    // Without even "Default" (nothing loaded yet) the drawable waits outside every layer.
    if (layer != nullptr)
        layer->AddDrawable(GetZ(), this);
}

void IDrawable::UnregisterFromLayer()
{
    if (RenderLayer* layer = GraphicSys::FindRenderLayer(GetRenderLayer()))
        layer->RemoveDrawable(this);
}

void IDrawable::ReenterLayer(const char* notFoundText)
{
    if (!GetRenderLayer().empty())
        UnregisterFromLayer();
    RegisterInLayer(notFoundText);
}

void IDrawable::MoveToLayer(const std::string& name, const char* notFoundText)
{
    // Must precede the rename, or the old layer would keep its pointer.
    UnregisterFromLayer();
    GetRenderLayer() = name;
    RegisterInLayer(notFoundText);
}
