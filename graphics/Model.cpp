/*
 * Keeps a mesh's vertices in memory and in GL buffers, and draws them through 16-bit indices.
 * CreateGLObjects comes first, then an upload, which sizes the buffers and records the attribute
 * layout; after that UpdateVertices can rewrite the front of the vertex buffer. In FontQuad mode
 * there is no index buffer and the vertex buffer starts without data.
 */
#include "graphics/Model.h"

#include "core/Log.h"

#include <cstddef>
#include <numeric>

namespace
{
    constexpr GLsizeiptr FontQuadBytes = 6 * 4 * sizeof(float);

    void SetVertexLayout()
    {
        const GLsizei stride = sizeof(Vertex);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, mPosition)));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, mUV)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, mColor)));
        glEnableVertexAttribArray(2);
    }
}

Model::~Model()
{
    Release();
}

void Model::CreateGLObjects()
{
    if (mVertexArray == 0)
        glGenVertexArrays(1, &mVertexArray);
    if (mVertexBuffer == 0)
        glGenBuffers(1, &mVertexBuffer);
    if (mIndexBuffer == 0 && mMode != FontQuad)
        glGenBuffers(1, &mIndexBuffer);
}

void Model::Bind() const
{
    glBindVertexArray(mVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    if (mIndexBuffer != 0)
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
}

void Model::Upload()
{
    std::vector<GLushort> indices(mMode == FontQuad ? 0 : mVertices.size());
    // Each vertex is its own index, so a vertex count serves as Draw's index count; 16 bits reach
    // at most 65536 vertices.
    std::iota(indices.begin(), indices.end(), GLushort(0));
    UploadWithIndices(indices);
}

void Model::UploadQuad()
{
    // Triangles 0-1-2 and 0-2-3 share the diagonal 0-2, so the four corners must be stored in
    // order around the edge.
    UploadWithIndices({0, 1, 2, 0, 2, 3});
}

void Model::UploadWithIndices(const std::vector<GLushort>& indices)
{
    if (mVertexArray != 0)
        Bind();
    if (mMode == FontQuad)
    {
        glBufferData(GL_ARRAY_BUFFER, FontQuadBytes, nullptr, GL_DYNAMIC_DRAW);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
        glEnableVertexAttribArray(0);
    }
    else
    {
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mVertices.size() * sizeof(Vertex)), mVertices.data(), GL_STATIC_DRAW);
        SetVertexLayout();
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                     GL_STATIC_DRAW);
    }
    // The vertex array goes first: it remembers the index buffer binding, and unbinding that
    // buffer while the array was bound would detach it.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void Model::UpdateVertices(size_t count)
{
    count = std::min(count, mVertices.size());
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    // Rewrites in place and cannot grow the buffer, so an upload of at least this many vertices
    // must come before.
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(count * sizeof(Vertex)), mVertices.data());
}

void Model::Draw(GLsizei count)
{
    // An empty mesh is a content problem, not a reason to stop the game: report and skip.
    if (mVertices.empty())
    {
        if (!mEmptyReported)
            Log::Line("ERROR: in file Model in function Draw(): mVertices.size() == 0 ");
        mEmptyReported = true;
        return;
    }
    Bind();
    glDrawElements(mMode == Lines ? GL_LINES : GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
}

void Model::Release()
{
    mVertices.clear();
    if (mIndexBuffer != 0)
        glDeleteBuffers(1, &mIndexBuffer);
    if (mVertexBuffer != 0)
        glDeleteBuffers(1, &mVertexBuffer);
    if (mVertexArray != 0)
        glDeleteVertexArrays(1, &mVertexArray);
    // Zeroed names make a second Release, such as the destructor's, delete nothing.
    mIndexBuffer = mVertexBuffer = mVertexArray = 0;
}
