#include "editor/DorvelEditor.h"

void DorvelEditor::UpdateMouse() {}
bool DorvelEditor::IsMouseOverWindow() const { return false; }
bool DorvelEditor::IsMouseInSelectionBox() const { return false; }
