// The level "Lvl02": it starts held at the forge, passes under the great arch at evening
// and puts in at the city, then leaves it for the boss's waters.
#include "Forge.h"
#include "LevelCatalog.h"

#include "data/FilePath.h"
#include "graphics/ParticleSystem.h"
#include "graphics/TextComponent.h"

namespace
{
    constexpr float ArchX = 120.0f;
    constexpr float CityX = 250.0f;

    GameObject* Trigger(LevelDraft& level, GameObject* parent, const std::string& name, float x)
    {
        GameObject* trigger = level.Object(parent, name, {x, 0.0f}, {1.0f, 14.0f});
        level.Box(trigger, "trigger", true);
        RideWithWorld(level, trigger);
        return trigger;
    }
}

DORVEL_LEVEL(0, "Lvl02")
{
    SeaLevelOptions evening;
    evening.sky = SkyKind::Dusk;
    const SeaLevel sea = AddSeaLevel(level, evening);
    AddLvl2Camera(level, sea.camera);
    AddForgeEvent(level, -8.0f);

    GameObject* triggers = level.Object(nullptr, "Triggers");
    Trigger(level, triggers, "ArchExitActivate", ArchX + 6.0f);
    Trigger(level, triggers, "FollowShip", ArchX + 12.0f);
    Trigger(level, triggers, "CityEnter", CityX - 10.0f);
    Trigger(level, triggers, "ShipInCity", CityX - 4.0f);
    Trigger(level, triggers, "FollowDezira", CityX - 2.0f);
    Trigger(level, triggers, "NPCCity", CityX + 2.0f);
    Trigger(level, triggers, "GruntEscape", CityX + 6.0f);
    Trigger(level, triggers, "LeaveTheCity", CityX + 20.0f);

    GameObject* arch = level.Picture(nullptr, "BigArch", "Assets/Sprites/Scenery/City/BigArch.png", {1024, 768}, {ArchX, SeaSurfaceY() + 7.14f},
                  0.75f, "Landmarks", 2.0f);
    RideWithWorld(level, arch);
    GameObject* rocks = level.Object(nullptr, "Stretch");
    AddRock(level, rocks, "Rock1", 60.0f, 0);
    AddRock(level, rocks, "Rock2", 180.0f, 2);
    AddEnemy(level, rocks, "Archer1", "Archer", "Idle", {181.0f, SeaSurfaceY() + 2.4f});

    GameObject* city = level.Placed(nullptr, "City", {CityX, SeaSurfaceY() + 5.1f});
    RideWithWorld(level, city);
    level.Picture(city, "CityBack", "Assets/Sprites/Scenery/City/CityBack.png", {1024, 512}, {CityX + 6.8f, SeaSurfaceY() + 6.8f},
                  1.0f, "Landmarks", 4.0f);
    level.Picture(city, "Houses", "Assets/Sprites/Scenery/City/Houses.png", {1024, 384}, {CityX + 6.8f, SeaSurfaceY() + 4.42f},
                  1.0f, "Landmarks", 3.0f);
    level.Picture(city, "Anchor", "Assets/Sprites/Scenery/City/Anchor.png", {256, 256}, {CityX - 6.8f, SeaSurfaceY() + 2.04f},
                  0.7f, "Landmarks", 2.0f);
    level.Picture(city, "Stick", "Assets/Sprites/Scenery/City/Stick.png", {64, 512}, {CityX - 10.2f, SeaSurfaceY() + 4.42f}, 2.31f,
                  "Landmarks", 2.2f);
    level.Picture(city, "FrontColumn1", "Assets/Sprites/Scenery/City/FrontColumn.png", {128, 768},
                  {CityX - 3.4f, SeaSurfaceY() + 7.65f}, 1.27f, "FrontTerm", 2.0f);
    level.Picture(city, "FrontColumn2", "Assets/Sprites/Scenery/City/FrontColumn.png", {128, 768},
                  {CityX + 15.3f, SeaSurfaceY() + 7.65f}, 1.27f, "FrontTerm", 2.0f);
    for (int i = 0; i < 3; ++i)
    {
        GameObject* floor = level.Picture(city, "Floor" + std::to_string(i + 1), "Assets/Sprites/Scenery/City/Floor.png",
                                          {512, 64}, {CityX + i * 13.6f, SeaSurfaceY() + 0.85f}, 1.7f, "Landmarks", 1.5f);
        level.Tag(floor, "Platform");
        level.OrientedBox(floor, "platform");
    }
    GameObject* npc = level.Placed(city, "CityNPC", {CityX + 5.1f, SeaSurfaceY() + 1.27f}, {PropScale, PropScale});
    level.Spine(npc, "CityNPC", "idle", "Characters", 1.0f).mFlip = true;
    GameObject* bubble = level.Placed(npc, "Bocata", {CityX + 5.27f, SeaSurfaceY() + 4.76f}, {PropScale, PropScale});
    level.Spine(bubble, "Bocata", "idle", "Characters", 0.5f).mVisible = false;
    GameObject* words = level.Placed(npc, "NPCText", {CityX + 5.27f, SeaSurfaceY() + 4.93f});
    level.Text(words, "Good luck!", "Characters", 0.4f, 12.0f, Color(0.2f, 0.15f, 0.1f)).mVisible = false;

    GameObject* broken = level.Picture(nullptr, "BrokenDash", "Assets/Sprites/Scenery/City/BrokenDash.png", {256, 192},
                                       {CityX + 20.4f, SeaSurfaceY() + 2.04f}, 1.36f, "Landmarks", 1.0f);
    RideWithWorld(level, broken);
    for (int i = 1; i <= 2; ++i)
    {
        GameObject* smoke = level.Placed(broken, "SmokeParticle" + std::to_string(i), {CityX + 20.0f + 0.6f * i, SeaSurfaceY() + 3.0f});
        level.Particles(smoke, "Assets/Sprites/Particles/Smoke.png", "Landmarks", false);
    }
    GameObject* grunt = AddEnemy(level, nullptr, "EscapingGrunt", "Grunt", "walking Cycle", {CityX + 13.6f, SeaSurfaceY() + 1.27f});
    (void)grunt;
}
