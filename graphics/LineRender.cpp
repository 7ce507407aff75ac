/*
 * Collects coloured segments in a fixed vertex array and draws them with one call. The shape
 * functions go through AddLine, which writes two vertices at mCount and advances it. Draw uploads
 * the filled part and leaves mCount alone, so the same batch can be drawn for several cameras.
 */
#include "graphics/LineRender.h"

#include "graphics/Model.h"
#include "graphics/Shader.h"

#include <cmath>
#include <glm/mat4x4.hpp>

namespace
{
    constexpr int CircleSegments = 15;
    // Tied to CircleSegments: the last segment ends at 15 * 0.41887903, about 6.28319, a full
    // turn, which closes the circle.
    constexpr float CircleStep = 0.41887903f;   // 2 pi / 15
}

LineRender::LineRender(Model* mesh, Shader* program)
{
    mMesh = mesh;
    mProgram = program;
    mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    mVisible = true;
    // The array keeps this size, since its length is the limit AddLine checks: 10000 vertices hold
    // 5000 segments.
    mMesh->mVertices.assign(Capacity, Vertex{});
}

LineRender::~LineRender()
{
    delete mMesh;
    delete mProgram;
}

void LineRender::Draw()
{
    mProgram->SetMat4("mtxModel", glm::mat4(1.0f));
    mMesh->Bind();
    mMesh->UpdateVertices(size_t(mCount));
    mMesh->Draw(mCount);
}

void LineRender::AddLine(const glm::vec2& a, const glm::vec2& b, const Color& color)
{
    // The batch has a fixed size: segments beyond it are dropped for this frame.
    if (mCount + 2 > int(mMesh->mVertices.size()))
        return;
    Vertex& first = mMesh->mVertices[size_t(mCount)];
    Vertex& second = mMesh->mVertices[size_t(mCount) + 1];
    first.mPosition = a;
    first.mColor = color;
    second.mPosition = b;
    second.mColor = color;
    mCount += 2;
}

void LineRender::AddRect(const glm::vec2& p1, const glm::vec2& p2, const glm::vec2& p3, const glm::vec2& p4,
                         const Color& color)
{
    AddLine(p1, p2, color);
    AddLine(p2, p3, color);
    AddLine(p3, p4, color);
    AddLine(p4, p1, color);
}

void LineRender::AddCircle(const glm::vec2& centre, float radius, const Color& color)
{
    for (int i = 1; i <= CircleSegments; ++i)
    {
        const float from = float(i - 1) * CircleStep;
        const float to = float(i) * CircleStep;
        AddLine(centre + radius * glm::vec2(std::cos(from), std::sin(from)),
                centre + radius * glm::vec2(std::cos(to), std::sin(to)), color);
    }
}
