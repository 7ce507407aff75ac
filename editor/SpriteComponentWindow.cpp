/*
 * Shows the shared template sprite's own panel and spreads the result over the selection. Draw
 * notes the template's depth and layer, lets OnEditor change them in place, and hands the old
 * values to ApplyTemplate, which compares them with the new ones.
 */
#include "editor/SpriteComponentWindow.h"

#include "core/GameObject.h"
#include "editor/DorvelEditor.h"
#include "editor/FirstUsePlacement.h"
#include "graphics/SpriteComponent.h"

#include <imgui.h>

DORVEL_EDITOR_WINDOW(SpriteComponentWindow, SpriteComponent)

void SpriteComponentWindow::ApplyTemplate(const std::vector<GameObject*>& objects, float zBefore,
                                          const std::string& layerBefore)
{
    const SpriteComponent& model = SpriteComponent::Template();
    // A change in one field sends both: moving z from 0 to 2 also gives each selected sprite the
    // template's layer.
    if (model.mZ == zBefore && model.mRenderLayer == layerBefore)
        return;
    for (GameObject* object : objects)
    {
        if (auto* sprite = object->GetComponent<SpriteComponent>())
        {
            sprite->SetZ(model.mZ);
            sprite->SetRenderLayer(model.mRenderLayer);
        }
    }
}

void SpriteComponentWindow::Draw(DorvelEditor& editor)
{
    if (!editor.mShowSpriteComponent)
        return;
    FirstUsePlacement::Place(7);
    const bool shown = ImGui::Begin("Sprite Component", &editor.mShowSpriteComponent);
    editor.RecordWindowRect();
    if (shown && !editor.mSelection.empty())
    {
        SpriteComponent& model = SpriteComponent::Template();
        // Copied before OnEditor runs, because the panel edits the template itself and the old
        // values would be gone afterwards.
        const float zBefore = model.mZ;
        const std::string layerBefore = model.mRenderLayer;
        model.OnEditor();
        ApplyTemplate(editor.mSelection, zBefore, layerBefore);
    }
    ImGui::End();
}
