/*
 * Draws one textured rectangle for its game object and handles its render layer, editor panel and
 * saved form. SetSprite turns a sprite name into a texture, a pixel rectangle and a UV matrix,
 * which Draw combines with the transform's world matrix and the tint. Mesh, program and texture
 * are shared, whereas the blend state belongs to the component. Init supplies mesh, program and
 * transform, so it must run before drawing. SpriteBatch reproduces this draw on the CPU, so a
 * change to what Draw uploads needs its counterpart there.
 */
#include "graphics/SpriteComponent.h"

#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "data/LvlSettings.h"
#include "graphics/BlendState.h"
#include "graphics/DrawUniforms.h"
#include "graphics/GraphicSys.h"
#include "graphics/Model.h"
#include "graphics/PanelCombos.h"
#include "graphics/Shader.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/Texture.h"
#include "graphics/TextureResource.h"

#include <glm/gtc/matrix_transform.hpp>
#include <imgui.h>

#include <algorithm>
#include <set>
#include <utility>
#include <cmath>

DORVEL_REGISTER_COMPONENT(SpriteComponent, Component)

SpriteComponent::SpriteComponent()
    : mColorEditFlags(ImGuiColorEditFlags_AlphaBar | ImGuiColorEditFlags_AlphaPreviewHalf | ImGuiColorEditFlags_DisplayRGB |
                      ImGuiColorEditFlags_DisplayHex | ImGuiColorEditFlags_Float)
{
}

SpriteComponent::~SpriteComponent()
{
    if (mOwnerObj != nullptr)
        UnregisterFromLayer();
    mTexture = nullptr;
    delete mBlendState;
}

void SpriteComponent::Init()
{
    if (mNameOfSprite.empty())
        mNameOfSprite = DefaultSprite;
    mMesh = GraphicSys::UnitQuad;
    mProgram = GraphicSys::MultiplyShader;
    // Freeing the old state first lets Init run more than once without leaking it.
    delete mBlendState;
    mBlendState = new BlendState{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_FUNC_ADD};
    // An animated sprite takes its texture and rectangle from its animation.
    if (mOwnerObj == nullptr || mOwnerObj->GetComponent<SpriteAnimation>() == nullptr)
        SetSprite(mNameOfSprite);
    if (mOwnerObj != nullptr)
        mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    // The depth does not change; the call is made for its ReenterLayer, once the transform is
    // known.
    SetZ(mZ);
}

const SpriteRect* SpriteComponent::FindSpriteRect(const std::string& name)
{
    auto found = GraphicSys::mSprites.find(name);
    if (found == GraphicSys::mSprites.end() && name.find('/') != std::string::npos)
    {
        // The exact name is tried first, then its backslash form: "Enemies/Bat" is looked up again
        // as "Enemies\Bat".
        std::string registryForm = name;
        std::replace(registryForm.begin(), registryForm.end(), '/', '\\');
        found = GraphicSys::mSprites.find(registryForm);
    }
    return found == GraphicSys::mSprites.end() ? nullptr : found->second;
}

void SpriteComponent::SetSprite(const std::string& name)
{
    // The name is kept even when it is unknown, and so is saved again, while texture, rectangle
    // and UV matrix stay those of the previous sprite.
    mNameOfSprite = name;
    const SpriteRect* rect = FindSpriteRect(name);
    if (rect == nullptr)
    {
        Log::Line("ERROR: in file SpriteComponent in function SetSprite: temp_sprite == nullptr ");
        return;
    }
    const auto texture = GraphicSys::mTextures.find(rect->mTextureName);
    mTexture = texture == GraphicSys::mTextures.end() ? nullptr : texture->second;
    mRect = glm::ivec4(rect->x, rect->y, rect->width, rect->height);
    UpdateUVMatrix();
}

glm::mat4 SpriteComponent::ComputeUVMatrix(const glm::ivec4& rect, float textureWidth, float textureHeight)
{
    // An image that failed to decode has no size; the identity keeps NaNs out of the shader.
    if (textureWidth <= 0.0f || textureHeight <= 0.0f)
        return glm::mat4(1.0f);
    // A coordinate is scaled first, then shifted. For the rectangle (64, 0, 32, 32) in a 256 by
    // 128 texture, (1, 1) scales to (0.125, 0.25) and moves to (0.375, 0.25).
    glm::mat4 uv = glm::translate(glm::mat4(1.0f), glm::vec3(rect.x / textureWidth, rect.y / textureHeight, 0.0f));
    return glm::scale(uv, glm::vec3(rect.z / textureWidth, rect.w / textureHeight, 1.0f));
}

