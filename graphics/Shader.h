#pragma once
// A GL program linked from one vertex and one fragment shader file. A file that is missing
// or does not compile still leaves a (broken) program behind, so every user can go on
// drawing with it; the compile and link logs are printed instead.
#include "graphics/Color.h"

#include <GL/glew.h>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <string>

class Shader
{
public:
    Shader(const std::string& vertexPath, const std::string& fragmentPath);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // Makes the program current.
    void Use() const;

    // Makes no program current and deletes the GL program; safe to call twice.
    void Release();

    GLuint GetProgram() const { return mProgram; }

    // Uniform setters for the current program (names missing from the program are ignored).
    void SetInt(const char* name, int value) const;
    void SetFloat(const char* name, float value) const;
    void SetVec2(const char* name, const glm::vec2& value) const;
    void SetColor(const char* name, const Color& value) const;
    void SetMat4(const char* name, const glm::mat4& value) const;

private:
    GLuint mProgram = 0;
};
