#pragma once
// One named layer of the frame. A layer draws its drawables in depth order and may take
// part in render to texture: the layers of a range draw into the off-screen target A of
// the layer that opens the range, and the layer that closes it composites that target onto
// the screen through the opening layer's shader, directly or through a two-pass blur.
// Layers are made without GL objects (a loader thread may read them); InitGL gives them
// their framebuffers on the main thread, once.
#include "graphics/Color.h"
#include "graphics/Model.h"
#include "graphics/Texture.h"

#include <GL/glew.h>
#include <glm/mat4x4.hpp>
#include <json/json.h>
#include <string>
#include <vector>

class IDrawable;
class Shader;

class RenderLayer
{
public:
    static constexpr int NameBufferSize = 20;

    RenderLayer(const std::string& name, const std::string& shaderType, float layer, float blurRadius, bool locked,
                bool visible, bool renderToTexture, bool firstRenderLayer, bool lastRenderLayer, const Color& color);
    // Forgets the drawables (they are not touched), deletes the GL objects, and stops
    // being the render-to-texture source.
    ~RenderLayer();
    RenderLayer(const RenderLayer&) = delete;
    RenderLayer& operator=(const RenderLayer&) = delete;

    // Creates the framebuffers and screen quad (only the first time) and, for a layer that
    // opens a range, the targets; resolves the shader and, for a closing layer, the
    // render-to-texture source.
    void InitGL();

    // (Re)creates both targets at the window's stored size and attaches them.
    void CreateTargets();

    // Frees both targets' pixels and GL textures (before CreateTargets at a new size).
    void FreeTargets();

    // Draws the visible drawables with the camera's view-projection, opening the range
    // when this layer opens one and compositing when it closes one.
    void Draw(const glm::mat4& viewProjection);

    // When this layer closes a range opened in this pass, composites it onto the screen
    // (the last step of Draw; also called for a hidden closing layer, whose drawables stay
    // hidden while the range's layers still show).
    void CloseRange();

    // Inserts before the first drawable of smaller depth (after those of equal depth).
    void AddDrawable(float depth, IDrawable* drawable);

    // Removes the drawable from the list; nothing when it is not there.
    void RemoveDrawable(IDrawable* drawable);

    // Selects the layer shader by name; an unknown name turns render to texture off.
    void SetShader(const std::string& name);

    // Hands every drawable to the layer "Default" at its own depth (before this layer is
    // deleted); this layer's own list is left as it is.
    void MoveDrawablesToDefault();

    std::string GetName() const { return mName; }

    // Writes the layer as element index of root["RenderLayer"].
    void ToJson(Json::Value& root, int index) const;

    // The layer's panel in the editor's "Render Layers" window; true when "Delete" was pressed.
    bool OnEditor(int index);

    // Reports one pending GL error.
    void CheckGLError() const;

    bool IsBlur() const { return mBlur; }
    const std::vector<IDrawable*>& GetDrawables() const { return mDrawables; }
    void ClearDrawables() { mDrawables.clear(); }
    bool HasGLObjects() const { return mFramebufferA != 0; }
    bool HasTargets() const { return mTargetA.mTextureId != 0; }

    bool mLocked = false;
    bool mVisible = true;
    float mLayer = 0.0f;
    bool mRenderToTextureActive = false;
    Color mColor;
    Shader* mShader = nullptr;
    char mNameBuffer[NameBufferSize] = {};
    std::string mName;
    std::string mShaderType;
    std::vector<IDrawable*> mDrawables;
    Texture mTargetA;
    Model mScreenQuad{Model::Triangles};
    int mColorPickerFlags = 0;
    GLuint mFramebufferA = 0;
    bool mFirstRenderLayer = false;
    bool mLastRenderLayer = false;
    bool mBlur = false;
    float mBlurRadius = 0.0f;
    Texture mTargetB;
    GLuint mFramebufferB = 0;

private:
    // Whether Draw opens a range: this layer is the render-to-texture source and can be
    // composited (it has its GL objects and a program).
    bool OpensRange() const;
    void CreateTarget(GLuint framebuffer, Texture& target, const char* incompleteText);
    void CreateScreenQuad();
    void Composite(RenderLayer& source);
    void FillNameBuffer();
    void ShowRangeCheckboxes();
    void ShowShaderCombo();

    // Set while this layer's range is open (its target A bound and cleared this frame),
    // so that a closing layer never composites a target left over from an earlier frame.
    bool mRangeOpen = false;

    friend class GraphicSys;
};
