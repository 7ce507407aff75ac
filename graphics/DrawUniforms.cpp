/*
 * Looks up a program's three uniform locations on first use and writes the tint only when it
 * differs from the one the program holds.
 */
#include "graphics/DrawUniforms.h"

#include "graphics/Color.h"
#include "graphics/Shader.h"

#include <map>
#include <utility>

const DrawUniforms& DrawUniforms::Of(const Shader& program)
{
    // References handed out stay valid, because map nodes do not move when others are added and no
    // entry is removed.
    static std::map<std::pair<const Shader*, GLuint>, DrawUniforms> known;
    const GLuint name = program.GetProgram();
    const auto key = std::make_pair(&program, name);
    auto found = known.find(key);
    if (found == known.end())
    {
        DrawUniforms uniforms;
        uniforms.mModel = glGetUniformLocation(name, "mtxModel");
        uniforms.mColor = glGetUniformLocation(name, "modColor");
        uniforms.mUV = glGetUniformLocation(name, "mtxUV");
        found = known.emplace(key, uniforms).first;
    }
    return found->second;
}

void DrawUniforms::SetColor(const Shader& program, const Color& color) const
{
    if (mColor < 0)
        return;
    GLfloat current[4] = {};
    glGetUniformfv(program.GetProgram(), mColor, current);
    // The value is read from the named program but glUniform4f writes to the one in use, so the
    // program must be bound first.
    if (current[0] != color.r || current[1] != color.g || current[2] != color.b || current[3] != color.a)
        glUniform4f(mColor, color.r, color.g, color.b, color.a);
}
