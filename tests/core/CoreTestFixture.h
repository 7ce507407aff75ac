#pragma once
// Puts the engine's global object state back to a fresh level before and after each test,
// and collects the log lines written meanwhile.
#include "CoreTestComponents.h"

#include "core/EngineGlobals.h"
#include "core/EngineHooks.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/TagRegistry.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

class CoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mSavedHooks = {EngineHooks::AttachScriptToCollider, EngineHooks::DetachScriptFromCollider,
                       EngineHooks::SetDrawableVisible, EngineHooks::InitButtons};
        Reset();
        Log::SetSink([this](const std::string& line) { mLog.push_back(line); });
    }
    void TearDown() override
    {
        Reset();
        Log::SetSink(nullptr);
        EngineHooks::AttachScriptToCollider = mSavedHooks.attach;
        EngineHooks::DetachScriptFromCollider = mSavedHooks.detach;
        EngineHooks::SetDrawableVisible = mSavedHooks.visible;
        EngineHooks::InitButtons = mSavedHooks.buttons;
    }

    void Reset()
    {
        Manager::ClearWorld();
        while (!ArchetypeRegistry.empty())
            UnloadArchetype(ArchetypeRegistry.begin()->first);
        NextObjectId = 0;
        EditorMode = true;
        coretest::Journal().clear();
        EngineHooks::AttachScriptToCollider = nullptr;
        EngineHooks::DetachScriptFromCollider = nullptr;
        EngineHooks::SetDrawableVisible = nullptr;
        EngineHooks::InitButtons = nullptr;
    }

    // A fresh World with id 0.
    GameObject* MakeWorld()
    {
        World = Manager::CreateObject("World", nullptr);
        return World;
    }

    // Whether any log line contains the text.
    bool Logged(const std::string& text) const
    {
        for (const std::string& line : mLog)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    // Whether no two objects of the tree under and including the root share an id.
    static bool IdsAreUnique(const GameObject* root)
    {
        std::vector<uint32_t> ids;
        std::vector<const GameObject*> stack{root};
        while (!stack.empty())
        {
            const GameObject* object = stack.back();
            stack.pop_back();
            ids.push_back(object->mId);
            stack.insert(stack.end(), object->mChildList.begin(), object->mChildList.end());
        }
        return std::set<uint32_t>(ids.begin(), ids.end()).size() == ids.size();
    }

    std::vector<std::string> mLog;

private:
    // The hooks other areas linked into this program installed; the tests run without them.
    struct Hooks
    {
        void (*attach)(Component&, Script&);
        void (*detach)(Component&, Script&);
        void (*visible)(Component&, bool);
        void (*buttons)(GameObject*);
    } mSavedHooks{};
};
