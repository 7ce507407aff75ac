// The editor's costs on a generated level of 1,300 sprite objects, run in edit mode through
// the real start-up and frame loop: the editor's own CPU time per edit frame (GUI frame
// begun, every window drawn, shortcuts, mouse editing, previews; the GL drawing of the GUI
// is timed apart) with one object selected for the inspector, a full save, and one undo of
// a 100-object paste. Needs an X display (Xvfb). Goals: a frame under 2 ms, a save under
// 100 ms.
#include "BenchLevel.h"

#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Main.h"
#include "core/Manager.h"
#include "editor/DorvelEditor.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
    constexpr int ObjectCount = 1300;
    constexpr int Frames = 200;
    constexpr int Runs = 3;

    using Clock = std::chrono::steady_clock;

    double Seconds(Clock::time_point start)
    {
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    void WriteLevel()
    {
        BenchLevel level;
        level.objectCount = ObjectCount;
        level.textures = {"Assets/Sprites/WhiteRect.png"};
        level.rowStep = 0.06f;
        level.scaleY = 0.05f;
        level.tags = {"Store", "Scenery", "Scenery"};
        level.editor = true;
        level.width = 1280;
        level.height = 720;
        WriteBenchLevel(level);
    }

    // Time spent in the editor's two per-frame hooks, and in drawing the GUI.
    double gEditorSeconds = 0.0;
    double gDrawSeconds = 0.0;
    void (*gBegin)() = nullptr;
    void (*gUpdate)() = nullptr;
    void (*gDraw)() = nullptr;

    void TimeHooks()
    {
        gBegin = EditorHooks::BeginGuiFrame;
        gUpdate = EditorHooks::UpdateEditor;
        gDraw = EditorHooks::DrawGui;
        EditorHooks::BeginGuiFrame = [] {
            const auto start = Clock::now();
            gBegin();
            gEditorSeconds += Seconds(start);
        };
        EditorHooks::UpdateEditor = [] {
            const auto start = Clock::now();
            gUpdate();
            gEditorSeconds += Seconds(start);
        };
        EditorHooks::DrawGui = [] {
            const auto start = Clock::now();
            gDraw();
            gDrawSeconds += Seconds(start);
        };
    }

    struct Figures
    {
        double min, median, max;
    };

    Figures Spread(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        return {values.front(), values[values.size() / 2], values.back()};
    }

    void Print(const char* what, const Figures& figures, const char* goal)
    {
        std::printf("  %-34s min %8.3f  median %8.3f  max %8.3f ms  %s\n", what, figures.min * 1e3,
                    figures.median * 1e3, figures.max * 1e3, goal);
    }
}

int main()
{
    const std::filesystem::path folder = EnterBenchFolder("editor");
    WriteLevel();

    GameState* first = Dorvelhaven::StartUp();
    if (!first)
    {
        std::fprintf(stderr, "start-up failed (is DISPLAY set?)\n");
        return 1;
    }
    MainLoop loop(first, Dorvelhaven::LevelServices());
    loop.RunPass();
    DorvelEditor* editor = DorvelEditor::Instance();
    editor->SelectOnly(Manager::FindObject("Tile650"));
    for (int i = 0; i < 20; ++i)
        loop.RunPass();
    TimeHooks();

    std::vector<double> frame, draw, save, undo;
    for (int run = 0; run < Runs; ++run)
    {
        gEditorSeconds = gDrawSeconds = 0.0;
        for (int i = 0; i < Frames; ++i)
            loop.RunPass();
        frame.push_back(gEditorSeconds / Frames);
        draw.push_back(gDrawSeconds / Frames);

        auto start = Clock::now();
        editor->SaveEverything();
        save.push_back(Seconds(start));

        std::vector<GameObject*> hundred(World->mChildList.begin() + 1, World->mChildList.begin() + 101);
        editor->mSelection = hundred;
        editor->CopySelection();
        editor->PasteClipboard();
        start = Clock::now();
        editor->Undo();
        undo.push_back(Seconds(start));
        editor->SelectOnly(Manager::FindObject("Tile650"));
        loop.RunPass();
    }

    std::printf("editor on a level of %d sprite objects, %d frames per run, %d runs:\n", ObjectCount, Frames, Runs);
    Print("editor CPU per edit frame", Spread(frame), "(goal under 2 ms)");
    Print("GUI drawing per frame (GL)", Spread(draw), "(not part of the goal)");
    Print("full save", Spread(save), "(goal under 100 ms)");
    Print("undo of a 100-object paste", Spread(undo), "");

    Dorvelhaven::ShutDown(loop);
    LeaveBenchFolder(folder);
    return 0;
}
