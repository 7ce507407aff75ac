// The whole program in edit mode on the shipped level, driven with the mouse as a designer
// would: every editor window is opened once through the View menu and drawn, the other
// menus are opened, and an image is imported through File > Import Asset and its file
// picker, all without the GUI library stopping on an assertion.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "data/Settings.h"
#include "editor/DorvelEditor.h"
#include "editor/LevelGenerator.h"
#include "data/JsonFile.h"
#include "editor/FileBrowser.h"
#include "level/LevelHarness.h"

#include "graphics/GraphicSys.h"

#include <GL/glew.h>
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
    class WindowsProgramTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            mHarness.mSettings["NoEditor"] = false;
            mHarness.mRealPointer = true;
            mHarness.mSettings["ResWidth"] = 1280;
            mHarness.mSettings["ResHeight"] = 720;
        }

        // The pointer is the display's: another test drawing on the same display may move it
        // away, so it is put back before every frame.
        void RunFramesAt(float x, float y, int frames)
        {
            for (int frame = 0; frame < frames; ++frame)
            {
                SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), static_cast<int>(x), static_cast<int>(y));
                SDL_Event motion{};
                motion.type = SDL_MOUSEMOTION;
                motion.motion.x = static_cast<int>(x);
                motion.motion.y = static_cast<int>(y);
                SDL_PushEvent(&motion);
                mHarness.RunFrames(1);
            }
        }

        void Click(float x, float y)
        {
            RunFramesAt(x, y, 2);
            for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            {
                SDL_Event button{};
                button.type = type;
                button.button.button = SDL_BUTTON_LEFT;
                button.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                button.button.x = static_cast<int>(x);
                button.button.y = static_cast<int>(y);
                SDL_PushEvent(&button);
                RunFramesAt(x, y, 2);
            }
        }

        // The centre of a title of the main menu bar, laid out as the GUI library lays
        // menus: each title its text wide, two item spacings apart.
        ImVec2 MenuTitle(const std::vector<const char*>& titles, size_t index)
        {
            const ImGuiStyle& style = ImGui::GetStyle();
            float x = std::max(style.ItemSpacing.x, style.DisplaySafeAreaPadding.x) + style.ItemSpacing.x * 0.5f;
            for (size_t i = 0; i < index; ++i)
                x += ImGui::CalcTextSize(titles[i]).x + style.ItemSpacing.x * 2.0f;
            return ImVec2(x + ImGui::CalcTextSize(titles[index]).x * 0.5f, ImGui::GetFrameHeight() * 0.5f);
        }

        // The centre of the row-th item of a menu opened under the title.
        ImVec2 MenuRow(const ImVec2& title, size_t row)
        {
            const ImGuiStyle& style = ImGui::GetStyle();
            const float top = ImGui::GetFrameHeight() + style.WindowPadding.y;
            const float rowHeight = ImGui::GetFontSize() + style.ItemSpacing.y;
            return ImVec2(title.x + 20.0f, top + rowHeight * row + ImGui::GetFontSize() * 0.5f);
        }

        // The rectangle of the innermost open menu or popup.
        static ImRect TopPopup()
        {
            ImGuiContext& g = *GImGui;
            if (g.OpenPopupStack.empty() || g.OpenPopupStack.back().Window == nullptr)
                return ImRect();
            const ImGuiWindow* window = g.OpenPopupStack.back().Window;
            return ImRect(window->Pos, ImVec2(window->Pos.x + window->Size.x, window->Pos.y + window->Size.y));
        }

        // The last frame with the GUI over it, as a PNG in the working folder (removed with it
        // after the test; keep a copy from a debugger to look at it).
        void SaveScreenshot(const char* path) const
        {
            mHarness.DrawForReal([path] { DrawAndWrite(path); });
        }

        static void DrawAndWrite(const char* path)
        {
            int width = 0, height = 0;
            SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
            GraphicSys::Render();
            if (ImGui::GetDrawData() != nullptr)
                ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
            std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
            glReadBuffer(GL_BACK);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
            stbi_flip_vertically_on_write(1);
            stbi_write_png(path, width, height, 4, pixels.data(), width * 4);
        }

        LevelHarness mHarness{LevelHarness::RepositoryData};
    };
}

