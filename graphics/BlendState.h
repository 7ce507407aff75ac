#pragma once
// Blend factors and equation a drawable applies before it draws.
#include <GL/glew.h>

struct BlendState
{
    GLenum mSource = GL_SRC_ALPHA;
    GLenum mDestination = GL_ONE_MINUS_SRC_ALPHA;
    GLenum mEquation = GL_FUNC_ADD;
};
