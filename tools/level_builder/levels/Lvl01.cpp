// The level "Lvl01": the boat's first stretch of open sea. Buoys and beacons stand in the
// water along the way, scrolling past with the world, so the voyage shows.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

#include "game/levels/WorldMovement.h"
#include "game/ship/DespawnLogic.h"

#include <string>

namespace
{
    constexpr float StretchStart = 24.0f;
    constexpr float StretchEnd = 640.0f;
    constexpr float MarkSpacing = 12.0f;
    constexpr float SeaSurface = -2.0f;

    // A buoy or, every fourth mark, a beacon on a post, riding with the world.
    void AddSeaMark(LevelDraft& level, GameObject* parent, int index, float x)
    {
        const bool beacon = index % 4 == 3;
        GameObject* mark = level.Object(parent, (beacon ? "Beacon" : "Buoy") + std::to_string(index), {x, SeaSurface});
        WorldMovement& movement = level.Add<WorldMovement>(mark);
        movement.mSpeed = 1.0f;
        level.Add<DespawnLogic>(mark);
        const Color red(0.80f, 0.18f, 0.14f);
        const Color white(0.95f, 0.93f, 0.88f);
        if (beacon)
        {
            level.Sprite(level.Object(mark, "Post", {0.0f, 1.6f}, {0.35f, 4.0f}), "Assets/Sprites/WhiteRect.png",
                         "Sea", 2.6f, Color(0.35f, 0.25f, 0.18f));
            level.Sprite(level.Object(mark, "Light", {0.0f, 3.8f}, {0.8f, 0.8f}), "Assets/Sprites/WhiteCircle.png",
                         "Sea", 2.5f, Color(1.0f, 0.85f, 0.4f));
        }
        else
        {
            level.Sprite(level.Object(mark, "Float", {0.0f, 0.2f}, {1.2f, 1.0f}), "Assets/Sprites/WhiteCircle.png",
                         "Sea", 2.6f, index % 2 == 0 ? red : white);
            level.Sprite(level.Object(mark, "Top", {0.0f, 0.95f}, {0.2f, 0.9f}), "Assets/Sprites/WhiteRect.png",
                         "Sea", 2.7f, Color(0.2f, 0.2f, 0.22f));
        }
    }


    // The gameplay camera widens when Dezira flies high: more sky above the scenery's and
    // more water below it, in the day palette's top sky and front-water colours.
    void AddViewMargins(LevelDraft& level)
    {
        GameObject* margins = level.Object(nullptr, "ViewMargins");
        level.Sprite(level.Object(margins, "HighSky", {15.0f, 19.0f}, {200.0f, 20.5f}), "Assets/Sprites/WhiteRect.png",
                     "Sky", 10.5f, Color(0.36f, 0.58f, 0.86f));
        level.Sprite(level.Object(margins, "DeepWater", {15.0f, -19.0f}, {200.0f, 20.5f}),
                     "Assets/Sprites/WhiteRect.png", "SeaFront", 1.0f, Color(0.136f, 0.352f, 0.526f));
    }
}

DORVEL_LEVEL(8, "Lvl01")
{
    AddStandardTables(level);
    AddSeaScenery(level, {SkyKind::Day, -30.0f, 60.0f, true});
    AddViewMargins(level);
    // Where the editor's view starts; in play the gameplay camera frames the ship itself.
    CameraRigOptions camera;
    camera.position = {4.0f, 0.0f};
    camera.zoom = 9.0f;
    camera.followShip = true;
    AddCameraRig(level, camera);
    AddShipRig(level);
    AddMusic(level, "music_sea");

    GameObject* marks = level.Object(nullptr, "SeaMarks");
    int index = 0;
    for (float x = StretchStart; x < StretchEnd; x += MarkSpacing)
        AddSeaMark(level, marks, index++, x);
}
