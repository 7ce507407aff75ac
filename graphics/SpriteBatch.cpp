#include "graphics/SpriteBatch.h"

#include "graphics/BlendState.h"
#include "graphics/DrawUniforms.h"
#include "graphics/GraphicSys.h"
#include "graphics/Model.h"
#include "graphics/Shader.h"
#include "graphics/SpriteComponent.h"
#include "graphics/Texture.h"
#include "graphics/TextureResource.h"

#include <typeinfo>

bool SpriteBatch::Enabled = true;
int SpriteBatch::RunsDrawn = 0;

SpriteBatch& SpriteBatch::Instance()
{
    static SpriteBatch batch;
    return batch;
}

void SpriteBatch::DrawUnbatched(IDrawable& drawable, const glm::mat4& viewProjection)
{
    if (drawable.mProgram != nullptr)
    {
        drawable.mProgram->Use();
        drawable.mProgram->SetMat4("proj", viewProjection);
    }
    drawable.Draw();
}

bool SpriteBatch::IsBatchable(const SpriteComponent& sprite)
{
    const Texture* texture = sprite.mTexture->mTexture;
    return sprite.mProgram != nullptr && sprite.mProgram == GraphicSys::MultiplyShader && sprite.mMesh != nullptr &&
           sprite.mMesh == GraphicSys::UnitQuad && sprite.mMesh->mVertices.size() == CornersPerSprite &&
           sprite.mBlendState != nullptr && texture != nullptr && texture->mTextureId != 0;
}

SpriteBatch::RunState SpriteBatch::StateOf(const SpriteComponent& sprite)
{
    const BlendState& blend = *sprite.mBlendState;
    return RunState{sprite.mTexture->mTexture->mTextureId, blend.mSource, blend.mDestination, blend.mEquation};
}

bool SpriteBatch::TryAdd(IDrawable& drawable, const glm::mat4& viewProjection)
{
    // Exactly the sprite class: anything derived from it may draw differently.
    if (!Enabled || typeid(drawable) != typeid(SpriteComponent))
        return false;
    const auto& sprite = static_cast<const SpriteComponent&>(drawable);
    // A sprite that draws nothing leaves no trace in the picture, so the run goes on.
    if (sprite.DrawsNothing())
        return true;
    Vertex corners[CornersPerSprite];
    if (!IsBatchable(sprite) || !TransformCorners(sprite, corners))
        return false;
    const RunState state = StateOf(sprite);
    if (!mRun.mVertices.empty() && (state != mRunState || viewProjection != mViewProjection))
        Flush();
    if (mRun.mVertices.empty())
        mFirst = &drawable;
    mRunState = state;
    mViewProjection = viewProjection;
    // The unit quad's two triangles, 0 1 2 and 0 2 3, written out.
    for (size_t corner : {0, 1, 2, 0, 2, 3})
        mRun.mVertices.push_back(corners[corner]);
    if (mRun.mVertices.size() >= MaxSprites * VerticesPerSprite)
        Flush();
    return true;
}

bool SpriteBatch::TransformCorners(const SpriteComponent& sprite, Vertex* corners)
{
    const glm::mat4 model = sprite.GetModelMatrix();
    const std::vector<Vertex>& quad = sprite.mMesh->mVertices;
    const Color& tint = sprite.mColor;
    for (size_t i = 0; i < CornersPerSprite; ++i)
    {
        const glm::vec4 position = model * glm::vec4(quad[i].mPosition, 0.0f, 1.0f);
        if (position.z != 0.0f || position.w != 1.0f)
            return false;
        const glm::vec4 uv = sprite.mUVMatrix * glm::vec4(quad[i].mUV, 0.0f, 1.0f);
        const Color& corner = quad[i].mColor;
        // The shader multiplies "modColor" by the vertex colour; a white "modColor" leaves the product.
        corners[i].mPosition = {position.x, position.y};
        corners[i].mUV = {uv.x, uv.y};
        corners[i].mColor = Color(tint.r * corner.r, tint.g * corner.g, tint.b * corner.b, tint.a * corner.a);
    }
    return true;
}

void SpriteBatch::Flush()
{
    if (mRun.mVertices.size() == VerticesPerSprite)
        DrawUnbatched(*mFirst, mViewProjection);
    else if (!mRun.mVertices.empty())
        DrawRun();
    mRun.mVertices.clear();
    mFirst = nullptr;
}

void SpriteBatch::End()
{
    Flush();
    mRun.Release();
}

void SpriteBatch::DrawRun()
{
    SetIdentityUniforms();
    ApplyRunState();
    if (mRun.mVertexArray == 0)
        mRun.CreateGLObjects();
    mRun.Upload();
    mRun.Draw(GLsizei(mRun.mVertices.size()));
    ++RunsDrawn;
}

void SpriteBatch::SetIdentityUniforms() const
{
    Shader& program = *GraphicSys::MultiplyShader;
    program.Use();
    program.SetMat4("proj", mViewProjection);
    SpriteComponent::UseTextureUnitZero(program, "ourTexture");
    const DrawUniforms& uniforms = DrawUniforms::Of(program);
    const glm::mat4 identity(1.0f);
    glUniformMatrix4fv(uniforms.mModel, 1, GL_FALSE, &identity[0][0]);
    glUniformMatrix4fv(uniforms.mUV, 1, GL_FALSE, &identity[0][0]);
    uniforms.SetColor(program, Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void SpriteBatch::ApplyRunState() const
{
    glBindTexture(GL_TEXTURE_2D, mRunState.mTexture);
    BlendState{mRunState.mSource, mRunState.mDestination, mRunState.mEquation}.Apply();
}
