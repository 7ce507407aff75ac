#pragma once
// Draws runs of plain sprites and skeletons with one GL draw each. The software renderer
// pays several microseconds for every draw call and more for the uniforms, textures and
// blend factors that change between draws, so a layer of thousands of sprites costs far
// more in calls than in pixels. Consecutive drawables of one layer that draw through the
// built-in multiply program are therefore drawn together: their vertices go through the
// model matrix here, on the CPU, as the vertex shader would move them, and their tint goes
// into the vertex colour. That product is exactly what the multiply program computes
// (texture times tint times vertex colour) only when one of the two is white, as it is for
// every plain sprite and most skeletons; a drawable with both coloured draws on its own.
//
// Small images are drawn from shared pages (see TexturePages), so most runs need one texture.
// A run holds up to PageUnits textures: each vertex names the texture unit its texture is
// bound to, so sprites of different images, interleaved in depth as a level places them,
// still share a draw. Sixteen units, the least any GL that runs the program offers: the
// software renderer pays for the choice among the units at every pixel, in proportion to
// their number, which outweighs the draws that more units would save; a run of a single
// texture is drawn by a program without that choice. Plain alpha blending and additive
// blending share a run too: the program writes a second colour that the blend stage takes
// as the destination's factor (one minus alpha, or one for additive vertices), which gives
// what each blend function gives on its own. Any other blend state runs on its own.
//
// Anything else (another program, another kind of drawable, a sprite off the plane z = 0)
// ends the run and draws as it always did, so the layer's depth order is kept. A run of a
// single sprite also draws as before: batching it would gain nothing.
//
// Each run of a frame fills its own set of buffers, kept from frame to frame: refilling a
// buffer that a draw of this frame still reads would make the renderer wait for that draw,
// and a fresh store for every run costs an allocation the size of the run. The sets go with
// the batch programs when the render system releases its built-ins: the game and the tests
// make new GL contexts over a process's life, and objects kept longer would outlive the
// context that made them.
#include "graphics/BlendState.h"
#include "graphics/Color.h"
#include "graphics/Vertex.h"

#include <GL/glew.h>
#include <glm/mat4x4.hpp>

#include <array>
#include <cstdint>
#include <vector>

class IDrawable;
class Shader;
class SpineAnimation;
class SpriteComponent;
class Texture;

class SpriteBatch
{
public:
    // Off, every drawable draws on its own (the tests compare both pictures).
    static bool Enabled;
    // Runs drawn with one call each since start, so the tests can tell batching happened.
    static int RunsDrawn;
    // Textures one run can draw from (the batch program's sampler array).
    static constexpr int PageUnits = 16;

    // Whether the GL can run the batch programs: GLSL 4.00 and PageUnits texture units.
    static bool GLSupportsProgram();

    // The one batch of the render system.
    static SpriteBatch& Instance();

    // What a layer does for a drawable that is not batched: makes its program current with
    // "proj" set, then lets it draw itself.
    static void DrawUnbatched(IDrawable& drawable, const glm::mat4& viewProjection);

    // Makes the batch programs (at the render system's start-up, its GL context current); on
    // a GL that cannot run them every drawable draws on its own.
    static void CreatePrograms();
    // Deletes the programs and the run buffers while their GL context is still current.
    static void ReleasePrograms();

    // Takes the drawable into the run and returns true when it can be batched (or draws
    // nothing at all); one that does not fit the run first draws the run so far. False
    // leaves the drawable to DrawUnbatched, after the caller has called Flush.
    bool TryAdd(IDrawable& drawable, const glm::mat4& viewProjection);

    // Moves a point of the plane z = 0 through the model matrix as the vertex shader would;
    // false (the point untouched) when it lands off that plane, where a drawable's own draw
    // may be clipped by depth and the flat batch would not be.
    static bool PlaceOnPlane(const glm::mat4& model, glm::vec2& point)
    {
        const float x = point.x, y = point.y;
        if (PlanarRow(model, 2, x, y) != 0.0f || PlanarRow(model, 3, x, y) != 1.0f)
            return false;
        point = PlaceOnKeptPlane(model, x, y);
        return true;
    }

    // Whether the matrix keeps the plane z = 0 as it is (moves, turns and scales within it),
    // so that every point of it may be placed without PlaceOnPlane's check.
    static bool KeepsPlane(const glm::mat4& m)
    {
        return m[0][2] == 0.0f && m[1][2] == 0.0f && m[3][2] == 0.0f && m[0][3] == 0.0f && m[1][3] == 0.0f &&
               m[3][3] == 1.0f;
    }
    // PlaceOnPlane for a matrix that keeps the plane.
    static glm::vec2 PlaceOnKeptPlane(const glm::mat4& m, float x, float y)
    {
        return {PlanarRow(m, 0, x, y), PlanarRow(m, 1, x, y)};
    }

    // The matrix times (x, y, 0, 1), one row, summed in the order the matrix product sums
    // its columns, so the result is the product's to the last bit.
    static float PlanarRow(const glm::mat4& m, int row, float x, float y)
    {
        return (m[0][row] * x + m[1][row] * y) + m[3][row];
    }

