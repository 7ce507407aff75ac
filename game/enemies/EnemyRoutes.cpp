/*
 * Plans routes as lists of node names, without touching level objects. PlanFromEntry leads from an
 * entry point to one of the two stations on that level, and Replan leads on from a route's end,
 * with "pCentral" as the way to the other levels. Both return an end code with the names, which
 * the caller hands back to Replan later. Stations are drawn by weight through a scratch vector
 * that the caller owns.
 */
#include "game/enemies/EnemyRoutes.h"

#include "core/Random.h"

#include <cstring>
#include <initializer_list>

// The first five are the entry points, in the order of EntryCodes. EnemyPaths pairs the two by
// index and takes exactly these five as not yet on board, so neither list can be reordered alone.
const char* const EnemyRoutes::WaypointNames[WaypointCount] = {
    "pUp-R1", "pUp-L1", "pMid-U1", "pMid-D1", "pDown-1", "pUp-R2", "pUp-R3", "pUp-L2", "pUp-4", "pUp-5",
    "pUp-6", "pMid-U2", "pMid-D2", "pMid-3", "pMid-4", "pMid-5", "pDown-2", "pDown-3", "pCentral"};

const int EnemyRoutes::EntryCodes[5] = {EntryUpRight, EntryUpLeft, EntryMidUp, EntryMidDown, EntryDown};

namespace
{
    // The order has to follow the slot constants, since SlotEndCodes and the caller's stations are
    // read with the same index.
    const char* const SlotNames[EnemyRoutes::SlotCount] = {"CannonUp", "Engine", "Reload", "Rudder", "Dash", "CannonDown"};
    const int SlotEndCodes[EnemyRoutes::SlotCount] = {EnemyRoutes::EndCannonUp, EnemyRoutes::EndEngine,
                                                      EnemyRoutes::EndReload,   EnemyRoutes::EndRudder,
                                                      EnemyRoutes::EndDash,     EnemyRoutes::EndCannonDown};

    void Append(EnemyRoutes::Route& route, std::initializer_list<const char*> nodes)
    {
        for (const char* node : nodes)
        {
            // Only the pointer is kept, which stays valid because the names are string literals.
            route.nodes.push_back(node);
            // The last name with a code wins. In "pDown-3", "Dash" the first has none, so the
            // route ends with EndDash.
            if (const int code = EnemyRoutes::EndCodeOf(node))
                route.endCode = code;
        }
    }

    // The way from "pCentral" to each station.
    void AppendFromCentral(EnemyRoutes::Route& route, int slot)
    {
        // A slot of -1 matches no case and leaves the route empty, so the enemy keeps its old
        // target.
        switch (slot)
        {
        case EnemyRoutes::Dash: Append(route, {"Dash"}); break;
        case EnemyRoutes::Rudder: Append(route, {"pDown-3", "pDown-2", "Rudder"}); break;
        case EnemyRoutes::CannonDown: Append(route, {"pMid-5", "CannonDown"}); break;
        case EnemyRoutes::Reload: Append(route, {"pMid-5", "pMid-4", "pMid-3", "Reload"}); break;
        case EnemyRoutes::Engine: Append(route, {"pUp-5", "pUp-6", "Engine"}); break;
        case EnemyRoutes::CannonUp: Append(route, {"pUp-5", "pUp-4", "pUp-R3", "pUp-R2", "CannonUp"}); break;
        default: break;
        }
    }

    // When nothing can be drawn from "pCentral": any station still fitted, from a random
    // place of this list onward, even a broken one (its arrival re-plans again).
    int FallbackFromCentral(const EnemyRoutes::Slots& slots)
    {
        const int order[] = {EnemyRoutes::Dash, EnemyRoutes::Rudder, EnemyRoutes::CannonDown,
                             EnemyRoutes::Reload, EnemyRoutes::Engine, EnemyRoutes::CannonUp};
        // The search does not wrap round. Starting at 4 it looks only at Engine and CannonUp, and
        // gives -1 when neither is fitted.
        for (int k = Random::Next() % 6; k < 6; ++k)
            if (slots[order[k]].present)
                return order[k];
        return -1;
    }
}

const char* EnemyRoutes::SlotName(int slot)
{
    return slot >= 0 && slot < SlotCount ? SlotNames[slot] : nullptr;
}

int EnemyRoutes::EndCodeOf(const char* name)
{
    if (std::strcmp(name, "pCentral") == 0)
        return EndCentral;
    for (int slot = 0; slot < SlotCount; ++slot)
        if (std::strcmp(name, SlotNames[slot]) == 0)
            return SlotEndCodes[slot];
    return NoRoute;
}

// Each working candidate goes into scratch once per point of weight, and one entry is drawn
// evenly. Weights 3 and 1 give four entries, so the first station comes up three times in four. A
// weight of 0 is left out of the draw, and -1 means nothing could be drawn. Clearing keeps the
// vector's capacity for the next plan.
int EnemyRoutes::PickWeighted(const Slots& slots, const int* candidates, int count, std::vector<int8_t>& scratch)
{
    scratch.clear();
    for (int i = 0; i < count; ++i)
    {
        const SlotState& state = slots[candidates[i]];
        if (!state.Works())
            continue;
        for (int w = 0; w < state.weight; ++w)
            scratch.push_back(static_cast<int8_t>(candidates[i]));
    }
    if (scratch.empty())
        return -1;
    const int picked = scratch[static_cast<std::size_t>(Random::Next()) % scratch.size()];
    scratch.clear();
    return picked;
}

