#pragma once
// The drawable that shows one textured quad for its object: a whole image or a named
// rectangle of a sprite sheet, tinted, optionally mirrored and shifted, placed by the
// object's Transform2D. SpriteAnimation drives its rectangle frame by frame; game scripts
// change its sprite, colour, visibility and depth directly (after writing mRect they call
// UpdateUVMatrix).
//
// The sprite enters its layer at its first SetZ: FromJson already does so, and Init enters
// again (leaving first), so a sprite is in exactly one layer from then until it is deleted.
#include "core/Component.h"
#include "graphics/IDrawable.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>

struct BlendState;
struct SpriteRect;
class Shader;
class Transform2D;

class SpriteComponent : public Component, public IDrawable
{
    DORVEL_COMPONENT(SpriteComponent)

    SpriteComponent();
    // Leaves the layer (when owned) and deletes the blend state.
    ~SpriteComponent() override;
    SpriteComponent(const SpriteComponent&) = delete;
    SpriteComponent& operator=(const SpriteComponent&) = delete;

    // Defaults the sprite name, takes the unit quad and the multiply program, shows the
    // sprite (unless a SpriteAnimation provides the frames) and enters the layer.
    void Init() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Draws the quad; in play mode a sprite wholly outside the level's x draw limits is skipped.
    void Draw() override;
    // Without a texture, or in play mode wholly outside the level's x draw limits.
    bool DrawsNothing() const;
    float GetZ() const override { return mZ; }
    void SetZ(float z) override;
    std::string& GetRenderLayer() override { return mRenderLayer; }
    void SetRenderLayer(const std::string& name) override;

    // Shows the registered rectangle of that name; an unknown name logs one line and keeps
    // the texture and rectangle shown so far.
    void SetSprite(const std::string& name);
    // Maps the quad's 0..1 texture coordinates onto mRect of the texture.
    void UpdateUVMatrix();
    // Whether depth and layer equal those of the editor's template sprite.
    bool HasDefaultZAndLayer() const;

    // The owner's world model matrix with the flips and the offset applied.
    glm::mat4 GetModelMatrix() const;

    // Whether a quad centred at x with half width halfWidth lies wholly outside the x range
    // [left, right]; touching a limit still counts as inside. A mirrored object's negative
    // half width is taken by its size.
    static bool IsOutsideDrawLimits(float x, float halfWidth, float left, float right);
    // The UV matrix of a rectangle (x, y, width, height) of a textureWidth x textureHeight
    // image; the identity for an image without size.
    static glm::mat4 ComputeUVMatrix(const glm::ivec4& rect, float textureWidth, float textureHeight);

    // The rectangle registered under the name. Names written with '/' also find the
    // rectangle registered with '\\' (the registry's form of paths), so older data that
    // spelled a built-in path with forward slashes still shows its image.
    static const SpriteRect* FindSpriteRect(const std::string& name);

    // Points the program's sampler uniform at texture unit 0, once per program: every
    // drawable samples unit 0, and re-setting a sampler for each of thousands of draws costs
    // the software renderer more than the draws themselves.
    static void UseTextureUnitZero(Shader& program, const char* sampler);

    // The template sprite of the editor's "Sprite Component" window: it has no owner and
    // belongs to no layer; new sprites take their depth and layer from it.
    static SpriteComponent& Template();

    static constexpr const char* DefaultSprite = "Assets\\Sprites\\WhiteRect.png";

    bool mFlip = true;
    bool mFlipY = false;
    bool mOffsetActive = false;
    glm::vec3 mOffset{0.0f};
    BlendState* mBlendState = nullptr;
    Transform2D* mTransform = nullptr;
    std::string mNameOfSprite;
    std::string mRenderLayer;
    // The drawn part of the texture in pixels: x, y (from the bottom edge), width, height.
    glm::ivec4 mRect{0};
    glm::mat4 mUVMatrix{0.0f};
    uint32_t mColorEditFlags;   // the panel colour editor's options, set by the constructor
    float mZ = 0.0f;

private:
    void Record();
    // Records, shows the named rectangle and resizes the owner to its whole image.
    void ChooseSprite(const std::string& name);
};
