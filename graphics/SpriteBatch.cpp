/*
 * Collects consecutive sprites and skeletons into one run of vertices and indices on the CPU and
 * draws each run with one GL call. TryAdd turns a drawable into tinted, world-space triangles, and
 * MakeRoom draws the run so far when the newcomer's blend, size or texture cannot join it. Flush
 * sends the run to DrawRun, or a lone sprite to its own draw, then empties it. CreatePrograms must
 * run in the current GL context before anything is batched, and ReleasePrograms before that
 * context goes.
 */
#include "graphics/SpriteBatch.h"

#include "graphics/GraphicSys.h"
#include "graphics/Model.h"
#include "graphics/Shader.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "graphics/Texture.h"
#include "graphics/TexturePages.h"
#include "graphics/TextureResource.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <typeinfo>

bool SpriteBatch::Enabled = true;
int SpriteBatch::RunsDrawn = 0;

namespace
{
    // A batch program and where its "proj" lives.
    struct BatchProgram
    {
        Shader* shader = nullptr;
        GLint projection = -1;
    };
    BatchProgram gPages;   // runs of several textures
    BatchProgram gOnePage; // runs of one texture

    // The program of those files, or null when it does not link; the samplers take units
    // 0, 1, 2 ... in order.
    BatchProgram MakeProgram(const char* fragmentPath, const std::vector<std::string>& samplers)
    {
        BatchProgram program;
        program.shader = new Shader("Assets/Shaders/SpriteBatch.vert", fragmentPath);
        GLint linked = GL_FALSE;
        glGetProgramiv(program.shader->GetProgram(), GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE)
        {
            delete program.shader;
            return BatchProgram{};
        }
        // Sampler uniforms are set on the current program and stay with it, so DrawRun binds
        // textures but sets no samplers.
        program.shader->Use();
        for (size_t unit = 0; unit < samplers.size(); ++unit)
            program.shader->SetInt(samplers[unit].c_str(), int(unit));
        program.projection = glGetUniformLocation(program.shader->GetProgram(), "proj");
        glUseProgram(0);
        return program;
    }
}

SpriteBatch& SpriteBatch::Instance()
{
    static SpriteBatch batch;
    return batch;
}

bool SpriteBatch::GLSupportsProgram()
{
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    return GLEW_VERSION_4_0 && units >= PageUnits;
}

void SpriteBatch::CreatePrograms()
{
    // Buffers of an earlier context are forgotten: it may be gone, and the names may mean
    // other objects in this one.
    Instance().mBuffers.clear();
    Instance().mNextBuffers = 0;
    if (!GLSupportsProgram())
        return;
    std::vector<std::string> pages;
    for (int unit = 0; unit < PageUnits; ++unit)
        pages.push_back("pages[" + std::to_string(unit) + "]");
    gPages = MakeProgram("Assets/Shaders/SpriteBatch.frag", pages);
    // The one-texture program is optional: when it does not link, DrawRun uses gPages instead.
    // Without gPages nothing is batched, so gOnePage is not even built.
    gOnePage = gPages.shader ? MakeProgram("Assets/Shaders/SpriteBatchOnePage.frag", {"page"}) : BatchProgram{};
}

