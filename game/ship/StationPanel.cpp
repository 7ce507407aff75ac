/*
 * Draws the list of station outline numbers above the integer field for the caller's station
 * number.
 */
#include "game/ship/StationPanel.h"

#include "game/GamePanel.h"

#include <imgui.h>

namespace StationPanel
{
    void OutlineNumber(Component& owner, int32_t& station)
    {
        ImGui::Text("0 all, 1 canon, 2 engine, 3 wheel, 4 rudder, 5 dash, 6 flammer, 7 Reloader");
        GamePanel::Int(owner, "station enum", station);
    }
}
