/*
 * Compiles two shader files, links them into one GL program and sets its uniforms by name.
 * Failures go to the log and construction carries on, so callers get an object either way. The
 * setters look a name up in this object's program but write to the current one, so Use has to come
 * first.
 */
#include "graphics/Shader.h"

#include "core/Log.h"
#include "data/FileSystem.h"

#include <glm/gtc/type_ptr.hpp>

namespace
{
    const char* const Separator = " -- --------------------------------------------------- -- ";
    constexpr GLsizei InfoLogSize = 1024;

    // One line: the heading, the GL's info log and the separator.
    void LogFailure(const char* heading, const char* infoLog)
    {
        Log::Line(std::string(heading) + "\n" + infoLog + "\n" + Separator);
    }

    // Compiles one stage; a file that cannot be read compiles as empty text (and fails).
    GLuint CompileStage(GLenum stage, const std::string& path, const char* heading)
    {
        GLuint shader = glCreateShader(stage);
        std::string source = FileSystem::ReadText(path).value_or("");
        const char* text = source.c_str();
        // The null length array tells the GL that the text ends at its zero byte, which c_str
        // supplies.
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        GLint ok = GL_FALSE;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (ok != GL_TRUE)
        {
            char log[InfoLogSize] = {};
            glGetShaderInfoLog(shader, InfoLogSize, nullptr, log);
            LogFailure(heading, log);
        }
        return shader;
    }
}

Shader::Shader(const std::string& vertexPath, const std::string& fragmentPath)
{
    mProgram = glCreateProgram();
    GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertexPath, "ERROR::VERTEX SHADER ERROR of type: vert ");
    glAttachShader(mProgram, vertex);
    GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentPath, "ERROR::FRAGMENT SHADER ERROR of type: frag ");
    glAttachShader(mProgram, fragment);
    glLinkProgram(mProgram);
    GLint linked = GL_FALSE;
    glGetProgramiv(mProgram, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
    {
        char log[InfoLogSize] = {};
        glGetProgramInfoLog(mProgram, InfoLogSize, nullptr, log);
        LogFailure("ERROR::PROGRAM_LINKING_ERROR of type: frag ", log);
    }
    // Both stages are still attached, so the GL just marks them and frees them together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
}

Shader::~Shader()
{
    Release();
}

void Shader::Use() const
{
    glUseProgram(mProgram);
}

void Shader::Release()
{
    // After a first Release the id is 0, so the destructor's own call ends here.
    if (mProgram == 0)
        return;
    // Deleting a program that is in use is put off until it no longer is. This unbinds whichever
    // program is current, even another Shader's, so call Use again before drawing.
    glUseProgram(0);
    glDeleteProgram(mProgram);
    mProgram = 0;
}

void Shader::SetInt(const char* name, int value) const
{
    glUniform1i(glGetUniformLocation(mProgram, name), value);
}

void Shader::SetFloat(const char* name, float value) const
{
    glUniform1f(glGetUniformLocation(mProgram, name), value);
}

void Shader::SetVec2(const char* name, const glm::vec2& value) const
{
    glUniform2f(glGetUniformLocation(mProgram, name), value.x, value.y);
}

void Shader::SetColor(const char* name, const Color& value) const
{
    glUniform4f(glGetUniformLocation(mProgram, name), value.r, value.g, value.b, value.a);
}

void Shader::SetMat4(const char* name, const glm::mat4& value) const
{
    // No transpose is asked for, because glm stores matrices column by column, as the GL expects
    // them.
    glUniformMatrix4fv(glGetUniformLocation(mProgram, name), 1, GL_FALSE, glm::value_ptr(value));
}
