#pragma once
// The fields of the game components' inspector panels. Each field edits a copy of the
// member and, when the user changed it, asks the editor to record the component for undo
// (EditorHooks::RecordComponentEdit) before the new value is written, so undo brings back
// exactly the value shown before the edit.
#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

class Component;

namespace GamePanel
{
    // A float input ("%.3f"), with step buttons when step is not 0.
    bool Float(Component& owner, const char* label, float& value, float step = 0.0f);
    // Both halves of a vec2 in one two-float input.
    bool Float2(Component& owner, const char* label, glm::vec2& value);
    // One half of a vec2 (0 x, 1 y) as its own float input.
    bool FloatOf(Component& owner, const char* label, glm::vec2& value, int axis, float step = 0.0f);
    // An integer input (step 1, fast step 100).
    bool Int(Component& owner, const char* label, int32_t& value);
    bool Check(Component& owner, const char* label, bool& value);
    // A combo over the items; a value outside them shows the first item.
    bool Combo(Component& owner, const char* label, int32_t& value, const char* const* items, int count);
    // A text field of 30 characters.
    bool Text(Component& owner, const char* label, std::string& value);
}
