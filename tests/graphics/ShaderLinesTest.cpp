// Shaders, meshes and the debug line batch.
#include "RenderFixture.h"

#include "core/EngineGlobals.h"
#include "graphics/LineRender.h"
#include "graphics/Model.h"
#include "graphics/Shader.h"
#include "support/TempFolder.h"

#include <fstream>

namespace
{
    const char* const LineVertex = "Assets/Shaders/VertexTransform.vert";
    const char* const LineFragment = "Assets/Shaders/LineMap.frag";

    // Needs a current GL context. The mesh's GL objects are created before Upload, which fills
    // them. The caller deletes the returned LineRender.
    LineRender* MakeLineRender()
    {
        Model* mesh = new Model(Model::Lines);
        LineRender* lines = new LineRender(mesh, new Shader(LineVertex, LineFragment));
        mesh->CreateGLObjects();
        mesh->Upload();
        return lines;
    }
}

using ShaderLinesTest = RenderFixture;

TEST_F(ShaderLinesTest, CircleIsThirtyVerticesClosingOnThePositiveXSide)
{
    LineRender* lines = MakeLineRender();
    // At two vertices per segment, 30 vertices are 15 segments. The first lies at centre x plus
    // radius, 2.0 + 0.5 = 2.5, and the last must come back to it, or the circle would show a gap.
    lines->AddCircle({2.0f, 3.0f}, 0.5f, Color(1, 0, 0, 1));
    ASSERT_EQ(lines->mCount, 30);
    // A reference to the vector itself, so it stays valid when AddRect below appends to the mesh.
    const auto& vertices = lines->mMesh->mVertices;
    EXPECT_NEAR(vertices[0].mPosition.x, 2.5f, 1e-5f);
    EXPECT_NEAR(vertices[0].mPosition.y, 3.0f, 1e-5f);
    EXPECT_NEAR(vertices[29].mPosition.x, 2.5f, 1e-5f);
    EXPECT_NEAR(vertices[29].mPosition.y, 3.0f, 1e-5f);
    // Counter-clockwise: the second point lies above the x axis.
    EXPECT_GT(vertices[1].mPosition.y, 3.0f);
    // Four sides of two vertices each bring the count from 30 to 38. The last vertex, index 37,
    // closes the outline at the first corner.
    lines->AddRect({0, 0}, {1, 0}, {1, 1}, {0, 1}, Color(0, 1, 0, 1));
    EXPECT_EQ(lines->mCount, 38);
    EXPECT_EQ(vertices[37].mPosition, glm::vec2(0, 0));
    delete lines;
}

TEST_F(ShaderLinesTest, SegmentsBeyondTheCapacityAreDropped)
{
    LineRender* lines = MakeLineRender();
    // Capacity counts vertices and a line takes two, so half of these calls fill the batch. The
    // other half must neither raise mCount nor grow the mesh.
    for (int i = 0; i < LineRender::Capacity; ++i)
        lines->AddLine({0, 0}, {1, 1}, Color());
    EXPECT_EQ(lines->mCount, LineRender::Capacity);
    EXPECT_EQ(lines->mMesh->mVertices.size(), size_t(LineRender::Capacity));
    delete lines;
}

TEST_F(ShaderLinesTest, LinesAreDrawnInTheirColourAndAnEmptyFrameDrawsNothing)
{
    LogCapture log;
    LineRender* lines = MakeLineRender();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The program has to be in use before the matrix is set, as glUniform calls act on the current
    // program. An identity projection makes line positions clip-space coordinates.
    lines->mProgram->Use();
    lines->mProgram->SetMat4("proj", glm::mat4(1.0f));
    // Nothing was added yet, so the pixel in the middle must keep the clear colour.
    lines->Draw();
    EXPECT_TRUE(NearColor(WindowPixel(Width / 2, Height / 2), 0, 0, 0));

    // A horizontal line through the middle of the window in clip space.
    lines->AddLine({-1.0f, 0.0f}, {1.0f, 0.0f}, Color(0, 1, 0, 1));
    lines->Draw();
    // Reads a column one pixel wide at the middle of the window, four bytes per pixel, so byte y *
    // 4 + 1 is the green channel of row y.
    const std::vector<uint8_t> column = GLTestContext::ReadPixels(0, Width / 2, 0, 1, Height);
    int green = 0;
    for (int y = 0; y < Height; ++y)
        green += column[size_t(y) * 4 + 1] > 200 ? 1 : 0;
    // Clip-space y = 0 can fall on the border between two pixel rows, so one or two lit rows are
    // accepted.
    EXPECT_GE(green, 1);
    EXPECT_LE(green, 2);
    EXPECT_TRUE(log.mLines.empty());
    delete lines;
}

