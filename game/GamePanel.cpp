/*
 * Nearly every field takes the same path: copy the member, let an ImGui widget edit the copy, then
 * pass both to Commit, the one place that writes. A true result means that the value really
 * changed, so a caller can react to it.
 */
#include "game/GamePanel.h"

#include "core/EditorHooks.h"

#include <imgui.h>

namespace
{
    template <class T>
    bool Commit(Component& owner, bool edited, T& member, const T& shown)
    {
        // A widget may report an edit that left the value as it was, such as 2.000 typed over
        // 2.000; that makes no undo record.
        if (!edited || member == shown)
            return false;
        EditorHooks::RecordComponentEdit(owner);
        member = shown;
        return true;
    }
}

namespace GamePanel
{
    bool Float(Component& owner, const char* label, float& value, float step)
    {
        float shown = value;
        const bool edited = ImGui::InputFloat(label, &shown, step, step * 10.0f, "%.3f");
        return Commit(owner, edited, value, shown);
    }

    bool Float2(Component& owner, const char* label, glm::vec2& value)
    {
        float shown[2] = {value.x, value.y};
        const bool edited = ImGui::InputFloat2(label, shown, "%.3f");
        return Commit(owner, edited, value, glm::vec2(shown[0], shown[1]));
    }

    bool FloatOf(Component& owner, const char* label, glm::vec2& value, int axis, float step)
    {
        // A reference into the vector, so Commit writes this half and leaves the other alone. An
        // axis other than 0 means y.
        float& member = axis == 0 ? value.x : value.y;
        return Float(owner, label, member, step);
    }

    bool Int(Component& owner, const char* label, int32_t& value)
    {
        int shown = value;
        const bool edited = ImGui::InputInt(label, &shown, 1, 100);
        return Commit(owner, edited, value, static_cast<int32_t>(shown));
    }

    bool Check(Component& owner, const char* label, bool& value)
    {
        bool shown = value;
        const bool edited = ImGui::Checkbox(label, &shown);
        return Commit(owner, edited, value, shown);
    }

    bool Combo(Component& owner, const char* label, int32_t& value, const char* const* items, int count)
    {
        // With 3 items, a stored 5 shows item 0, yet the member keeps its 5 until the user picks
        // an entry.
        int shown = value >= 0 && value < count ? value : 0;
        const bool edited = ImGui::Combo(label, &shown, items, count);
        return Commit(owner, edited, value, static_cast<int32_t>(shown));
    }

    bool Text(Component& owner, const char* label, std::string& value)
    {
        // Room for 30 characters and a terminator, which the zero fill supplies because
        // string::copy adds none. A longer member shows its first 30 characters and stays whole
        // until the text is edited.
        char shown[31] = {};
        value.copy(shown, sizeof(shown) - 1);
        const bool edited = ImGui::InputText(label, shown, sizeof(shown));
        return Commit(owner, edited, value, std::string(shown));
    }
}
