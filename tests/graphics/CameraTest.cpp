// The camera's view maths (without GL) and its list of cameras.
#include "core/EngineGlobals.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "graphics/Camera.h"
#include "platform/WindowManager.h"

#include "support/PanelFrames.h"
#include "RenderFixture.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace
{
// No division by w is needed: the view is orthographic, so w stays 1.
glm::vec2 ToNdc(const glm::mat4& viewProjection, float x, float y)
{
    const glm::vec4 p = viewProjection * glm::vec4(x, y, 0.0f, 1.0f);
    return glm::vec2(p.x, p.y);
}

// The world transform is worked out before the camera is added, because the camera's view comes
// from it. The object has no parent, so the caller must see to its deletion.
GameObject* MakeCameraObject(const std::string& name, const glm::vec3& position, const glm::vec3& scale)
{
    GameObject* object = Manager::CreateObject(name, nullptr);
    Transform2D* transform = object->GetOrAddComponent<Transform2D>();
    transform->mLocalTransform.mPosition = position;
    transform->mLocalTransform.mScale = scale;
    transform->UpdateWorldTransform();
    object->GetOrAddComponent<Camera>();
    return object;
}
}

// The half height is scale y, 1, and the half width is scale x times the aspect, 2 * 1600 / 800 =
// 4. So x = 12, 2 units right of the centre, gives 0.5, and y = 6 lies on the top edge.
TEST(CameraMath, MapsTheWorldAroundThePositionScaledByAspect)
{
    const glm::mat4 vp = Camera::ViewProjection({10, 5, 0}, {2, 1}, 0.0f, 1600, 800);
    EXPECT_NEAR(ToNdc(vp, 12, 5).x, 0.5f, 1e-6f);
    EXPECT_NEAR(ToNdc(vp, 10, 6).y, 1.0f, 1e-6f);
    EXPECT_NEAR(ToNdc(vp, 10, 5).x, 0.0f, 1e-6f);
}

// A quarter turn counterclockwise points the camera's right along world up, so (0, 1) lands in the
// middle of the right edge.
TEST(CameraMath, ARotatedCameraTurnsUpIntoRight)
{
    const glm::mat4 vp = Camera::ViewProjection({0, 0, 0}, {1, 1}, glm::half_pi<float>(), 800, 800);
    const glm::vec2 ndc = ToNdc(vp, 0, 1);
    EXPECT_NEAR(ndc.x, 1.0f, 1e-6f);
    EXPECT_NEAR(ndc.y, 0.0f, 1e-6f);
}

TEST(CameraMath, ScreenToWorldRoundTrips)
{
    struct Case
    {
        glm::vec3 position;
        glm::vec2 scale;
        float orientation;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 1}, 0.0f},
        {{10, 5, 0}, {2, 1}, 0.0f},
        {{-3, 7, 0}, {4, 2}, 0.7f},
        {{100, -20, 0}, {0.5f, 0.5f}, -2.0f},
    };
    const float width = 1280, height = 720;
    for (const Case& c : cases)
    {
        const glm::mat4 vp = Camera::ViewProjection(c.position, c.scale, c.orientation, width, height);
        const glm::vec3 centre = Camera::ScreenToWorld(vp, {width / 2, height / 2}, width, height);
        EXPECT_NEAR(centre.x, c.position.x, 1e-4f);
        EXPECT_NEAR(centre.y, c.position.y, 1e-4f);
        for (const glm::vec2 pixel : {glm::vec2(0, 0), glm::vec2(1280, 720), glm::vec2(100, 600), glm::vec2(931, 17)})
        {
            const glm::vec3 world = Camera::ScreenToWorld(vp, pixel, width, height);
            const glm::vec2 ndc = ToNdc(vp, world.x, world.y);
            // Pixel y grows downward and NDC y upward, hence the 1 - y. Pixel (100, 600) has NDC
            // of about (-0.844, -0.667), which turns back into 100 and 600.
            EXPECT_NEAR((ndc.x + 1) / 2 * width, pixel.x, 1e-2f);
            EXPECT_NEAR((1 - ndc.y) / 2 * height, pixel.y, 1e-2f);
        }
    }
}

