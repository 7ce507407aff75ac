/*
 * Edits the render system's layer list directly, either all layers at once or one by one through
 * each layer's OnEditor panel. The bulk shader and blur values are only held in the window until
 * their buttons apply them. Adding and deleting go through AddLayer and DeleteLayer, which keep
 * the names unique and the "Default" layer in place.
 */
#include "editor/RenderLayersWindow.h"

#include "editor/DorvelEditor.h"
#include "editor/FirstUsePlacement.h"
#include "editor/EditorMenuBar.h"
#include "graphics/GraphicSys.h"
#include "graphics/RenderLayer.h"

#include <imgui.h>

DORVEL_EDITOR_WINDOW(RenderLayersWindow, RenderLayers)

namespace
{
    // Calls change on each layer by reference. The callback must not add or remove layers, since
    // that would invalidate the running loop.
    template <class F>
    void ForEveryLayer(F change)
    {
        for (RenderLayer* layer : GraphicSys::mRenderLayers)
            change(*layer);
    }
}

bool RenderLayersWindow::DeleteLayer(std::size_t index)
{
    auto& layers = GraphicSys::mRenderLayers;
    // The bounds check has to stand first, because the name is read through the index.
    if (index >= layers.size() || layers[index]->mName == "Default")
        return false;
    RenderLayer* layer = layers[index];
    // The order matters: the drawables leave while the layer still exists, the list drops the
    // pointer, and only then is the layer freed. The pointer is kept in a local because erase
    // moves the next layer into this place.
    layer->MoveDrawablesToDefault();
    layers.erase(layers.begin() + static_cast<std::ptrdiff_t>(index));
    delete layer;
    return true;
}

bool RenderLayersWindow::AddLayer(const std::string& name)
{
    // Layers are looked up by name, so a second one with the same name could not be told apart.
    if (name.empty() || GraphicSys::FindRenderLayer(name) != nullptr)
        return false;
    GraphicSys::AddRenderLayer(name, "", 0.0f, 0.0f, false, true, false, false, false, Color(1, 1, 1, 1));
    return true;
}

void RenderLayersWindow::Draw(DorvelEditor& editor)
{
    if (!editor.mShowRenderLayers)
        return;
    FirstUsePlacement::Place(0);
    if (ImGui::Begin("Render Layers", &editor.mShowRenderLayers))
    {
        ImGui::Text("Every Layers:");
        if (ImGui::Button("Visible"))
            ForEveryLayer([](RenderLayer& layer) { layer.mVisible = true; });
        ImGui::SameLine();
        if (ImGui::Button("Invisible"))
            ForEveryLayer([](RenderLayer& layer) { layer.mVisible = false; });
        if (ImGui::Button("Lock"))
            ForEveryLayer([](RenderLayer& layer) { layer.mLocked = true; });
        ImGui::SameLine();
        ImGui::Text("  ");
        ImGui::SameLine();
        if (ImGui::Button("Unlock"))
            ForEveryLayer([](RenderLayer& layer) { layer.mLocked = false; });
        ImGui::Text("Render To Texture:");
        ImGui::SameLine();
        if (ImGui::Button("Activate"))
            ForEveryLayer([](RenderLayer& layer) { layer.mRenderToTextureActive = true; });
        ImGui::SameLine();
        ImGui::Text("  ");
        ImGui::SameLine();
        if (ImGui::Button("Deactivate"))
            ForEveryLayer([](RenderLayer& layer) { layer.mRenderToTextureActive = false; });
        // Choosing an entry only stores the name; the layers change when the button below is
        // pressed. The preview is blank until a first choice.
        if (ImGui::BeginCombo("Shader For All Layers", mAllLayersShader.c_str()))
        {
            for (const char* shader : LayerShaderNames)
            {
                if (ImGui::Selectable(shader, false))
                    mAllLayersShader = shader;
            }
            ImGui::EndCombo();
        }
        if (ImGui::Button("Change It!"))
            ForEveryLayer([this](RenderLayer& layer) { layer.SetShader(mAllLayersShader); });
        ImGui::InputFloat("Radius of Blur", &mAllLayersBlurRadius, 1.0f, 0.0f, "%.3f");
        ImGui::SameLine();
        // This label differs from the shader button's "Change It!" only in the case of one letter,
        // which is enough for ImGui to give the two separate IDs.
        if (ImGui::Button("Change it!"))
            ForEveryLayer([this](RenderLayer& layer) { layer.mBlurRadius = mAllLayersBlurRadius; });
        ImGui::Separator();
        // A deleted layer's place is taken by the next one, which is shown in the same pass.
        std::size_t index = 0;
        while (index < GraphicSys::mRenderLayers.size())
        {
            // DeleteLayer runs only when OnEditor returns true. A refused deletion must advance
            // the index too, or the loop would stay on "Default". The size is read anew on each
            // turn because a deletion shrinks the list.
            if (!GraphicSys::mRenderLayers[index]->OnEditor(static_cast<int>(index)) || !DeleteLayer(index))
                ++index;
        }
        ImGui::Separator();
        ImGui::Text("New Render Layer");
        // The field shares its text with File > New Level's.
        auto* menu = dynamic_cast<EditorMenuBar*>(editor.FindWindow(EditorWindowSlot::MainMenu));
        char* name = menu != nullptr ? menu->mNewLevelName : mNewLayerName;
        const bool entered = ImGui::InputText("Name", name, EditorMenuBar::NameSize, ImGuiInputTextFlags_EnterReturnsTrue);
        ImGui::SameLine();
        if ((ImGui::Button("Add Layer") || entered) && name[0] != '\0')
        {
            if (AddLayer(name))
            {
                // A layer made while the level runs needs its framebuffers now.
                if (RenderLayer* made = GraphicSys::FindRenderLayer(name))
                    made->InitGL();
            }
            // The field is emptied even when AddLayer refused the name, and with a menu bar this
            // clears the text shared with it.
            name[0] = '\0';
        }
    }
    editor.RecordWindowRect();
    ImGui::End();
}
