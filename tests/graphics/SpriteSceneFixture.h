#pragma once
// A scene for the drawable tests: the built-in programs and meshes, the layer "Default",
// and a camera at the origin with the window's whole viewport. The 64 x 32 window shows
// world x from -2 to 2 and y from -1 to 1, so one world unit is 16 pixels.
#include "RenderFixture.h"
#include "RenderImages.h"

#include "core/EngineGlobals.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "graphics/Camera.h"
#include "graphics/GraphicSys.h"
#include "graphics/RenderLayer.h"
#include "platform/Viewport.h"
#include "support/TempFolder.h"

#include <cmath>
#include <string>
#include <vector>

class SpriteSceneFixture : public RenderFixture
{
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        if (IsSkipped())
            return;
        if (GraphicSys::mLineRender == nullptr)
        {
            GraphicSys::InitRenderState();
            GraphicSys::Init();
        }
        GraphicSys::AddRenderLayer("Default", "", 0, 0, false, true, false, false, false, Color(1, 1, 1, 1));
        for (RenderLayer* layer : GraphicSys::mRenderLayers)
            layer->InitGL();
        mViewport = new Viewport(0, 0, float(Width), float(Height));
        mViewport->mClearColor = Color(0, 0, 0, 1);
        GameObject* camera = AddObject("Camera", {0, 0}, {1, 1});
        camera->GetOrAddComponent<Camera>()->mViewport = mViewport;
        EditorMode = true;
    }

    void TearDown() override
    {
        for (auto it = mObjects.rbegin(); it != mObjects.rend(); ++it)
            delete *it;
        mObjects.clear();
        Camera::ClearCameraList();
        GraphicSys::DeleteRenderLayers();
        for (const std::string& name : mTextures)
            GraphicSys::UnloadTexture(name);
        delete mViewport;
        EditorMode = true;
        DeltaTime = 0.0f;
        RenderFixture::TearDown();
    }

    GameObject* AddObject(const std::string& name, const glm::vec2& position, const glm::vec2& scale,
                          float orientation = 0.0f)
    {
        GameObject* object = Manager::CreateObject(name, nullptr);
        Transform2D* transform = object->GetOrAddComponent<Transform2D>();
        transform->mLocalTransform.mPosition = glm::vec3(position, 0.0f);
        transform->mLocalTransform.mScale = glm::vec3(scale, 1.0f);
        transform->mLocalTransform.mOrientation = orientation;
        transform->UpdateWorldTransform();
        mObjects.push_back(object);
        return object;
    }

    // A component of class T named for the layer "Default" before it enters it.
    template <class T>
    T* AddDrawable(GameObject* object)
    {
        T* drawable = new T();
        drawable->GetRenderLayer() = "Default";
        object->AttachComponent(drawable);
        return drawable;
    }

    // Writes the image (rows top first) and registers it as a plain texture; returns its name.
    std::string AddImage(const std::string& file, const std::vector<std::vector<Rgba>>& rows)
    {
        const std::string path = mFolder.File(file);
        WritePng(path, rows);
        GraphicSys::AddTexture(path);
        mTextures.push_back(path);
        return path;
    }

    void Render()
    {
        GraphicSys::Render();
        glDisable(GL_SCISSOR_TEST);
    }

    // The window pixel under a world point.
    static std::array<uint8_t, 4> PixelAt(float x, float y)
    {
        const int px = int(std::floor((x * 0.5f + 1.0f) * 0.5f * Width));
        const int py = int(std::floor((y + 1.0f) * 0.5f * Height));
        return WindowPixel(px, py);
    }

    Viewport* mViewport = nullptr;
    std::vector<GameObject*> mObjects;
    std::vector<std::string> mTextures;
    TempFolder mFolder;
    LogCapture mLog;
};