// A scale of 0 leaves no extent to divide by. The position need not be useful, but it must hold no
// infinity or NaN.
TEST(CameraMath, ACollapsedCameraGivesFinitePositions)
{
    const glm::mat4 vp = Camera::ViewProjection({3, 4, 0}, {0, 0}, 0.0f, 800, 400);
    const glm::vec3 world = Camera::ScreenToWorld(vp, {10, 10}, 800, 400);
    EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y) && std::isfinite(world.z));
}

// Owns the objects made through Add and deletes them in TearDown; a deleted camera leaves the
// static list. The stored size of 1600 by 800 gives an aspect of 2 and a centre at (800, 400).
class CameraListTest : public ::testing::Test
{
protected:
    void SetUp() override { WindowManager::Instance()->SetStoredSize(1600, 800); }
    void TearDown() override
    {
        for (GameObject* object : mObjects)
            delete object;
        Camera::ClearCameraList();
    }

    GameObject* Add(const std::string& name, const glm::vec3& position = {}, const glm::vec3& scale = {1, 1, 1})
    {
        mObjects.push_back(MakeCameraObject(name, position, scale));
        return mObjects.back();
    }

    std::vector<GameObject*> mObjects;
    LogCapture mLog;
};

TEST_F(CameraListTest, TheComponentUsesItsOwnersWorldTransformAndTheStoredWindowSize)
{
    Camera* camera = Add("Camera", {10, 5, 0}, {2, 1, 1})->GetComponent<Camera>();
    EXPECT_NEAR(ToNdc(camera->GetViewProjection(), 12, 5).x, 0.5f, 1e-6f);
    const glm::vec3 centre = camera->ScreenToWorld({800, 400});
    EXPECT_NEAR(centre.x, 10.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 5.0f, 1e-4f);
}

// The first camera keeps the name. The second component still exists on its object, but it is not
// listed and one log line reports it.
TEST_F(CameraListTest, ASecondCameraOfTheSameNameStaysOutOfTheList)
{
    Add("Camera");
    Add("Camera");
    ASSERT_EQ(Camera::GetCameraList().size(), 1u);
    EXPECT_EQ(Camera::GetCameraList()[0], mObjects[0]->GetComponent<Camera>());
    EXPECT_EQ(mLog.Count("ERROR: in file Camera in function Init: a camera already exists with this name. (Camera)"), 1);
}

TEST_F(CameraListTest, DeletingACameraKeepsTheOthersInOrder)
{
    Add("A");
    Add("B");
    Add("C");
    delete mObjects[1];
    // The pointer is dropped at once, or TearDown would delete the object twice.
    mObjects.erase(mObjects.begin() + 1);
    ASSERT_EQ(Camera::GetCameraList().size(), 2u);
    EXPECT_EQ(Camera::GetCameraList()[0]->mName, "A");
    EXPECT_EQ(Camera::GetCameraList()[1]->mName, "C");
}

// Two searches miss but one warning is left: the count is still 0 after the quiet one.
TEST_F(CameraListTest, FindByNameWarnsUnlessQuiet)
{
    Add("Main");
    EXPECT_NE(Camera::FindByName("Main", false), nullptr);
    EXPECT_EQ(Camera::FindByName("Other", true), nullptr);
    EXPECT_EQ(mLog.Count("WARNING"), 0);
    EXPECT_EQ(Camera::FindByName("Other", false), nullptr);
    EXPECT_EQ(mLog.Count("WARNING: in file Camera in function Init: No camera exists with this name. (Other)"), 1);
}

