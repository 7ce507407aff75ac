#pragma once
// Frames of a GUI context without window or renderer, for the component panels' tests: enough
// to lay a panel out, put the keyboard into one of its fields and type.
#include <imgui.h>

#include <functional>

class PanelFrames
{
public:
    PanelFrames()
    {
        mContext = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // No "imgui.ini": test programs run side by side in one folder, and one reading the
        // file while another writes it would read half a file.
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(800, 600);
        io.DeltaTime = 1.0f / 60.0f;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~PanelFrames() { ImGui::DestroyContext(mContext); }
    PanelFrames(const PanelFrames&) = delete;
    PanelFrames& operator=(const PanelFrames&) = delete;

    // One frame of a window holding the panel. focusField >= 0 puts the keyboard into the
    // panel's field of that index (its text selected, so typing replaces it).
    void Draw(const std::function<void()>& panel, int focusField = -1)
    {
        ImGui::NewFrame();
        ImGui::Begin("Inspector");
        if (focusField >= 0)
            ImGui::SetKeyboardFocusHere(focusField);
        panel();
        ImGui::End();
        ImGui::Render();
    }

    static void Type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            ImGui::GetIO().AddInputCharacter(static_cast<unsigned>(*c));
    }

private:
    ImGuiContext* mContext = nullptr;
};
