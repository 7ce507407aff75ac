// The gameplay ship's look: the six skeleton parts of the paddle steamer, all at the ship's
// origin (they are drawn around it), scaled so the hull spans the decks, walls and hold the
// ship rig lays out for play. The rig's solids keep their boxes and lose their sprites: the
// skeletons draw the decks and the floor where those boxes stand.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "core/Log.h"
#include "graphics/SpriteComponent.h"

namespace
{
    // Skeleton pixels are hundredths of a unit; the parts are drawn 40 pixels to a unit.
    constexpr float PartScale = 2.5f;

    struct PartPlace
    {
        const char* skeleton;
        float z;  // higher is further back
    };
    // The hold's back wall furthest back, then the wheels and sails, the hull in front.
    const PartPlace Parts[] = {{"MidOfShip", 8.0f}, {"HelixesShip", 7.8f}, {"RearSailsShip", 7.7f},
                               {"JawsBackShip", 7.1f}, {"BackOfShip", 7.0f}, {"FrontOfShip", 6.9f}};

    const char* const DrawnSolids[] = {"UpperDeck", "HoldFloor", "HoldShelf", "SternWall", "BowWall"};
}

void AddShipLook(LevelDraft& level, GameObject* ship)
{
    for (const PartPlace& part : Parts)
    {
        GameObject* object = level.Object(ship, part.skeleton, {0.0f, 0.0f}, {PartScale, PartScale});
        level.Spine(object, part.skeleton, "idle", "Ship", part.z, "normal");
    }
    for (const char* name : DrawnSolids)
    {
        GameObject* solid = ship->FindChild(name);
        SpriteComponent* sprite = solid ? solid->GetComponent<SpriteComponent>() : nullptr;
        if (!sprite)
        {
            Log::Error("ShipLook", "AddShipLook", std::string("no drawn solid \"") + name + "\" under the ship");
            continue;
        }
        sprite->mVisible = false;
    }
}
