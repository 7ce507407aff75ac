#pragma once
// The uniform locations a textured drawable sets for every draw ("mtxModel", "modColor",
// "mtxUV"), looked up once per program: thousands of sprites share a handful of programs,
// and asking the GL for each location on every draw is a cost paid for nothing.
// Locations are kept per program object and GL name, so a program made later under a
// recycled GL name is looked up afresh.
#include <GL/glew.h>

class Shader;
struct Color;

struct DrawUniforms
{
    GLint mModel = -1;
    GLint mColor = -1;
    GLint mUV = -1;

    // Sets "modColor" unless it holds that colour already. A fragment uniform that changes
    // between draws is what the software renderer pays most for, and most sprites share
    // their tint (white); the value is read back from the program, so whoever set it last,
    // the draw shows the right colour.
    void SetColor(const Shader& program, const Color& color) const;

    // The locations in the program, found on its first use.
    static const DrawUniforms& Of(const Shader& program);
};