// Must follow a change of mTexture or mRect, since drawing reads only the finished matrix. Without
// a texture the size is zero, which yields the identity.
void SpriteComponent::UpdateUVMatrix()
{
    const glm::vec2 size = mTexture == nullptr ? glm::vec2(0.0f) : mTexture->GetSize();
    mUVMatrix = ComputeUVMatrix(mRect, size.x, size.y);
}

bool SpriteComponent::HasDefaultZAndLayer() const
{
    const SpriteComponent& model = Template();
    return mZ == model.mZ && mRenderLayer == model.mRenderLayer;
}

void SpriteComponent::UseTextureUnitZero(Shader& program, const char* sampler)
{
    // Keyed by GL name and sampler: a deleted program's name may come back for a new one,
    // whose samplers GL starts at unit 0 anyway.
    static std::set<std::pair<GLuint, std::string>> done;
    // emplace reports true only for a new pair, so the sampler is set once per program and later
    // draws skip the call.
    if (done.emplace(program.GetProgram(), sampler).second)
        program.SetInt(sampler, 0);
}

SpriteComponent& SpriteComponent::Template()
{
    static SpriteComponent sprite;
    return sprite;
}

bool SpriteComponent::IsOutsideDrawLimits(float x, float halfWidth, float left, float right)
{
    // A mirrored object can have a negative scale, so the sign is dropped. With x = 12, a half
    // width of -3 and right = 10, the near edge is 9 and the sprite still draws; an edge exactly
    // on a limit counts as inside.
    const float h = std::fabs(halfWidth);
    return x - h > right || x + h < left;
}

glm::mat4 SpriteComponent::GetModelMatrix() const
{
    const TransformData world = mTransform == nullptr ? TransformData() : mTransform->mWorldTransform;
    glm::mat4 model = world.GetModelMatrix(mFlip, mFlipY);
    // Multiplied in after the world matrix, the offset lies in the object's own space: under a
    // world scale of 2, an offset of 0.5 moves the sprite by 1.
    if (mOffsetActive)
        model = glm::translate(model, mOffset);
    return model;
}

bool SpriteComponent::DrawsNothing() const
{
    // Tested first because Draw and SpriteBatch dereference mTexture once this returns false.
    if (mTexture == nullptr)
        return true;
    if (EditorMode || mTransform == nullptr)
        return false;
    const LvlSettings* limits = LvlSettings::Instance();
    const TransformData& world = mTransform->mWorldTransform;
    return IsOutsideDrawLimits(world.mPosition.x, world.mScale.x * 0.5f, limits->mWorkingXDrawLimLeft,
                               limits->mWorkingXDrawLimRight);
}

void SpriteComponent::Draw()
{
    if (DrawsNothing())
        return;
    if (mTexture->mTexture != nullptr && mTexture->mTexture->mTextureId != 0)
        glBindTexture(GL_TEXTURE_2D, mTexture->mTexture->mTextureId);
    if (mBlendState != nullptr)
    {
        mBlendState->Apply();
    }
    if (mProgram != nullptr)
    {
        // The matrix uploads below go to the program in use, so the caller must have made mProgram
        // current with "proj" set, as SpriteBatch::DrawUnbatched does.
        UseTextureUnitZero(*mProgram, "ourTexture");
        const DrawUniforms& uniforms = DrawUniforms::Of(*mProgram);
        const glm::mat4 model = GetModelMatrix();
        glUniformMatrix4fv(uniforms.mModel, 1, GL_FALSE, &model[0][0]);
        uniforms.SetColor(*mProgram, mColor);
        glUniformMatrix4fv(uniforms.mUV, 1, GL_FALSE, &mUVMatrix[0][0]);
    }
    if (mMesh != nullptr)
        mMesh->Draw(6);
}

