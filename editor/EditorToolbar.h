#pragma once
// The toolbar: four image buttons (play, pause, stop, restart) centred under the menu bar,
// shown in play mode too. A dimmed button stays clickable; the run modes decide what a
// press does in each state.
#include "editor/EditorWindow.h"

class EditorToolbar : public EditorWindow
{
public:
    void Draw(DorvelEditor& editor) override;
    bool DrawsInPlay() const override { return true; }
};
