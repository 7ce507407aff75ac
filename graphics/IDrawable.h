#pragma once
// What a render layer draws. Layers hold plain pointers to drawables and never own them:
// a drawable enters the layer named by its layer name at its depth, and leaves it before it
// is destroyed or when its depth or layer changes (the layer keeps its list ordered only at
// insertion). The program, texture and mesh come from the render system's registries and
// built-ins; a drawable frees none of them unless its own class says it owns its mesh.
#include "graphics/Color.h"

#include <string>

class Shader;
class Model;
class TextureResource;

class IDrawable
{
public:
    virtual ~IDrawable() = default;

    // Issues the GL draw. The layer has already made the program current and set "proj".
    virtual void Draw() = 0;

    // The depth inside the layer; a higher depth is drawn first, hence further back.
    virtual float GetZ() const = 0;

    // Changes the depth: leaves the layer (when a layer name is set) and enters it again,
    // which is also how a drawable enters its layer for the first time.
    virtual void SetZ(float z) = 0;

    // The layer name, writable: the render system renames it to "Default" when it moves
    // a deleted layer's drawables there.
    virtual std::string& GetRenderLayer() = 0;

    // Leaves the old layer, takes the name and enters the new layer.
    virtual void SetRenderLayer(const std::string& name) = 0;

    Shader* mProgram = nullptr;
    TextureResource* mTexture = nullptr;
    Model* mMesh = nullptr;
    Color mColor;
    bool mVisible = true;

protected:
    // The suffix of the line printed when the named layer does not exist (after the name).
    static constexpr const char* LayerNotFoundText = "layer not found, introducing in default one ";

    // Enters the layer named GetRenderLayer() at depth GetZ(). A name no layer has sends
    // the drawable to "Default" with one line (the name, then notFoundText) and the stored
    // name becomes "Default".
    void RegisterInLayer(const char* notFoundText = LayerNotFoundText);

    // Leaves the layer named GetRenderLayer(); nothing when no layer has that name.
    void UnregisterFromLayer();

    // The shared body of SetZ once the depth is stored: leave (when named), then enter.
    void ReenterLayer(const char* notFoundText = LayerNotFoundText);

    // The shared body of SetRenderLayer.
    void MoveToLayer(const std::string& name, const char* notFoundText = LayerNotFoundText);
};
