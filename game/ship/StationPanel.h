#pragma once
// The outline-number field shared by the station area and the station outline panels.
#include <cstdint>

class Component;

namespace StationPanel
{
    // The hint line and the "station enum" integer field.
    void OutlineNumber(Component& owner, int32_t& station);
}
