#pragma once
// Blend factors and equation a drawable applies before it draws. The defaults are plain
// alpha blending, which is what the renderer's own passes (composites, debug lines) use,
// so that whatever the last drawable left never decides how they blend.
#include <GL/glew.h>

struct BlendState
{
    GLenum mSource = GL_SRC_ALPHA;
    GLenum mDestination = GL_ONE_MINUS_SRC_ALPHA;
    GLenum mEquation = GL_FUNC_ADD;

    void Apply() const
    {
        glBlendFunc(mSource, mDestination);
        glBlendEquation(mEquation);
    }
};
