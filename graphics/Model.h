#pragma once
// A GL mesh of Vertex records with 16-bit indices, drawn as triangles or lines, or used
// as the dynamic six-vertex buffer that text is drawn through. The creator generates the
// GL objects (CreateGLObjects) before it uploads; the owner releases the model.
#include "graphics/Vertex.h"

#include <GL/glew.h>
#include <vector>

class Model
{
public:
    enum Mode
    {
        Triangles = 0,
        Lines = 1,
        FontQuad = 2,
    };

    explicit Model(int mode = Triangles) : mMode(mode) {}
    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // Generates the vertex array and the vertex and index buffers.
    void CreateGLObjects();

    // Uploads mVertices (static), the attribute layout and the indices 0 .. n-1; in the
    // font mode a dynamic buffer of six vertices of four floats and no indices.
    void Upload();

    // As Upload, but with the two-triangle quad indices 0, 1, 2, 0, 2, 3.
    void UploadQuad();

    // Rewrites the first count vertices of the vertex buffer from mVertices.
    void UpdateVertices(size_t count);

    // Draws count indices from the start. An empty model logs one line and draws nothing.
    void Draw(GLsizei count);

    // Binds the vertex array and both buffers.
    void Bind() const;

    // Empties mVertices and deletes the GL objects; safe to call twice.
    void Release();

    int mMode = Triangles;
    std::vector<Vertex> mVertices;
    GLuint mVertexArray = 0;
    GLuint mVertexBuffer = 0;
    GLuint mIndexBuffer = 0;

private:
    bool mEmptyReported = false;   // the empty-mesh line is printed once per model

    void UploadWithIndices(const std::vector<GLushort>& indices);
};
