#pragma once
// The "Render Layers" window: switches for every layer at once (visible, locked, render to
// texture, shader, blur radius), each layer's own panel, and a field to add a layer. The
// layers belong to the render system; the editor's save writes them with the level. The
// layer "Default" takes the drawables of a deleted layer, so it can never be deleted itself.
#include "editor/EditorWindow.h"

#include <cstddef>
#include <string>

class RenderLayersWindow : public EditorWindow
{
public:
    void Draw(DorvelEditor& editor) override;

    // The layer shaders offered for every layer at once.
    static constexpr const char* LayerShaderNames[] = {"Blur", "RivazUziv", "FadeOut", "FadeIn"};

    // Deletes the layer at that place of the layer list, handing its drawables to
    // "Default"; false (nothing done) for "Default" itself or a place past the list.
    static bool DeleteLayer(std::size_t index);
    // Adds a visible, unlocked layer of that name at position 0 with the default shader;
    // false when the name is empty or taken.
    static bool AddLayer(const std::string& name);

private:
    std::string mAllLayersShader;
    float mAllLayersBlurRadius = 0.0f;
    // Used only when the editor has no menu bar to share File > New Level's field with.
    char mNewLayerName[32] = {};
};