// The added transform sits at the origin, so the centre of the window maps to (0, 0).
TEST_F(CameraListTest, ACameraOnAnObjectWithoutTransformGetsOne)
{
    GameObject* object = Manager::CreateObject("Bare", nullptr);
    mObjects.push_back(object);
    Camera* camera = object->GetOrAddComponent<Camera>();
    EXPECT_NE(object->GetComponent<Transform2D>(), nullptr);
    const glm::vec3 centre = camera->ScreenToWorld({800, 400});
    EXPECT_NEAR(centre.x, 0.0f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-5f);
}

TEST_F(CameraListTest, JsonKeepsBothFlags)
{
    Camera* camera = Add("Camera")->GetComponent<Camera>();
    camera->mActive = false;
    camera->mClearBack = false;
    Json::Value map;
    camera->ToJson(map);
    Camera read;
    read.FromJson(map["Camera"]);
    EXPECT_FALSE(read.mActive);
    EXPECT_FALSE(read.mClearBack);
}

// Typing 2 sets scale x to 2 and multiplies y by the same 2 / 1, from 0.5 to 1, while z stays 1.
// The second draw after typing must not record the edit again.
TEST_F(CameraListTest, AZoomTypedInThePanelKeepsTheRatioOfTheScaleAndIsRecordedOnce)
{
    PanelFrames frames;
    static int recorded;
    recorded = 0;
    Camera::RecordEdit = [](Component&) { ++recorded; };
    Camera* camera = Add("Camera", {}, {1.0f, 0.5f, 1.0f})->GetComponent<Camera>();
    const auto panel = [camera] { camera->OnEditor(); };
    frames.Draw(panel, 0);
    frames.Draw(panel);
    EXPECT_EQ(recorded, 0);
    PanelFrames::Type("2");
    frames.Draw(panel);
    frames.Draw(panel);
    EXPECT_EQ(recorded, 1);
    EXPECT_EQ(camera->mOwnerObj->GetComponent<Transform2D>()->mLocalTransform.mScale, glm::vec3(2.0f, 1.0f, 1.0f));
    Camera::RecordEdit = nullptr;
}

// With scale x at 0 the ratio y / x has no value, so x takes the zoom and y stays 0.5.
TEST_F(CameraListTest, ZoomingACameraCollapsedInXKeepsItsHeight)
{
    Camera* camera = Add("Camera", {}, {0.0f, 0.5f, 1.0f})->GetComponent<Camera>();
    camera->SetZoom(3.0f);
    EXPECT_EQ(camera->mOwnerObj->GetComponent<Transform2D>()->mLocalTransform.mScale, glm::vec3(3.0f, 0.5f, 1.0f));
}

// The camera at (5, 6) was listed first, so an archetype made at (0, 0) appears there. This
// overrides the x of 3 in its own JSON, and the second camera at (-40, 2) doesn't count.
TEST_F(CameraListTest, AnArchetypeMadeAtTheOriginAppearsAtTheFirstCamera)
{
    World = Manager::CreateObject("World", nullptr);
    GameObject* first = World->AddChild("Camera");
    first->GetOrAddComponent<Transform2D>()->mLocalTransform.mPosition = glm::vec3(5, 6, 0);
    first->GetComponent<Transform2D>()->UpdateWorldTransform();
    first->GetOrAddComponent<Camera>();
    Add("Second", {-40, 2, 0});

    Archetype* crate = RegisterArchetype("Crate");
    crate->mJson["mName"] = "Crate";
    crate->mJson["mComponentMap"]["Transform2D"]["mLocalTransform"]["mPosition"]["x"] = 3.0;
    GameObject* root = crate->Instantiate(0.0f, 0.0f);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<Transform2D>()->mWorldTransform.mPosition, glm::vec3(5, 6, 0));
    EXPECT_TRUE(mLog.mLines.empty());
    // The first camera belongs to World and isn't in mObjects, so it is freed here, while TearDown
    // deletes the second.
    Manager::ClearWorld();
    UnloadArchetype("Crate");
}
