#pragma once
// The editor's look: a dark grey theme with red accents over the GUI library's defaults.
// Applied by the editor when it is made, to the one GUI context of the program.

// Sizes, paddings and roundings.
void SetEditorStyle();
// The colour palette.
void SetEditorColors();
