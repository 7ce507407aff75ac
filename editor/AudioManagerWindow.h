#pragma once
// The "Audio Manager" window (Ctrl+O): an empty window kept for the sound tools to come.
#include "editor/EditorWindow.h"

class AudioManagerWindow : public EditorWindow
{
public:
    void Draw(DorvelEditor& editor) override;
};
