#pragma once
// The mesh vertex shared by every model and by the skeleton drawable: 32 bytes, laid out
// as the vertex attributes 0 (position), 1 (texture coordinates) and 2 (colour).
#include "graphics/Color.h"

#include <glm/vec2.hpp>

struct Vertex
{
    glm::vec2 mPosition{0.0f, 0.0f};
    glm::vec2 mUV{0.0f, 0.0f};
    Color mColor;
};

static_assert(sizeof(Vertex) == 32, "the vertex layout is uploaded as raw bytes");
