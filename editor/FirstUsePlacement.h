#pragma once
// Where a floating editor window first appears: each window has its own step of a cascade
// beside the object list, so windows opened for the first time never hide one another.
// Afterwards the window stays where the designer puts it (imgui.ini keeps it).
#include <imgui.h>

namespace FirstUsePlacement
{
    inline void Place(int step)
    {
        ImGui::SetNextWindowPos(ImVec2(300.0f + 32.0f * step, 90.0f + 32.0f * step), ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowSize(ImVec2(430.0f, 380.0f), ImGuiCond_FirstUseEver);
    }
}
