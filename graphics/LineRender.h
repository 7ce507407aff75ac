#pragma once
// The debug line batch: colliders, the editor and debug scripts add coloured segments
// during a frame; the render system draws them over every camera's layers and then empties
// the batch. It owns its line program and mesh; it never enters a render layer.
#include "graphics/IDrawable.h"

#include <glm/vec2.hpp>

class LineRender : public IDrawable
{
public:
    static constexpr int Capacity = 10000;   // vertices, for all cameras of one frame

    // Fills the mesh with Capacity white vertices at (0, 0); takes ownership of both.
    LineRender(Model* mesh, Shader* program);
    ~LineRender() override;

    // Draws the segments added this frame ("mtxModel" = identity).
    void Draw() override;
    float GetZ() const override { return 0.0f; }
    void SetZ(float) override {}
    std::string& GetRenderLayer() override { return mNoLayer; }
    void SetRenderLayer(const std::string&) override {}

    // Appends the segment a-b. Segments past the capacity are dropped.
    void AddLine(const glm::vec2& a, const glm::vec2& b, const Color& color);
    // Appends the closed quadrilateral p1-p2-p3-p4 as four segments.
    void AddRect(const glm::vec2& p1, const glm::vec2& p2, const glm::vec2& p3, const glm::vec2& p4, const Color& color);
    // Appends a circle of 15 segments, counter-clockwise from the positive x side.
    void AddCircle(const glm::vec2& centre, float radius, const Color& color);

    int mCount = 0;   // vertices used this frame

private:
    std::string mNoLayer;
};