TEST_F(WindowsProgramTest, EveryWindowOpensFromItsMenuAndDraws)
{
    ASSERT_TRUE(mHarness.Start());
    ASSERT_TRUE(EditorMode);
    mHarness.RunFrames(3);
    DorvelEditor& editor = *DorvelEditor::Instance();
    const std::vector<const char*> titles = {"File", "View", "Settings", "Selecting", "New", "Options"};
    const ImVec2 view = MenuTitle(titles, 1);

    // The View menu's rows of the windows closed at start, and the flag each one opens.
    struct Row
    {
        size_t row;
        const bool* shown;
    };
    const Row rows[] = {
        {2, &editor.mShowTagManager},       {3, &editor.mShowSpriteComponent}, {4, &editor.mShowAnimations},
        {6, &editor.mShowArchetypeManager}, {7, &editor.mShowRenderLayers},    {8, &editor.mShowCollisionGroups},
        {10, &editor.mShowGuiDemo},         {11, &LevelGenerator::mShowWindow},
    };
    for (const Row& row : rows)
    {
        // A click that another test's pointer move spoiled is tried again.
        for (int attempt = 0; attempt < 3 && !*row.shown; ++attempt)
        {
            Click(view.x, view.y);
            const ImVec2 item = MenuRow(view, row.row);
            Click(item.x, item.y);
        }
        EXPECT_TRUE(*row.shown) << "row " << row.row;
        mHarness.RunFrames(2);
        ASSERT_TRUE(::Running);
    }
    // The Audio Manager has no menu item: Ctrl+O opens it.
    mHarness.KeyDown(SDLK_LCTRL);
    mHarness.RunFrames(2);
    mHarness.KeyDown(SDLK_o);
    mHarness.RunFrames(2);
    mHarness.KeyUp(SDLK_o);
    mHarness.KeyUp(SDLK_LCTRL);
    mHarness.RunFrames(2);
    EXPECT_TRUE(editor.mShowAudioManager);

    // With everything open, an object selected and every other menu opened once.
    if (GameObject* camera = Manager::FindObject("Camera"))
        editor.SelectOnly(camera);
    for (size_t title : {0u, 2u, 3u, 4u, 5u})
    {
        const ImVec2 at = MenuTitle(titles, title);
        Click(at.x, at.y);
        mHarness.RunFrames(2);
        Click(at.x, at.y);
    }
    SaveScreenshot("windows_all.png");
    mHarness.RunFrames(5);
    EXPECT_TRUE(::Running);
    mHarness.Stop();
}

TEST_F(WindowsProgramTest, AnImagePickedInTheImportMenuJoinsTheLevelsAssetList)
{
    const std::filesystem::path folder = mHarness.Folder().Path();
    std::filesystem::copy_file(folder / "Assets/Sprites/WhiteRect.png", folder / "Assets/Sprites/Picked.png");
    ASSERT_TRUE(mHarness.Start());
    mHarness.RunFrames(3);
    const ImGuiStyle& style = ImGui::GetStyle();
    const float half = ImGui::GetFontSize() * 0.5f + style.WindowPadding.y;
    const float textRow = ImGui::GetFontSize() + style.ItemSpacing.y;
    const float frameRow = ImGui::GetFrameHeight() + style.ItemSpacing.y;

    // File, then "Import Asset" (its last item), then "Any Asset" (the first of the submenu).
    const ImVec2 file = MenuTitle({"File"}, 0);
    Click(file.x, file.y);
    ImRect menu = TopPopup();
    RunFramesAt(menu.Min.x + 40, menu.Max.y - half, 4);
    menu = TopPopup();
    RunFramesAt(menu.Min.x + 20, menu.Min.y + half, 2);
    RunFramesAt(menu.Min.x + 40, menu.Min.y + half, 4);
    const ImRect anyAsset = TopPopup();
    ASSERT_GT(anyAsset.GetWidth(), 0.0f);

    // "Asset type": Textures, the fourth entry.
    Click(anyAsset.Min.x + 60, anyAsset.Min.y + half + 2);
    const ImRect types = TopPopup();
    Click(types.Min.x + 30, types.Min.y + half + 3 * textRow);

    // "Browse" beside the asset path, then the picked file in the picker's list.
    Click(anyAsset.Max.x - style.WindowPadding.x - 20, anyAsset.Min.y + style.WindowPadding.y + frameRow + ImGui::GetFrameHeight() * 0.5f);
    ImGuiWindow* browser = nullptr;
    for (ImGuiWindow* window : GImGui->Windows)
        if (window->Active && std::string(window->Name).find("##fileBrowser") != std::string::npos)
            browser = window;
    ASSERT_NE(browser, nullptr);
    const auto entries = FileBrowser::List("Assets/Sprites", {".png"});
    const auto picked = std::find_if(entries.begin(), entries.end(),
                                     [](const FileBrowser::Entry& entry) { return entry.path == "Assets/Sprites/Picked.png"; });
    ASSERT_NE(picked, entries.end());
    // Below the folder's name come "..", the folders, then the files; the list scrolls to it.
    const float entryTop = style.WindowPadding.y + textRow + style.ItemSpacing.y + 1 + textRow * (picked - entries.begin() + 1);
    ImGui::SetScrollY(browser, std::max(0.0f, entryTop - 100.0f));
    RunFramesAt(browser->Pos.x + 40, browser->Pos.y + 60, 2);
    Click(browser->Pos.x + 40, browser->Pos.y + entryTop - browser->Scroll.y + ImGui::GetFontSize() * 0.5f);

    // "Add Asset", shown below the meta path now that the path names a file.
    Click(anyAsset.Min.x + style.WindowPadding.x + 30, anyAsset.Min.y + style.WindowPadding.y + 3 * frameRow + ImGui::GetFrameHeight() * 0.5f);
    SaveScreenshot("windows_import.png");

    EXPECT_EQ(GraphicSys::mTextures.count("Assets\\Sprites\\Picked.png"), 1u);
    Json::Value list;
    ASSERT_TRUE(JsonFile::Load("Assets/Levels/LogosAssets.json", list, "Test", "Import"));
    const Json::Value& textures = list["Textures"];
    ASSERT_TRUE(textures.isArray() && !textures.empty());
    EXPECT_EQ(textures[textures.size() - 1]["fullpath"].asString(), "Assets/Sprites/Picked.png");
    EXPECT_TRUE(::Running);
    mHarness.Stop();
}
