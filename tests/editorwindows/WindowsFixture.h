#pragma once
// A small level for the window actions: World with a "Camera" at (5, 6), run inside a
// temporary working folder (so files written under "Assets/" land there), with the log
// collected and every table the windows change emptied before and after.
#include "core/EngineGlobals.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/TagRegistry.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "graphics/GraphicSys.h"
#include "graphics/RenderLayer.h"
#include "physics/CollisionSystem.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class WindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mPreviousFolder = std::filesystem::current_path();
        std::filesystem::current_path(mFolder.Path());
        EditorMode = true;
        NextObjectId = 0;
        World = Manager::CreateObject("World", nullptr);
        sCamera = World->AddChild("Camera");
        Transform2D* transform = sCamera->GetOrAddComponent<Transform2D>();
        transform->mLocalTransform.mPosition = glm::vec3(5, 6, 0);
        transform->UpdateWorldTransform();
        Archetype::FirstCameraOwner = [] { return sCamera; };
        Log::SetSink([this](const std::string& line) { mLog.push_back(line); });
    }

    void TearDown() override
    {
        Log::SetSink(nullptr);
        if (World != nullptr)
            Manager::ClearWorld();
        while (!ArchetypeRegistry.empty())
            UnloadArchetype(ArchetypeRegistry.begin()->first);
        Archetype::FirstCameraOwner = []() -> GameObject* { return nullptr; };
        for (RenderLayer* layer : GraphicSys::mRenderLayers)
        {
            layer->ClearDrawables();
            delete layer;
        }
        GraphicSys::mRenderLayers.clear();
        CollisionSystem::GroupNames.clear();
        CollisionSystem::CollisionTable.clear();
        CollisionSystem::GroupColliders.clear();
        std::filesystem::current_path(mPreviousFolder);
    }

    // An archetype "name" whose instances are a bare object with a transform.
    static Archetype* MakeArchetype(const std::string& name)
    {
        Archetype* archetype = RegisterArchetype(name);
        archetype->mJson["mName"] = name;
        Json::Value& scale = archetype->mJson["mComponentMap"]["Transform2D"]["mLocalTransform"]["mScale"];
        scale["x"] = 1.0;
        scale["y"] = 1.0;
        scale["z"] = 1.0;
        return archetype;
    }

    static glm::vec3 WorldPosition(GameObject* object)
    {
        return object->GetComponent<Transform2D>()->mWorldTransform.mPosition;
    }

    TempFolder mFolder;
    std::filesystem::path mPreviousFolder;
    std::vector<std::string> mLog;
    static inline GameObject* sCamera = nullptr;
};
