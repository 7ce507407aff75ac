// The level "Lvl01": the boat's first stretch of open sea. Buoys and beacons stand in the
// water along the way, scrolling past with the world, so the voyage shows; rocks, mines and
// the first of the enemy crew come at it, and at the end stands the King's castle.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

#include "game/levels/WorldMovement.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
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

    // The castle: the building first, the slow-down marker second, as the event expects;
    // the building rides with the world, the event itself stays.
    void AddCastle(LevelDraft& level, float x)
    {
        const float ground = SeaSurface;
        GameObject* event = level.Object(nullptr, "CastleEvent");
        GameObject* castle = level.Picture(event, "Castle", "Assets/Sprites/Scenery/Castle.png", {768, 768},
                                           {x, ground + 5.6f}, 0.62f * PropScale, "Landmarks", 2.0f);
        RideWithWorld(level, castle);
        level.Placed(event, "SpeedDown", {x - 20.0f, 0.0f});
        GameObject* king = level.Placed(castle, "King", {x - 4.4f, ground + 0.7f}, {PropScale, PropScale});
        level.Spine(king, "King", "idle", "Characters", 1.0f).mFlip = true;
        GameObject* bubble = level.Placed(king, "Bocata", {x - 4.0f, ground + 4.4f}, {PropScale, PropScale});
        level.Spine(bubble, "Bocata", "idle", "Characters", 0.5f).mVisible = false;
        GameObject* prompt = level.Placed(bubble, "E", {x - 3.4f, ground + 4.6f}, {0.6f, 0.6f});
        level.Sprite(prompt, "Assets/Sprites/Dialogue/Prompt_E.png", "Characters", 0.4f).mVisible = false;
        GameObject* wall = level.Placed(castle, "CastleCollider", {x, ground + 0.3f}, {10.0f, 0.6f});
        level.Tag(wall, "Platform");
        level.OrientedBox(wall, "platform");
    }

    void AddHazards(LevelDraft& level)
    {
        GameObject* hazards = level.Object(nullptr, "Hazards");
        const float rocks[] = {60.0f, 130.0f, 210.0f, 300.0f, 420.0f};
        for (int i = 0; i < 5; ++i)
            AddRock(level, hazards, "Rock" + std::to_string(i + 1), rocks[i], i);
        const float mines[] = {90.0f, 260.0f, 480.0f};
        for (int i = 0; i < 3; ++i)
            AddMine(level, hazards, "Mine" + std::to_string(i + 1), {mines[i], SeaSurface + 0.3f});
        AddPowerUp(level, hazards, "PowerUp1", {230.0f, 3.0f});
        // One grunt for each height of entry: the bow's deck, the upper deck, the stern.
        AddGrunt(level, hazards, "Grunt1", {170.0f, 4.0f});
        AddGrunt(level, hazards, "Grunt2", {250.0f, 9.0f});
        AddGrunt(level, hazards, "Grunt3", {330.0f, -2.0f});
        AddBomber(level, hazards, "Bomber1", {290.0f, 5.0f});
        AddBomber(level, hazards, "Bomber2", {390.0f, -3.0f});
        AddKamikaze(level, hazards, "Kamikaze1", {350.0f, 6.0f});
        AddKamikaze(level, hazards, "Kamikaze2", {440.0f, 2.0f});
        AddArcher(level, hazards, "Archer1", {370.0f, 8.0f});
        AddArcher(level, hazards, "Archer2", {500.0f, 7.0f});
    }
}

DORVEL_LEVEL(8, "Lvl01")
{
    AddStandardTables(level);
    AddViewMargins(level);
    // Where the editor's view starts; in play the gameplay camera frames the ship itself.
    CameraRigOptions camera;
    camera.position = {4.0f, 0.0f};
    camera.zoom = 9.0f;
    camera.followShip = true;
    GameObject* view = AddCameraRig(level, camera);
    AddShipHud(level, view);
    AddDialogueBox(level, view);
    AddSeaScenery(level, {SkyKind::Day, -30.0f, 60.0f, true, view, true});
    AddShipRig(level);
    AddMusic(level, "music_sea");
    level.UseArchetype("Pause");
    level.UseArchetype("Milestone");

    GameObject* marks = level.Object(nullptr, "SeaMarks");
    int index = 0;
    for (float x = StretchStart; x < StretchEnd; x += MarkSpacing)
        AddSeaMark(level, marks, index++, x);
    AddHazards(level);
    AddCastle(level, StretchEnd + 20.0f);
}