    // Whether vertices of these colours, tinted so, can be batched (see above).
    static bool CanTint(const Color& tint, const Vertex* vertices, size_t count);

    // Adds triangles of one texture and blend state: the vertices already in world space,
    // tinted as the multiply program's "modColor" tints, and three indices into them per
    // triangle (none: the vertices taken three by three). Draws the run first when they
    // cannot join it.
    void AddTriangles(GLuint texture, const BlendState& blend, const Color& tint, const Vertex* vertices,
                      size_t vertexCount, const GLuint* indices = nullptr, size_t indexCount = 0);

    // One vertex of the batch programs: the multiply program's inputs (the tint in the
    // colour) and the texture unit, with the additive flag.
    struct BatchVertex
    {
        glm::vec2 mPosition;
        glm::vec2 mUV;
        Color mColor;
        int32_t mUnit;
    };

    // Where a drawable writes triangles the run made room for: vertices already placed and
    // tinted (see Tinted), each with the unit given here, and indices each plus base.
    struct Room
    {
        BatchVertex* vertices;
        GLuint* indices;
        GLuint base;
        int32_t unit;
    };

    // Makes room in the run for that many vertices and indices of one texture and blend
    // state, as AddTriangles would take them (the run drawn first when they cannot join
    // it); every vertex and index of the room must be written before the next call.
    Room MakeRoom(GLuint texture, const BlendState& blend, size_t vertexCount, size_t indexCount);

    // A vertex colour tinted as the multiply program's "modColor" tints it.
    static Color Tinted(const Color& tint, const Color& color)
    {
        return Color(tint.r * color.r, tint.g * color.g, tint.b * color.b, tint.a * color.a);
    }

    // Draws the run collected so far, if any.
    void Flush();

    // Draws what is left (at the end of a layer's draw).
    void End();

    // A new frame: its runs may refill the buffers of the last frame's runs.
    void BeginFrame() { mNextBuffers = 0; }

private:
    // A longer run is drawn in parts of at most this many vertices: the software renderer
    // takes larger draws over markedly slower (200 skeletons in parts of this size take
    // about a third less time to hand over than in one draw; sprites gain nothing, lose
    // nothing).
    static constexpr size_t MaxVertices = 1 << 12;
    static constexpr size_t CornersPerSprite = 4;
    static constexpr size_t IndicesPerSprite = 6;
    // Added to a vertex's texture unit when it blends additively.
    static constexpr int32_t AdditiveFlag = 256;

    SpriteBatch() = default;

    bool AddSprite(const SpriteComponent& sprite);
    // Whether the sprite draws through the built-in program and quad with its own texture
    // and blend state, as the batched vertices assume.
    static bool IsBatchable(const SpriteComponent& sprite);
    // The sprite's four corners as its vertex shader would place and texture them; false
    // when a corner lies off the plane z = 0.
    static bool TransformCorners(const SpriteComponent& sprite, Vertex* corners);
    // The texture the sprite's corners sample: its image's shared page, the corners' texture
    // coordinates moved into it, or its own texture when the corners leave the image.
    static GLuint PageOf(const Texture& texture, Vertex* corners);
    // The unit of the texture in this run, bound to a free one if need be; -1 when full.
    int UnitOf(GLuint texture);
    // Whether the blend state draws through the shared alpha-or-additive blend, and whether
    // it is the additive one.
    static bool IsSharedBlend(const BlendState& blend, bool& additive);
    // The GL vertex array and buffers of one run, and how many bytes the buffers hold.
    struct RunBuffers
    {
        GLuint mVertexArray = 0;
        GLuint mVertexBuffer = 0;
        GLuint mIndexBuffer = 0;
        size_t mVertexBytes = 0;
        size_t mIndexBytes = 0;
    };
    // Past this many runs in a frame (or without frames) the sets are used again from the first.
    static constexpr size_t MaxRunBuffers = 1024;

    void DrawRun();
    // The next run's buffer set, made on first use, filled with the run.
    RunBuffers& FillNextBuffers();
    static RunBuffers CreateBuffers();
    void ReleaseBuffers();

    // The sprite the run started with, drawn on its own when nothing joins it.
    IDrawable* mFirstSprite = nullptr;
    IDrawable* mAdding = nullptr;     // the drawable TryAdd is taking in
    bool mSharedBlend = true;         // the run blends through the shared blend
    BlendState mBlend;                // the run's blend state when it is not shared
    std::array<GLuint, PageUnits> mUnits{};
    int mUnitsUsed = 0;
    glm::mat4 mViewProjection{1.0f};
    // The run's vertices and indices: the first mVertexCount and mIndexCount of these stores.
    std::vector<BatchVertex> mVertices;
    std::vector<GLuint> mIndices;
    size_t mVertexCount = 0;
    size_t mIndexCount = 0;
    std::vector<RunBuffers> mBuffers;
    size_t mNextBuffers = 0;
};