// An unknown entry code gives an empty route. A draw of -1 matches neither of the pair, so the
// route goes to "pCentral". From EntryDown with Rudder broken and Dash working, Dash is drawn and
// the route is "pDown-1", "pDown-2", "pDown-3", "Dash".
EnemyRoutes::Route EnemyRoutes::PlanFromEntry(int entryCode, const Slots& slots, std::vector<int8_t>& scratch)
{
    Route route;
    int pair[2];
    switch (entryCode)
    {
    case EntryUpRight:
    case EntryUpLeft: pair[0] = CannonUp; pair[1] = Engine; break;
    case EntryMidUp:
    case EntryMidDown: pair[0] = Reload; pair[1] = CannonDown; break;
    case EntryDown: pair[0] = Rudder; pair[1] = Dash; break;
    default: return route;
    }
    const int r = PickWeighted(slots, pair, 2, scratch);
    const bool first = r == pair[0];
    const bool second = r == pair[1];
    switch (entryCode)
    {
    case EntryUpRight:
        Append(route, {"pUp-R1", "pUp-R2"});
        if (first) Append(route, {"CannonUp"});
        else if (second) Append(route, {"pUp-R3", "pUp-4", "pUp-5", "pUp-6", "Engine"});
        else Append(route, {"pUp-R3", "pUp-4", "pUp-5", "pCentral"});
        break;
    case EntryUpLeft:
        Append(route, {"pUp-L1", "pUp-L2"});
        if (first) Append(route, {"pUp-4", "pUp-R3", "pUp-R2", "CannonUp"});
        else if (second) Append(route, {"pUp-4", "pUp-5", "pUp-6", "Engine"});
        else Append(route, {"pUp-4", "pUp-5", "pCentral"});
        break;
    case EntryMidUp:
    case EntryMidDown:
        if (entryCode == EntryMidUp) Append(route, {"pMid-U1", "pMid-U2"});
        else Append(route, {"pMid-D1", "pMid-D2"});
        if (first) Append(route, {"Reload"});
        else if (second) Append(route, {"pMid-3", "pMid-4", "pMid-5", "CannonDown"});
        else Append(route, {"pMid-3", "pMid-4", "pMid-5", "pCentral"});
        break;
    // Only EntryDown gets here, because the first switch has already returned for unknown codes.
    default:
        Append(route, {"pDown-1", "pDown-2"});
        if (first) Append(route, {"Rudder"});
        else if (second) Append(route, {"pDown-3", "Dash"});
        else Append(route, {"pDown-3", "pCentral"});
        break;
    }
    return route;
}

// A station's end tries only its partner on the same level, without a draw, and otherwise leads to
// "pCentral", where all six compete by weight. Whether a station is occupied is not considered
// here; EnemyPaths finds that out on the last leg and plans again.
EnemyRoutes::Route EnemyRoutes::Replan(int endCode, const Slots& slots, std::vector<int8_t>& scratch)
{
    Route route;
    switch (endCode)
    {
    case EndEngine:
        if (slots[CannonUp].Works()) Append(route, {"pUp-6", "pUp-5", "pUp-4", "pUp-R3", "pUp-R2", "CannonUp"});
        else Append(route, {"pUp-6", "pUp-5", "pCentral"});
        break;
    case EndCannonUp:
        if (slots[Engine].Works()) Append(route, {"pUp-R2", "pUp-R3", "pUp-4", "pUp-5", "pUp-6", "Engine"});
        else Append(route, {"pUp-R2", "pUp-R3", "pUp-4", "pUp-5", "pCentral"});
        break;
    case EndReload:
        if (slots[CannonDown].Works()) Append(route, {"pMid-3", "pMid-4", "pMid-5", "CannonDown"});
        else Append(route, {"pMid-3", "pMid-4", "pMid-5", "pCentral"});
        break;
    case EndCannonDown:
        if (slots[Reload].Works()) Append(route, {"pMid-5", "pMid-4", "pMid-3", "Reload"});
        else Append(route, {"pMid-5", "pCentral"});
        break;
    case EndRudder:
        if (slots[Dash].Works()) Append(route, {"pDown-2", "pDown-3", "Dash"});
        else Append(route, {"pDown-2", "pDown-3", "pCentral"});
        break;
    case EndDash:
        if (slots[Rudder].Works()) Append(route, {"pDown-3", "pDown-2", "Rudder"});
        else Append(route, {"pCentral"});
        break;
    case EndCentral:
    {
        const int all[] = {CannonUp, Engine, Reload, Rudder, Dash, CannonDown};
        int slot = PickWeighted(slots, all, SlotCount, scratch);
        if (slot < 0)
            slot = FallbackFromCentral(slots);
        AppendFromCentral(route, slot);
        break;
    }
    default: break;
    }
    return route;
}