void SpriteBatch::ReleasePrograms()
{
    Instance().ReleaseBuffers();
    TexturePages::Instance().Clear();
    delete gPages.shader;
    delete gOnePage.shader;
    gPages = BatchProgram{};
    gOnePage = BatchProgram{};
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

bool SpriteBatch::TryAdd(IDrawable& drawable, const glm::mat4& viewProjection)
{
    if (!Enabled || gPages.shader == nullptr)
        return false;
    // One "proj" serves a whole run, so a different matrix ends it. The flush comes before
    // mViewProjection is overwritten because the pending vertices still need the old value.
    if (mVertexCount != 0 && viewProjection != mViewProjection)
        Flush();
    mViewProjection = viewProjection;
    // AddSprite sees only a const SpriteComponent, so the drawable is kept here for it to remember
    // as mFirstSprite. Flush may draw through that pointer, so the sprite must stay alive and
    // unchanged until its run is drawn.
    mAdding = &drawable;
    bool taken = false;
    // Exactly these classes: anything derived from them may draw differently.
    if (typeid(drawable) == typeid(SpriteComponent))
        taken = AddSprite(static_cast<const SpriteComponent&>(drawable));
    else if (typeid(drawable) == typeid(SpineAnimation))
        taken = static_cast<SpineAnimation&>(drawable).AddToBatch(*this);
    mAdding = nullptr;
    return taken;
}

bool SpriteBatch::AddSprite(const SpriteComponent& sprite)
{
    // A sprite that draws nothing leaves no trace in the picture, so the run goes on.
    if (sprite.DrawsNothing())
        return true;
    Vertex corners[CornersPerSprite];
    // DrawsNothing has already ruled out a null mTexture, which IsBatchable dereferences. The
    // tests come before AddTriangles, so a refused sprite leaves the run untouched.
    if (!IsBatchable(sprite) || !TransformCorners(sprite, corners) || !CanTint(sprite.mColor, corners, CornersPerSprite))
        return false;
    // The unit quad's two triangles.
    static const GLuint triangles[IndicesPerSprite] = {0, 1, 2, 0, 2, 3};
    AddTriangles(PageOf(*sprite.mTexture->mTexture, corners), *sprite.mBlendState, sprite.mColor, corners,
                 CornersPerSprite, triangles, IndicesPerSprite);
    // AddTriangles may have flushed, so the count is read afterwards: exactly four vertices means
    // that this sprite started the run.
    if (mVertexCount == CornersPerSprite)
        mFirstSprite = mAdding;
    return true;
}

bool SpriteBatch::CanTint(const Color& tint, const Vertex* vertices, size_t count)
{
    return tint.IsWhite() || std::all_of(vertices, vertices + count, [](const Vertex& v) { return v.mColor.IsWhite(); });
}

bool SpriteBatch::IsBatchable(const SpriteComponent& sprite)
{
    const Texture* texture = sprite.mTexture->mTexture;
    // The null tests matter beside the comparisons, as two null pointers would compare equal. A
    // texture id of 0 is left to SpriteComponent::Draw, which then binds nothing and keeps the
    // texture already bound.
    return sprite.mProgram != nullptr && sprite.mProgram == GraphicSys::MultiplyShader && sprite.mMesh != nullptr &&
           sprite.mMesh == GraphicSys::UnitQuad && sprite.mMesh->mVertices.size() == CornersPerSprite &&
           sprite.mBlendState != nullptr && texture != nullptr && texture->mTextureId != 0;
}

bool SpriteBatch::TransformCorners(const SpriteComponent& sprite, Vertex* corners)
{
    const glm::mat4 model = sprite.GetModelMatrix();
    const glm::mat4& uvMatrix = sprite.mUVMatrix;
    const std::vector<Vertex>& quad = sprite.mMesh->mVertices;
    for (size_t i = 0; i < CornersPerSprite; ++i)
    {
        // Copying the whole vertex keeps its colour, which AddTriangles later multiplies by the
        // tint.
        corners[i] = quad[i];
        if (!PlaceOnPlane(model, corners[i].mPosition))
            return false;
        const glm::vec2& uv = quad[i].mUV;
        corners[i].mUV = {PlanarRow(uvMatrix, 0, uv.x, uv.y), PlanarRow(uvMatrix, 1, uv.x, uv.y)};
    }
    return true;
}

GLuint SpriteBatch::PageOf(const Texture& texture, Vertex* corners)
{
    // Coordinates outside 0 to 1 would reach into whatever lies beside the image on a shared page,
    // while the image's own texture applies its own wrapping.
    const auto insideImage = [](const Vertex& v) {
        return v.mUV.x >= 0.0f && v.mUV.x <= 1.0f && v.mUV.y >= 0.0f && v.mUV.y <= 1.0f;
    };
    if (!std::all_of(corners, corners + CornersPerSprite, insideImage))
        return texture.mTextureId;
    const TexturePages::Place* place = TexturePages::Instance().Find(texture);
    if (place == nullptr)
        return texture.mTextureId;
    // With an origin of (0.5, 0.25) and a scale of 0.125 both ways, the corner (1, 0) becomes
    // (0.625, 0.25).
    for (size_t i = 0; i < CornersPerSprite; ++i)
        corners[i].mUV = place->mOrigin + corners[i].mUV * place->mScale;
    return place->mPage;
}

bool SpriteBatch::IsSharedBlend(const BlendState& blend, bool& additive)
{
    additive = blend.mDestination == GL_ONE;
    return blend.mSource == GL_SRC_ALPHA && blend.mEquation == GL_FUNC_ADD &&
           (blend.mDestination == GL_ONE_MINUS_SRC_ALPHA || additive);
}

int SpriteBatch::UnitOf(GLuint texture)
{
    const auto used = mUnits.begin() + mUnitsUsed;
    const auto found = std::find(mUnits.begin(), used, texture);
    if (found != used)
        return int(found - mUnits.begin());
    if (mUnitsUsed == PageUnits)
        return -1;
    mUnits[size_t(mUnitsUsed)] = texture;
    return mUnitsUsed++;
}

SpriteBatch::Room SpriteBatch::MakeRoom(GLuint texture, const BlendState& blend, size_t vertexCount, size_t indexCount)
{
    bool additive = false;
    const bool shared = IsSharedBlend(blend, additive);
    if (mVertexCount != 0)
    {
        // Two shared states match even when one is additive, because that difference travels in
        // each vertex's unit. Unshared states must agree in all three fields.
        const bool sameBlend = shared == mSharedBlend && (shared || (blend.mSource == mBlend.mSource &&
                                                                     blend.mDestination == mBlend.mDestination &&
                                                                     blend.mEquation == mBlend.mEquation));
        // With 4096 vertices collected, or 1024 sprites, the next sprite would make 4100 and
        // forces a flush. The limit is tested only when the run has vertices, so a single larger
        // request is taken whole as a run of its own.
        if (!sameBlend || mVertexCount + vertexCount > MaxVertices)
            Flush();
    }
    // Looked up after the blend and size check, since a flush empties the unit table and would
    // make an earlier unit stale.
    int unit = UnitOf(texture);
    if (unit < 0)
    {
        Flush();
        unit = UnitOf(texture);
    }
    mSharedBlend = shared;
    mBlend = blend;
    // The stores only grow: what lies past the counts is written before it is drawn.
    if (mVertices.size() < mVertexCount + vertexCount)
        mVertices.resize(std::max(mVertexCount + vertexCount, mVertices.size() * 2));
    if (mIndices.size() < mIndexCount + indexCount)
        mIndices.resize(std::max(mIndexCount + indexCount, mIndices.size() * 2));
    // The pointers last until a later call resizes the stores. The base is the count before this
    // request: with 8 vertices in the run, local index 2 becomes 10. An additive vertex on unit 3
    // carries 3 + 256 = 259.
    const Room room{mVertices.data() + mVertexCount, mIndices.data() + mIndexCount, GLuint(mVertexCount),
                    unit + (additive ? AdditiveFlag : 0)};
    mVertexCount += vertexCount;
    mIndexCount += indexCount;
    return room;
}

void SpriteBatch::AddTriangles(GLuint texture, const BlendState& blend, const Color& tint, const Vertex* vertices,
                               size_t vertexCount, const GLuint* indices, size_t indexCount)
{
    if (indices == nullptr)
        indexCount = vertexCount;
    const Room room = MakeRoom(texture, blend, vertexCount, indexCount);
    for (size_t i = 0; i < vertexCount; ++i)
        room.vertices[i] = BatchVertex{vertices[i].mPosition, vertices[i].mUV, Tinted(tint, vertices[i].mColor), room.unit};
    for (size_t i = 0; i < indexCount; ++i)
        room.indices[i] = room.base + (indices ? indices[i] : GLuint(i));
}

void SpriteBatch::Flush()
{
    // A skeleton of four vertices does not set mFirstSprite, so it still goes through DrawRun.
    if (mVertexCount == CornersPerSprite && mFirstSprite != nullptr)
        DrawUnbatched(*mFirstSprite, mViewProjection);
    else if (mVertexCount != 0)
        DrawRun();
    mVertexCount = 0;
    mIndexCount = 0;
    mUnitsUsed = 0;
    mFirstSprite = nullptr;
}

void SpriteBatch::End()
{
    Flush();
}

void SpriteBatch::ReleaseBuffers()
{
    for (RunBuffers& buffers : mBuffers)
    {
        glDeleteVertexArrays(1, &buffers.mVertexArray);
        glDeleteBuffers(1, &buffers.mVertexBuffer);
        glDeleteBuffers(1, &buffers.mIndexBuffer);
    }
    mBuffers.clear();
    mNextBuffers = 0;
}

SpriteBatch::RunBuffers SpriteBatch::CreateBuffers()
{
    RunBuffers buffers;
    glGenVertexArrays(1, &buffers.mVertexArray);
    glGenBuffers(1, &buffers.mVertexBuffer);
    glGenBuffers(1, &buffers.mIndexBuffer);
    // The vertex array must be bound first: it records the index buffer and the attribute layout,
    // so FillNextBuffers gets both back by binding it again.
    glBindVertexArray(buffers.mVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.mVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.mIndexBuffer);
    const GLsizei stride = sizeof(BatchVertex);
    const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(BatchVertex, mPosition)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(BatchVertex, mUV)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(BatchVertex, mColor)));
    // The integer variant keeps mUnit an int in the shader; glVertexAttribPointer would convert it
    // to float.
    glVertexAttribIPointer(3, 1, GL_INT, stride, at(offsetof(BatchVertex, mUnit)));
    for (GLuint attribute = 0; attribute < 4; ++attribute)
        glEnableVertexAttribArray(attribute);
    return buffers;
}

