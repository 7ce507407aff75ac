/*
 * Measures the frame rate and plots it in a small translucent window. Draw adds the current frame
 * to the history, places the window by mode and chosen corner, then colours and plots the stored
 * rates. The history grows only while the graph is shown, so reopening it continues from the rates
 * kept earlier.
 */
#include "editor/FpsGraph.h"

#include "core/EngineGlobals.h"
#include "editor/DorvelEditor.h"

#include <imgui.h>

#include <algorithm>
#include <numeric>
#include <vector>

DORVEL_EDITOR_WINDOW(FpsGraph, FpsGraph)

namespace
{
    struct Corner
    {
        const char* label;
        int corner;
    };
    // Bit 0 of a corner number means right and bit 1 means bottom, so 3 is bottom-right; -1 leaves
    // the position to the user.
    constexpr Corner Corners[] = {{"Custom", -1}, {"Top-left", 0}, {"Top-right", 1}, {"Bottom-left", 2}, {"Bottom-right", 3}};

    void PlaceInCorner(int corner, float distance)
    {
        const ImGuiViewport* viewport = ImGui::GetMainViewport();
        const bool right = (corner & 1) != 0;
        const bool bottom = (corner & 2) != 0;
        const ImVec2 position(right ? viewport->WorkPos.x + viewport->WorkSize.x - distance : viewport->WorkPos.x + distance,
                              bottom ? viewport->WorkPos.y + viewport->WorkSize.y - distance : viewport->WorkPos.y + distance);
        // The pivot is the window's matching corner, so it grows inwards. With a work area of 1920
        // by 1080 at the origin, corner 3 and distance 10, its bottom-right corner sits at (1910,
        // 1070).
        ImGui::SetNextWindowPos(position, ImGuiCond_Always, ImVec2(right ? 1.0f : 0.0f, bottom ? 1.0f : 0.0f));
    }
}

void FpsGraph::AddFrame(std::deque<float>& history, float seconds)
{
    // The length must not be zero; Draw returns early for such frames.
    history.push_back(1.0f / seconds);
    if (history.size() > HistorySize)
        history.pop_front();
}

float FpsGraph::Average(const std::deque<float>& history)
{
    // An empty history would otherwise divide by zero.
    if (history.empty())
        return 0.0f;
    return std::accumulate(history.begin(), history.end(), 0.0f) / static_cast<float>(history.size());
}

ImVec4 FpsGraph::LineColor(float average)
{
    // An average of 42.5 gives t = 0.5, and both channels are then cut from 127.5 to 127 of 255.
    const float t = std::clamp((average - 25.0f) / 35.0f, 0.0f, 1.0f);
    const auto whole = [](float value) { return static_cast<float>(static_cast<int>(value * 255.0f)) / 255.0f; };
    return ImVec4(whole(1.0f - t), whole(t), 0.0f, 1.0f);
}

void FpsGraph::Draw(DorvelEditor& editor)
{
    if (!editor.mShowFpsGraph || DeltaTime <= 0.0f)
        return;
    // This must run before Begin, since it sets the position of the next window opened.
    if (!EditorMode && editor.mFpsCorner != -1)
        PlaceInCorner(editor.mFpsCorner, editor.mFpsDistance);
    AddFrame(mHistory, DeltaTime);
    ImGui::SetNextWindowBgAlpha(0.3f);
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_AlwaysAutoResize |
                             ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    // Only the custom placement can be dragged.
    if (editor.mFpsCorner != -1)
        flags |= ImGuiWindowFlags_NoMove;
    if (ImGui::Begin("FPS Graph", &editor.mShowFpsGraph, flags))
    {
        if (EditorMode)
        {
            const ImVec2 display = ImGui::GetIO().DisplaySize;
            const ImVec2 size = ImGui::GetWindowSize();
            // Edit mode overrides the chosen corner, and does so after Begin because the window's
            // size is needed.
            ImGui::SetWindowPos(ImVec2((display.x - size.x) * 0.5f, display.y - size.y - editor.mFpsDistance));
            editor.RecordWindowRect();
        }
        const float average = Average(mHistory);
        ImGui::GetStyle().Colors[ImGuiCol_PlotLines] = LineColor(average);
        // PlotLines reads a contiguous array, which a deque does not provide.
        const std::vector<float> values(mHistory.begin(), mHistory.end());
        // The scale is fixed at 0 to 90, so the line's height means the same in every frame;
        // faster rates stay at the top edge.
        ImGui::PlotLines("##fps", values.data(), static_cast<int>(values.size()), 0, nullptr, 0.0f, 90.0f, ImVec2(200, 100));
        ImGui::Text("Average FPS : %f", average);
        ImGui::Text("Current FPS : %f", 1.0f / DeltaTime);
        if (!EditorMode && ImGui::BeginPopupContextWindow())
        {
            for (const Corner& corner : Corners)
            {
                if (ImGui::MenuItem(corner.label, nullptr, editor.mFpsCorner == corner.corner))
                    editor.mFpsCorner = corner.corner;
            }
            if (editor.mShowFpsGraph && ImGui::MenuItem("Close"))
                editor.mShowFpsGraph = false;
            ImGui::EndPopup();
        }
    }
    // End is needed even when Begin returns false.
    ImGui::End();
}
