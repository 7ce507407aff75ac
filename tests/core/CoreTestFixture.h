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

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CoreTest : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); Log::SetSink([this](const std::string& line) { mLog.push_back(line); }); }
    void TearDown() override { Reset(); Log::SetSink(nullptr); }

    void Reset()
    {
        Manager::ClearWorld();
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

    std::vector<std::string> mLog;
};
