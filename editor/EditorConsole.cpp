/*
 * Keeps the log lines and draws them with filter, colours and automatic scrolling. AddLog and
 * Clear only change the list and raise mScrollToBottom; Draw, reached through ConsoleWindow, acts
 * on that flag after the last line and lowers it.
 */
#include "editor/EditorConsole.h"

#include "core/EngineGlobals.h"
#include "editor/DorvelEditor.h"
#include "editor/EditorWindow.h"

#include <imgui.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace
{
    // One filter for the whole program: it keeps what was typed across editors, and it
    // applies in play mode too, where it is not drawn.
    ImGuiTextFilter& DebugFilter()
    {
        static ImGuiTextFilter filter;
        return filter;
    }

    // The console's place in the editor's frame.
    class ConsoleWindow : public EditorWindow
    {
    public:
        void Draw(DorvelEditor& editor) override
        {
            if (editor.mShowConsole && editor.mConsole)
                editor.mConsole->Draw(editor);
        }
        bool DrawsInPlay() const override { return true; }
    };
}

DORVEL_EDITOR_WINDOW(ConsoleWindow, Console)

EditorConsole::EditorConsole()
{
    AddLog("Welcome to Dorvelhaven!");
}

void EditorConsole::AddLog(const char* format, ...)
{
    // One more than MaxLineLength for the terminator: vsnprintf cuts longer messages and still
    // ends the string.
    char buffer[MaxLineLength + 1];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof(buffer), format, arguments);
    va_end(arguments);
    mLines.emplace_back(buffer);
    mScrollToBottom = true;
}

void EditorConsole::Clear()
{
    mLines.clear();
    mScrollToBottom = true;
}

EditorConsole::LineKind EditorConsole::KindOf(const std::string& line)
{
    // Tested first, so a line such as "# [error] x" counts as an error, not a heading.
    if (line.find("[error]") != std::string::npos)
        return LineKind::Error;
    if (line.rfind("# ", 0) == 0)
        return LineKind::Heading;
    return LineKind::Plain;
}

void EditorConsole::Draw(DorvelEditor& editor)
{
    // First use: a strip between the side panels, above the FPS graph at the bottom.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    constexpr float SidePanels = 290.0f;
    constexpr float FpsGraphRoom = 190.0f;
    // A display 1920 wide gives 1340; at 800 the panels would leave only 220, so the 40 percent
    // floor gives 320.
    const float width = std::max(display.x - 2.0f * SidePanels, display.x * 0.4f);
    const float height = display.y * 0.2f;
    ImGui::SetNextWindowPos(ImVec2((display.x - width) * 0.5f, std::max(display.y - FpsGraphRoom - height, 0.0f)),
                            ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(width, height), ImGuiCond_FirstUseEver);
    // ImGui needs End even when Begin returns false. This path leaves mScrollToBottom raised, so
    // the scroll happens once the window is open again.
    if (!ImGui::Begin("Console", &editor.mShowConsole))
    {
        editor.RecordWindowRect();
        ImGui::End();
        return;
    }
    editor.RecordWindowRect();
    if (ImGui::SmallButton("Clear"))
        Clear();
    ImGui::SameLine();
    if (ImGui::SmallButton("Scroll to bottom"))
        mScrollToBottom = true;
    ImGui::Separator();
    ImGuiTextFilter& filter = DebugFilter();
    if (EditorMode)
    {
        filter.Draw("Debug Filter", 100.0f);
        ImGui::Separator();
    }

    // A negative child height means "up to this far from the bottom", which keeps a strip free
    // below the list.
    const float footer = ImGui::GetStyle().ItemSpacing.y + ImGui::GetFrameHeightWithSpacing();
    ImGui::BeginChild("ScrollingRegion", ImVec2(0, -footer), false, ImGuiWindowFlags_HorizontalScrollbar);
    if (ImGui::BeginPopupContextWindow())
    {
        if (ImGui::Selectable("Clear"))
            Clear();
        ImGui::EndPopup();
    }
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(4.0f, 1.0f));
    for (const std::string& line : mLines)
    {
        if (!filter.PassFilter(line.c_str()))
            continue;
        const LineKind kind = KindOf(line);
        if (kind == LineKind::Error)
            ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1.0f, 0.4f, 0.4f, 1.0f));
        else if (kind == LineKind::Heading)
            ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1.0f, 0.78f, 0.58f, 1.0f));
        // Drawn unformatted, so a percent sign in a logged line is plain text.
        ImGui::TextUnformatted(line.c_str());
        if (kind != LineKind::Plain)
            ImGui::PopStyleColor();
    }
    // Scrolls to the cursor, which stands below the last line only after the loop and inside the
    // child. With the flag lowered the user can scroll up until the next line arrives.
    if (mScrollToBottom)
        ImGui::SetScrollHereY(1.0f);
    mScrollToBottom = false;
    ImGui::PopStyleVar();
    ImGui::EndChild();
    ImGui::End();
}
