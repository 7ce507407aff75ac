#pragma once
// The "Sprite Component" window: the panel of the template sprite (SpriteComponent::
// Template, which new sprites take their depth and layer from), whose depth and layer, when
// changed, go to the sprites of every selected object at once. The template's other fields
// stay its own. Nothing here is recorded for undo.
#include "editor/EditorWindow.h"

#include <string>
#include <vector>

class GameObject;

class SpriteComponentWindow : public EditorWindow
{
public:
    void Draw(DorvelEditor& editor) override;

    // Gives the sprite of every object that has one the template's depth and layer, when
    // either differs from what the template held before its panel ran.
    static void ApplyTemplate(const std::vector<GameObject*>& objects, float zBefore, const std::string& layerBefore);
};
