#pragma once
// The "Animations" window: every frame animation of the render system with its panel (at
// most one open at a time), a moving preview in a tooltip while a name is hovered, "Delete"
// (which also takes the animation off every object playing it) and a form that makes a new,
// empty animation bound to a loaded texture. A new animation reaches its file and the
// level's asset list at the next save. Nothing here is recorded for undo.
#include "editor/EditorWindow.h"

#include <string>

class SpriteSheet;

class AnimationsWindow : public EditorWindow
{
public:
    void Draw(DorvelEditor& editor) override;

    // Registers an empty animation of that name over the texture and enters its file in
    // the current and all-levels asset records; false when either text is empty or the
    // name is taken.
    static bool AddAnimation(const std::string& name, const std::string& textureName);
    // Takes the animation off every object of the level, then destroys it.
    static void DeleteAnimation(const std::string& name);
    // The preview's frame step: after `delay` seconds on a frame the next one shows; an
    // index past the frames starts again at the first.
    static void AdvancePreview(unsigned& frame, float& timer, const SpriteSheet& sheet, float seconds);
    // The hovered animation's tooltip, played with the editor's preview counters.
    static void ShowPreviewTooltip(DorvelEditor& editor, const SpriteSheet& sheet);

    static constexpr const char* AnimationFolder = "Assets/Animations/";

private:
    void ShowAddAnimation();

    bool mShowAddAnimation = false;
    char mNewAnimationName[32] = {};
    std::string mNewAnimationSheet;
};