void SpriteComponent::SetZ(float z)
{
    mZ = z;
    ReenterLayer();
}

void SpriteComponent::SetRenderLayer(const std::string& name)
{
    MoveToLayer(name);
}

void SpriteComponent::OnEditor()
{
    ImGui::Checkbox("Visible: ", &mVisible);
    PanelCombos::DepthAndFlips(*this, mFlip, mFlipY, [this] { Record(); });
    // An animated sprite takes its image from the animation, so there is nothing to choose.
    if (mOwnerObj != nullptr && mOwnerObj->GetComponent<SpriteAnimation>() == nullptr)
    {
        const std::string sprite = PanelCombos::SpriteName("Asset Type", mNameOfSprite);
        if (!sprite.empty())
            ChooseSprite(sprite);
    }
    const std::string layer = PanelCombos::LayerName("RenderLayer", mRenderLayer);
    if (!layer.empty())
    {
        Record();
        // The template sprite belongs to no layer: it only keeps the name.
        if (mOwnerObj != nullptr)
            SetRenderLayer(layer);
        else
            mRenderLayer = layer;
    }
    float color[4] = {mColor.r, mColor.g, mColor.b, mColor.a};
    if (ImGui::ColorPicker4("Start", color, static_cast<ImGuiColorEditFlags>(mColorEditFlags)))
    {
        const Color edited(color[0], color[1], color[2], color[3]);
        // Compared in packed form, so a change too small to alter the ARGB value is neither
        // recorded nor stored.
        if (edited.ToARGB() != mColor.ToARGB())
        {
            Record();
            mColor = edited;
        }
    }
    ImGui::Checkbox("Offset Active", &mOffsetActive);
    if (mOffsetActive)
        ImGui::InputFloat2("Offset", &mOffset.x, "%.4f");
}

void SpriteComponent::ChooseSprite(const std::string& name)
{
    Record();
    SetSprite(name);
    // A new image resizes the object to the image's shape: 0.08 world units per pixel.
    const glm::vec2 size = mTexture == nullptr ? glm::vec2(0.0f) : mTexture->GetSize();
    // A 100 by 50 pixel texture gives a world scale of 8 by 4.
    if (mTransform != nullptr)
        mTransform->SetWorldScale(glm::vec3(size.x * 0.08f, size.y * 0.08f, 1.0f));
}

void SpriteComponent::Record()
{
    if (mOwnerObj != nullptr)
        EditorHooks::RecordComponentEdit(*this);
}

void SpriteComponent::ToJson(Json::Value& componentMap) const
{
    // The keys must match those in FromJson, which reads the same members back. Texture, rectangle
    // and UV matrix are not written, because SetSprite derives them from the name.
    Json::Value& value = componentMap["SpriteComponent"];
    JsonWrite(mZ, value["mZ"]);
    JsonWrite(mRenderLayer, value["mRenderLayer"]);
    JsonWrite(mColor, value["mColor"]);
    JsonWrite(mFlip, value["mFlip"]);
    JsonWrite(mFlipY, value["mFlipY"]);
    JsonWrite(mVisible, value["mVisible"]);
    JsonWrite(mNameOfSprite, value["mNameOfSprite"]);
    JsonWrite(mOffsetActive, value["mOffsetActive"]);
    JsonWrite(mOffset, value["mOffset"]);
}

void SpriteComponent::FromJson(const Json::Value& value)
{
    JsonRead(mZ, JsonMember(value, "mZ"));
    JsonRead(mRenderLayer, JsonMember(value, "mRenderLayer"));
    JsonRead(mColor, JsonMember(value, "mColor"));
    JsonRead(mFlip, JsonMember(value, "mFlip"));
    JsonRead(mFlipY, JsonMember(value, "mFlipY"));
    JsonRead(mVisible, JsonMember(value, "mVisible"));
    JsonRead(mNameOfSprite, JsonMember(value, "mNameOfSprite"));
    JsonRead(mOffsetActive, JsonMember(value, "mOffsetActive"));
    JsonRead(mOffset, JsonMember(value, "mOffset"));
    // Comes last so that the layer is entered again with the mZ and mRenderLayer just read. The
    // image is not looked up here; that is left to SetSprite.
    SetZ(mZ);
}