TEST_F(ShaderLinesTest, UploadWritesIndicesInVertexOrder)
{
    Model model(Model::Triangles);
    model.mVertices.resize(3);
    model.CreateGLObjects();
    model.Upload();
    // The filler 9 is no valid index for three vertices, so a read that returns nothing can't pass
    // for a correct result.
    GLushort indices[3] = {9, 9, 9};
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, model.mIndexBuffer);
    glGetBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, sizeof(indices), indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    EXPECT_EQ(indices[0], 0);
    EXPECT_EQ(indices[1], 1);
    EXPECT_EQ(indices[2], 2);
}

TEST_F(ShaderLinesTest, AnEmptyMeshIsSkippedWithOneLineAndTheGameGoesOn)
{
    LogCapture log;
    // Set beforehand so that the check below would notice if Draw stopped the game.
    Running = true;
    Model model(Model::Triangles);
    model.CreateGLObjects();
    model.Draw(6);
    // The second call meets the same empty mesh and must not repeat the message, or a broken mesh
    // would fill the log frame after frame.
    model.Draw(6);
    EXPECT_TRUE(Running);
    EXPECT_EQ(log.Count("ERROR: in file Model in function Draw(): mVertices.size() == 0"), 1);
}

TEST_F(ShaderLinesTest, MissingFragmentFileReportsCompileThenLink)
{
    LogCapture log;
    Shader shader(LineVertex, "Assets/Shaders/NoSuchShader.frag");
    ASSERT_EQ(log.mLines.size(), 2u);
    // rfind with position 0 tests for a prefix. The driver's own text follows it and differs
    // between machines, so it is not compared.
    EXPECT_EQ(log.mLines[0].rfind("ERROR::FRAGMENT SHADER ERROR of type: frag \n", 0), 0u);
    EXPECT_EQ(log.mLines[1].rfind("ERROR::PROGRAM_LINKING_ERROR of type: frag \n", 0), 0u);
    EXPECT_NE(log.mLines[1].find(" -- --------------------------------------------------- -- "), std::string::npos);
    // The program object keeps its name even when linking failed, so callers still get a nonzero
    // handle.
    EXPECT_NE(shader.GetProgram(), 0u);
}

TEST_F(ShaderLinesTest, EveryShippedShaderCompilesAndLinks)
{
    LogCapture log;
    const char* const transformed = "Assets/Shaders/VertexTransform.vert";
    const char* const layer = "Assets/Shaders/RenderLayer/RenderLayer.vert";
    const std::vector<std::pair<std::string, std::string>> programs = {
        {transformed, "Assets/Shaders/LineMap.frag"},
        {transformed, "Assets/Shaders/Multiply.frag"},
        {transformed, "Assets/Shaders/Additive.frag"},
        {transformed, "Assets/Shaders/AddAlpha.frag"},
        {transformed, "Assets/Shaders/Explosion.frag"},
        {"Assets/Shaders/Font/FontVertex.vert", "Assets/Shaders/Font/FontFrag.frag"},
        {layer, "Assets/Shaders/Blur/Blur.frag"},
        {layer, "Assets/Shaders/RenderLayer/RenderLayer.frag"},
        {layer, "Assets/Shaders/RenderLayer/FadeIn.frag"},
        {layer, "Assets/Shaders/RenderLayer/FadeOut.frag"},
    };
    for (const auto& [vertex, fragment] : programs)
    {
        Shader shader(vertex, fragment);
        GLint linked = GL_FALSE;
        // Asks GL itself for the link status, so the result does not rest on the logging alone.
        glGetProgramiv(shader.GetProgram(), GL_LINK_STATUS, &linked);
        EXPECT_EQ(linked, GL_TRUE) << fragment;
    }
    // The streamed message is evaluated just when the check fails, and then the list has a first
    // line, so front() is valid.
    EXPECT_TRUE(log.mLines.empty()) << log.mLines.front();
}
