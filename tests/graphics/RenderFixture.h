#pragma once
// Shared by the renderer's tests: a GL context under the test display, the repository as
// working folder (the shaders and fonts are found by their relative asset paths), the
// window's stored size equal to the test window's, and the log lines captured.
#include "core/Log.h"
#include "graphics/LineRender.h"
#include "graphics/GraphicSys.h"
#include "platform/WindowManager.h"
#include "support/GLTestContext.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class LogCapture
{
public:
    LogCapture()
    {
        Log::SetSink([this](const std::string& line) { mLines.push_back(line); });
    }
    ~LogCapture() { Log::SetSink(nullptr); }

    // How many captured lines contain the text.
    int Count(const std::string& text) const
    {
        int count = 0;
        for (const std::string& line : mLines)
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    std::vector<std::string> mLines;
};

class RenderFixture : public ::testing::Test
{
protected:
    static constexpr int Width = 64;
    static constexpr int Height = 32;

    void SetUp() override
    {
        mPreviousFolder = std::filesystem::current_path();
        std::filesystem::current_path(DORVEL_SOURCE_DIR);
        if (!GLTestContext::Acquire(Width, Height))
            GTEST_SKIP() << "no display for a GL context";
        WindowManager::Instance()->SetStoredSize(Width, Height);
        glViewport(0, 0, Width, Height);
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    void TearDown() override
    {
        std::filesystem::current_path(mPreviousFolder);
    }

    // The render system's layer shaders and built-ins, made once per test program.
    static void StartRenderSystem()
    {
        if (GraphicSys::mShaders.count("Blur") == 0)
            GraphicSys::InitRenderState();
        if (GraphicSys::mLineRender == nullptr)
            GraphicSys::Init();
    }

    // The colour of a window pixel as 0..255 values.
    static std::array<uint8_t, 4> WindowPixel(int x, int y) { return GLTestContext::ReadPixel(0, x, y); }

    std::filesystem::path mPreviousFolder;
};

// A RenderFixture with the render system's built-ins, alpha blending, an empty debug line
// batch and a black window.
class RenderSystemFixture : public RenderFixture
{
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        if (IsSkipped())
            return;
        StartRenderSystem();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        GraphicSys::mLineRender->mCount = 0;
        ClearWindow();
    }

    static void ClearWindow()
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

// Channel-wise comparison with a tolerance for the rasteriser's rounding.
inline ::testing::AssertionResult NearColor(const std::array<uint8_t, 4>& actual, int r, int g, int b,
                                            int tolerance = 3)
{
    const int expected[3] = {r, g, b};
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(actual[size_t(i)]) - expected[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "pixel (" << int(actual[0]) << ", " << int(actual[1]) << ", " << int(actual[2])
                   << ") is not near (" << r << ", " << g << ", " << b << ")";
    return ::testing::AssertionSuccess();
}
