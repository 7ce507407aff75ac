/*
 * Checks the debug outlines that colliders write as line vertices into the shared batch in
 * GraphicSys::mLineRender. SetUp makes a new batch for each test once a GL context exists, and
 * TearDown frees it again. The tests draw through DebugDraw or Update, then read mCount and the
 * mesh's vertices back from memory instead of looking at a rendered image.
 */
#include "PhysicsFixture.h"

#include "data/Settings.h"
#include "graphics/GraphicSys.h"
#include "graphics/LineRender.h"
#include "graphics/Model.h"
#include "graphics/Shader.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"
#include "physics/OBBCollider.h"
#include "support/GLTestContext.h"

#include <numbers>

// The debug outlines go to the line batch; the batch itself needs a GL program.
class DebugDrawTest : public PhysicsTest
{
protected:
    void SetUp() override
    {
        PhysicsTest::SetUp();
        // The skip returns from SetUp before a batch is made, and the test body does not run, but
        // TearDown still does.
        if (!GLTestContext::Acquire())
            GTEST_SKIP() << "no display for a GL context";
        GraphicSys::mLineRender =
            new LineRender(new Model(Model::Lines), new Shader(std::string(DORVEL_SOURCE_DIR) + "/Assets/Shaders/VertexTransform.vert",
                                                               std::string(DORVEL_SOURCE_DIR) + "/Assets/Shaders/LineMap.frag"));
    }
    void TearDown() override
    {
        delete GraphicSys::mLineRender;
        GraphicSys::mLineRender = nullptr;
        // Settings is shared by the whole process, so a test that turned Debug on must not leave
        // it on for the next one.
        Settings::Instance()->Debug = false;
        PhysicsTest::TearDown();
    }

    static glm::vec2 Point(int vertex) { return GraphicSys::mLineRender->mMesh->mVertices[vertex].mPosition; }
};

TEST_F(DebugDrawTest, BoxEdgesRunAroundFromTopLeft)
{
    GameObject* object = MakeObject("box", 1, 2);
    auto* box = AddCollider<BoxCollider>(object);
    box->mSizeMultiplier = {2, 2};
    box->DebugDraw();
    LineRender* lines = GraphicSys::mLineRender;
    ASSERT_EQ(lines->mCount, 8);
    // The box at (1, 2) with size 2 by 2 spans x 0 to 2 and y 1 to 3. Four edges of two vertices
    // each give 8, so a corner appears as the end of one edge and the start of the next.
    const glm::vec2 expected[8] = {{0, 3}, {0, 1}, {0, 1}, {2, 1}, {2, 1}, {2, 3}, {2, 3}, {0, 3}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Point(i), expected[i]) << i;
    EXPECT_EQ(lines->mMesh->mVertices[0].mColor, Color(1, 0, 0, 1));
}

TEST_F(DebugDrawTest, TurnedBoxAndCircleOutlines)
{
    GameObject* turned = MakeObject("turned", 0, 0);
    auto* obb = AddCollider<OBBCollider>(turned);
    obb->mSizeMultiplier = {2, 2};
    obb->mOrientation = std::numbers::pi_v<float> / 2;
    obb->DebugDraw();
    EXPECT_NEAR(Point(0).x, -1.0f, 1e-5f);   // top-left (-1, 1) turned a quarter: (-1, -1)
    EXPECT_NEAR(Point(0).y, -1.0f, 1e-5f);

    GameObject* round = MakeObject("round", 0, 0);
    AddCollider<CircleCollider>(round);
    // The turned box's vertices are still counted in the batch. Starting again at 0 makes the
    // count below the circle's own: 30 vertices, or 15 segments.
    GraphicSys::mLineRender->mCount = 0;
    round->GetComponent<CircleCollider>()->DebugDraw();
    EXPECT_EQ(GraphicSys::mLineRender->mCount, 30);
}

TEST_F(DebugDrawTest, UpdateDrawsOnlyWithTheDebugSetting)
{
    GameObject* object = MakeObject("box", 0, 0);
    auto* box = AddCollider<BoxCollider>(object);
    box->Update();
    EXPECT_EQ(GraphicSys::mLineRender->mCount, 0);
    Settings::Instance()->Debug = true;
    box->Update();
    EXPECT_EQ(GraphicSys::mLineRender->mCount, 8);
}