namespace
{
    // Writes the bytes into the bound buffer, growing its store (with room to spare) when
    // they do not fit.
    void Fill(GLenum target, const void* data, size_t bytes, size_t& capacity)
    {
        if (bytes > capacity)
        {
            capacity = bytes + bytes / 2;
            glBufferData(target, GLsizeiptr(capacity), nullptr, GL_DYNAMIC_DRAW);
        }
        glBufferSubData(target, 0, GLsizeiptr(bytes), data);
    }
}

SpriteBatch::RunBuffers& SpriteBatch::FillNextBuffers()
{
    // mNextBuffers never exceeds mBuffers.size(), so a call creates at most one set. After 1024
    // runs without a BeginFrame, filling starts again at set 0.
    if (mNextBuffers == MaxRunBuffers)
        mNextBuffers = 0;
    if (mNextBuffers == mBuffers.size())
        mBuffers.push_back(CreateBuffers());
    RunBuffers& buffers = mBuffers[mNextBuffers++];
    glBindVertexArray(buffers.mVertexArray);
    // Unlike the index buffer, the GL_ARRAY_BUFFER binding is not part of the vertex array, so it
    // is bound by hand before Fill.
    glBindBuffer(GL_ARRAY_BUFFER, buffers.mVertexBuffer);
    Fill(GL_ARRAY_BUFFER, mVertices.data(), mVertexCount * sizeof(BatchVertex), buffers.mVertexBytes);
    Fill(GL_ELEMENT_ARRAY_BUFFER, mIndices.data(), mIndexCount * sizeof(GLuint), buffers.mIndexBytes);
    return buffers;
}

void SpriteBatch::DrawRun()
{
    const BatchProgram& program = mUnitsUsed == 1 && gOnePage.shader ? gOnePage : gPages;
    program.shader->Use();
    glUniformMatrix4fv(program.projection, 1, GL_FALSE, &mViewProjection[0][0]);
    for (int unit = mUnitsUsed - 1; unit >= 0; --unit)
    {
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, mUnits[size_t(unit)]);
    }
    // The loop ends on unit 0, which every other drawable binds its texture to.
    if (mSharedBlend)
    {
        // The colour as either blend function gives it; the alpha lays the coverage of
        // plain vertices over the target's and keeps it under additive ones.
        glBlendFuncSeparate(GL_SRC1_ALPHA, GL_ONE_MINUS_SRC1_COLOR, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBlendEquation(GL_FUNC_ADD);
    }
    else
        mBlend.Apply();
    FillNextBuffers();
    glDrawElements(GL_TRIANGLES, GLsizei(mIndexCount), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    // SpriteComponent::Draw applies no blend state when it has none, so the two-colour factors
    // must not outlive the run.
    if (mSharedBlend)
        BlendState{}.Apply();
    ++RunsDrawn;
}
