// The level "Tutorial": the home harbour with the main menu over it, Dezira's workshop,
// the market and the hangar where the tutorial plays, and "ActualLvl1", the first stretch of
// sea beyond the harbour mouth.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

#include "data/FilePath.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"

namespace
{
    GameObject* Trigger(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                        bool cameraUpdate)
    {
        GameObject* trigger = level.Object(parent, name, at, size);
        level.Box(trigger, "trigger", true);
        if (cameraUpdate)
            level.Tag(trigger, "CameraUpdate");
        return trigger;
    }

    void AddHarbour(LevelDraft& level)
    {
        GameObject* harbour = level.Object(nullptr, "Harbour");
        const float ground = SeaSurfaceY() + 0.2f;
        // The lighthouse stands on the breakwater ahead of the moored ship, in sight from the
        // menu; the workshop, market and hangar line the quay behind it.
        level.Picture(harbour, "Lighthouse", "Assets/Sprites/Scenery/Hub/Lighthouse.png", {256, 768}, {18.5f, ground + 7.82f}, 1.27f,
                      "Landmarks", 3.0f);
        level.Picture(harbour, "Hangar", "Assets/Sprites/Scenery/Hub/Hangar.png", {1024, 768}, {-54.2f, ground + 6.8f}, 1.27f,
                      "Landmarks", 2.5f);
        GameObject* house = level.Picture(harbour, "HouseRecortada", "Assets/Sprites/Scenery/Hub/House.png", {512, 512},
                                          {-25.3f, ground + 6.12f}, 1.53f, "Landmarks", 2.0f);
        (void)house;
        level.Picture(harbour, "Market", "Assets/Sprites/Scenery/Market/Stall.png", {384, 384}, {-42.3f, ground + 4.08f}, 1.36f,
                      "Landmarks", 1.8f);
        GameObject* dock = level.Picture(harbour, "Dock", "Assets/Sprites/Scenery/Hub/Dock.png", {1024, 192}, {-30.4f, ground},
                                         1.7f, "Landmarks", 1.0f);
        level.Tag(dock, "Platform");
        level.OrientedBox(dock, "platform");

        GameObject* dummy = level.Picture(harbour, "Dummy", "Assets/Sprites/Scenery/Hub/Dummy.png", {128, 192},
                                          {-32.1f, ground + 2.72f}, 1.36f, "Characters", 1.5f);
        level.Box(dummy, "enemy");
        level.Add<RigidBody>(dummy);
        GameObject* head = level.Picture(dummy, "DummyHead", "Assets/Sprites/Scenery/Hub/DummyHead.png", {96, 96},
                                         {-32.1f, ground + 4.59f}, 1.36f, "Characters", 1.4f);
        level.Add<RigidBody>(head);

        GameObject* chicken = level.Object(harbour, "Chicken", {-38.05f, ground + 1.53f}, {1.0f, 1.0f});
        level.UseTexture("Assets/Sprites/Creatures/Chicken.png", FilePath("Assets/Sprites/Creatures/meta_Chicken.json").mFullPath);
        level.UseAnimation("a_chicken_walk");
        level.SpriteRect(chicken, "chicken_walk_0", "Characters", 1.2f);
        level.Add<SpriteAnimation>(chicken).mAnimationName = "a_chicken_walk";
        level.Add<RigidBody>(chicken);
        for (int i = 1; i <= 3; ++i)
            level.Object(harbour, "path" + std::to_string(i), {-40.6f + 2.55f * i, ground + 1.53f});

        for (int i = 1; i <= 2; ++i)
        {
            GameObject* door = level.Picture(harbour, "BlockingDoor" + std::to_string(i), "Assets/Sprites/Scenery/Hub/Door.png",
                                             {128, 256}, {-47.4f - 5.1f * i, ground + 3.4f}, 1.36f, "Landmarks", 1.2f);
            level.Box(door, "platform");
        }
        GameObject* keeper = level.Placed(harbour, "TalkShopKeeper", {-42.3f, ground + 0.85f}, {PropScale, PropScale});
        level.Spine(keeper, "ShopKeeper", "idle", "Characters", 1.0f);
        level.Box(keeper, "trigger", true, {2.0f, 2.0f}, {0.0f, 1.0f});
        level.Tag(keeper, "CameraUpdate");
        GameObject* mechanic = level.Placed(harbour, "Mecanica", {-49.1f, ground + 0.85f}, {PropScale, PropScale});
        level.Spine(mechanic, "Mecanica", "idle", "Characters", 1.0f);
        GameObject* back = level.Placed(harbour, "HangarFront", {-54.2f, ground + 0.68f}, {PropScale, PropScale});
        level.Spine(back, "HangarFront", "idle", "Landmarks", 1.0f);
        GameObject* door = level.Placed(harbour, "HangarMid", {-54.2f, ground + 0.68f}, {PropScale, PropScale});
        level.Spine(door, "HangarMid", "idle", "Landmarks", 1.1f);
        level.Box(door, "platform", false, {3.0f, 2.7f}, {0.0f, 1.35f});
        GameObject* lever = level.Placed(harbour, "Lever", {-50.46f, ground + 0.85f}, {PropScale, PropScale});
        level.Spine(lever, "Lever", "idle", "Characters", 1.1f);
        GameObject* sparks = level.Object(lever, "LeverSparks");
        level.Particles(sparks, "Assets/Sprites/Particles/Spark.png", "Characters", false);

        for (const char* name : {"ArrowHangar", "ArrowWheel", "ArrowDash"})
        {
            GameObject* arrow = level.Object(harbour, name, {-44.0f, ground + 5.1f}, {0.8f, 0.4f});
            level.Sprite(arrow, "Assets/Sprites/HUD/Arrow.png", "FrontTerm", 1.0f).mVisible = false;
        }
        Trigger(level, harbour, "tutoWheel", {-12.21f, ground + 2.55f}, {1.0f, 1.5f}, false)->GetComponent<BoxCollider>()->mActive = false;
        Trigger(level, harbour, "Wheel", {-12.21f, ground + 2.55f}, {1.0f, 1.5f}, false);
        const char* const cameraTriggers[] = {"BridgeCamera", "DeziraCamera", "SeeMarket", "DeziraCameraXY", "ShipCamera"};
        for (int i = 0; i < 5; ++i)
            Trigger(level, harbour, cameraTriggers[i], {-50.8f + 7.65f * i, ground + 2.55f}, {1.0f, 3.0f}, true);
        Trigger(level, harbour, "Inside", {-54.2f, ground + 2.55f}, {3.0f, 3.0f}, false);
        Trigger(level, harbour, "DiaFly", {-33.8f, ground + 5.1f}, {1.0f, 2.0f}, false);
        level.Object(harbour, "DeactivateHouse", {-25.3f, ground + 10.2f});
        level.Object(harbour, "ChangeLevel");
    }

    void AddFirstStretch(LevelDraft& level)
    {
        GameObject* stretch = level.Object(nullptr, "ActualLvl1");
        GameObject* second = level.Object(stretch, "secondMoving");
        GameObject* third = level.Object(stretch, "thirdMoving");
        AddRock(level, second, "Rock1", 60.0f, 2);
        AddRock(level, second, "RockArch", 110.0f, 1);
        AddRock(level, third, "lastRock", 170.0f, 0);
        GameObject* presentation = level.Object(stretch, "BombaPresentation", {230.0f, 0.0f});
        AddEnemy(level, presentation, "PresentationBomber", "Bomber", "Idle", {230.0f, 4.0f});
        AddMine(level, stretch, "Mine1", {140.0f, SeaSurfaceY() + 0.3f});
    }
}

DORVEL_LEVEL(4, "Tutorial")
{
    SeaLevelOptions options;
    options.music = "music_hub";
    options.length = 80.0f;
    options.fromX = -70.0f;
    const SeaLevel sea = AddSeaLevel(level, options);
    AddHub(level, sea.camera);
    AddHarbour(level);
    AddFirstStretch(level);
}
