#pragma once
// Blend factors and equation a drawable applies before it draws. The defaults are plain
// alpha blending, which is what the renderer's own passes (composites, debug lines) use,
// so that whatever the last drawable left never decides how they blend.
//
// The factors name how the colour blends; the alpha channel is given its own factors, so
// that an off-screen target ends up with the coverage of what was drawn into it: alpha
// blending lays coverage over coverage (a + d(1 - a)), additive light covers nothing and
// keeps the alpha there. With the colour's factors the alpha would blend as a·a + d(1 - a),
// and a composited range would come out darker wherever something see-through lies over
// an opaque background, unlike the same layers drawn straight to the screen. The screen's
// own alpha is never shown, so only targets see the difference.
#include <GL/glew.h>

struct BlendState
{
    GLenum mSource = GL_SRC_ALPHA;
    GLenum mDestination = GL_ONE_MINUS_SRC_ALPHA;
    GLenum mEquation = GL_FUNC_ADD;

    void Apply() const
    {
        SetFactors(mSource, mDestination);
        glBlendEquation(mEquation);
    }

    // Sets the colour's factors and the alpha factors that go with them (see above); any
    // other pair blends the alpha as the colour.
    static void SetFactors(GLenum source, GLenum destination)
    {
        if (source == GL_SRC_ALPHA && destination == GL_ONE_MINUS_SRC_ALPHA)
            glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        else if (destination == GL_ONE && (source == GL_SRC_ALPHA || source == GL_ONE))
            glBlendFuncSeparate(source, destination, GL_ZERO, GL_ONE);
        else
            glBlendFunc(source, destination);
    }
};
