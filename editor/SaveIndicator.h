#pragma once
// The save indicator: the save picture, centred near the top, for a few seconds after a
// save (the editor's mSaveIconTimer, set by the save).
#include "editor/EditorWindow.h"

class SaveIndicator : public EditorWindow
{
public:
    void Draw(DorvelEditor& editor) override;
};
