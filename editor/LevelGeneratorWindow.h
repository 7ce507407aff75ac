#pragma once
// The "Level Generator" window over LevelGenerator's parameters, which outlive the editor
// (they are kept for the whole run of the program); the editor's save writes them.
#include "editor/EditorWindow.h"

class LevelGeneratorWindow : public EditorWindow
{
public:
    void Draw(DorvelEditor& editor) override;
    void Save() override;
};
