#pragma once
// Draws runs of plain sprites with one GL draw each. The software renderer pays several
// microseconds for every draw call and more for the uniforms that change between draws, so
// a layer of thousands of sprites costs far more in calls than in pixels. Consecutive
// sprites of one layer that share the built-in sprite program, the unit quad, the texture
// and the blend state are therefore drawn together: their corners go through the model and
// UV matrices here, on the CPU, as the vertex shader would move them, and their tint goes
// into the vertex colour. The same program then draws the run with identity model and UV
// matrices and a white "modColor", which the shader multiplies in exactly as before.
//
// Anything else (another program, another kind of drawable, a sprite off the plane z = 0)
// ends the run and draws as it always did, so the layer's depth order is kept. A run of a
// single sprite also draws as before: batching it would gain nothing.
//
// The run's mesh keeps its GL buffers for one layer pass only (from the first run to End):
// the game and the tests make new GL contexts over a process's life, and objects kept
// longer would outlive the context that made them.
#include "graphics/Model.h"
#include "graphics/Vertex.h"

#include <GL/glew.h>
#include <glm/mat4x4.hpp>

class IDrawable;
class SpriteComponent;

class SpriteBatch
{
public:
    // Off, every sprite draws on its own (the tests compare both pictures).
    static bool Enabled;
    // Runs drawn with one call each since start, so the tests can tell batching happened.
    static int RunsDrawn;

    // The one batch of the render system.
    static SpriteBatch& Instance();

    // What a layer does for a drawable that is not batched: makes its program current with
    // "proj" set, then lets it draw itself.
    static void DrawUnbatched(IDrawable& drawable, const glm::mat4& viewProjection);

    // Takes the drawable into the run and returns true when it can be batched (or draws
    // nothing at all); a sprite of another texture or blend state first draws the run so
    // far. False leaves the drawable to DrawUnbatched, after the caller has called Flush.
    bool TryAdd(IDrawable& drawable, const glm::mat4& viewProjection);

    // Draws the run collected so far, if any.
    void Flush();

    // Draws what is left and deletes the pass's GL buffers (at the end of a layer's draw).
    void End();

private:
    // 16-bit indices reach 65,536 vertices: a longer run is drawn in parts.
    static constexpr size_t MaxSprites = 10000;
    static constexpr size_t CornersPerSprite = 4;
    static constexpr size_t VerticesPerSprite = 6;

    struct RunState
    {
        GLuint mTexture = 0;
        GLenum mSource = 0;
        GLenum mDestination = 0;
        GLenum mEquation = 0;

        bool operator==(const RunState& other) const = default;
    };

    SpriteBatch() = default;

    // Whether the sprite draws through the built-in program and quad with its own texture
    // and blend state, as the batched vertices assume.
    static bool IsBatchable(const SpriteComponent& sprite);
    static RunState StateOf(const SpriteComponent& sprite);
    // The sprite's four corners as its vertex shader would place and texture them, with the
    // tint as vertex colour; false when a corner lies off the plane z = 0, where the sprite's
    // own draw may be clipped by depth and the flat batch would not be.
    static bool TransformCorners(const SpriteComponent& sprite, Vertex* corners);
    void DrawRun();
    void SetIdentityUniforms() const;
    void ApplyRunState() const;

    IDrawable* mFirst = nullptr;
    RunState mRunState;
    glm::mat4 mViewProjection{1.0f};
    // The run collected so far, as the mesh it is uploaded to and drawn from.
    Model mRun{Model::Triangles};
};
