#pragma once
// The fixed routes of the ground enemies over the ship's named waypoints. Planning is kept
// apart from the moving enemy: it sees the six station slots only as present, broken and
// weighted, and answers with node names, so the routes can be checked without a level.
//
// A route starts at one of five entry points and ends at a station or at "pCentral", the
// crossing from which any station can be reached. When the station at a route's end breaks,
// the enemy walks on to the station beside it, or back to "pCentral".
#include <cstdint>
#include <vector>

class EnemyRoutes
{
public:
    // The ship controller's six station slots.
    enum Slot : int { CannonUp = 0, Engine = 1, Reload = 2, Rudder = 3, Dash = 4, CannonDown = 5, SlotCount = 6 };

    // Route codes: the five entry points while a route is planned from an entry, then the
    // code of the node the route ends at.
    enum Code : int
    {
        NoRoute = 0, EntryUpRight = 1, EntryUpLeft = 2, EndEngine = 4, EndCannonUp = 5, EntryMidUp = 6,
        EntryMidDown = 7, EndReload = 8, EndCannonDown = 9, EntryDown = 10, EndCentral = 11, EndRudder = 12,
        EndDash = 13
    };

    // What planning needs to know of one slot.
    struct SlotState
    {
        bool present = false;
        bool broken = false;
        int weight = 0;
        bool Works() const { return present && !broken; }
    };
    using Slots = SlotState[SlotCount];

    struct Route
    {
        std::vector<const char*> nodes; // waypoint or station names, first to walk first
        int endCode = NoRoute;          // the code of the last node; NoRoute when empty
    };

    static constexpr int WaypointCount = 19;
    // The waypoint names; the first five are the entry points, in the order of EntryCodes.
    static const char* const WaypointNames[WaypointCount];
    static const int EntryCodes[5];
    // The station name of a slot ("CannonUp", "Engine", ...), or null out of range.
    static const char* SlotName(int slot);
    // The route code of a node name ("pCentral" and the stations), NoRoute for the others.
    static int EndCodeOf(const char* name);

    // A slot drawn among the candidates that work, each as often as its weight; -1 when no
    // working candidate has weight. scratch is emptied after use (its room is kept).
    static int PickWeighted(const Slots& slots, const int* candidates, int count, std::vector<int8_t>& scratch);

    // The route from an entry point (its code) to a station of that side drawn by weight;
    // an empty route for any other code.
    static Route PlanFromEntry(int entryCode, const Slots& slots, std::vector<int8_t>& scratch);
    // The route onward from a route end that cannot be used (its code).
    static Route Replan(int endCode, const Slots& slots, std::vector<int8_t>& scratch);
};
