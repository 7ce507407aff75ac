// The level "FinalLevel": home again at night; the ship sails into the harbour, the
// market celebrates with confetti and chickens, and the credits roll.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

#include "data/FilePath.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"
#include "physics/RigidBody.h"

namespace
{
    const char* const CreditLines[] = {
        "Dorvelhaven", "", "A steam boat, a wrench and a sea serpent", "", "Made with our own engine and tools", "",
        "Thank you for playing!",
    };
}

DORVEL_LEVEL(7, "FinalLevel")
{
    SeaLevelOptions options;
    options.sky = SkyKind::Night;
    options.music = "music_credits";
    options.length = 40.0f;
    options.fromX = -30.0f;
    const SeaLevel sea = AddSeaLevel(level, options);
    level.Object(nullptr, "ShipMoving");

    const float ground = SeaSurfaceY() + 0.2f;
    GameObject* harbour = level.Object(nullptr, "Harbour");
    level.Picture(harbour, "MarketBack", "Assets/Sprites/Scenery/Market/MarketBack.png", {1024, 512}, {34.0f, ground + 6.1f},
                  1.53f, "Landmarks", 3.0f);
    level.Picture(harbour, "HangarBack", "Assets/Sprites/Scenery/Hangar/HangarBack.png", {1024, 512}, {58.0f, ground + 6.1f},
                  1.53f, "Landmarks", 3.0f);
    level.Picture(harbour, "Dock", "Assets/Sprites/Scenery/Hub/Dock.png", {1024, 192}, {40.0f, ground}, 1.7f, "Landmarks", 1.0f);
    for (const char* name : {"HangarEntrance", "MarketEntrance"})
    {
        GameObject* entrance = level.Object(harbour, name, {name[0] == 'H' ? 58.0f : 34.0f, ground + 2.5f}, {3.0f, 5.0f});
        level.Box(entrance, "trigger", true);
    }

    GameObject* chickens = level.Object(nullptr, "Chickens");
    level.UseTexture("Assets/Sprites/Creatures/Chicken.png", FilePath("Assets/Sprites/Creatures/meta_Chicken.json").mFullPath);
    level.UseAnimation("a_chicken_walk");
    for (int i = 0; i < 4; ++i)
    {
        GameObject* chicken = level.Object(chickens, "Chicken" + std::to_string(i + 1), {30.0f + 2.9f * i, ground + 1.5f}, {1.0f, 1.0f});
        level.SpriteRect(chicken, "chicken_walk_0", "Characters", 1.2f).mFlip = i % 2 == 1;
        level.Add<SpriteAnimation>(chicken).mAnimationName = "a_chicken_walk";
        level.Add<RigidBody>(chicken);
    }
    const Color colours[] = {{0.9f, 0.25f, 0.2f}, {0.25f, 0.45f, 0.9f}, {0.3f, 0.8f, 0.35f}, {0.95f, 0.85f, 0.25f}};
    const char* const names[] = {"red", "blue", "green", "yellow"};
    for (int c = 1; c <= 2; ++c)
    {
        GameObject* confetti = level.Object(nullptr, "Confetti" + std::to_string(c), {30.0f + 10.0f * c, ground + 7.0f});
        for (int i = 0; i < 4; ++i)
        {
            GameObject* burst = level.Object(confetti, names[i]);
            ParticleSystem& particles = level.Particles(burst, "Assets/Sprites/Particles/Confetti.png", "FrontTerm", false);
            particles.mInitColorRange[0] = particles.mInitColorRange[1] = colours[i];
        }
    }

    GameObject* credits = level.Object(sea.camera, "CreditsRoll", {0.0f, -1.3f});
    for (size_t i = 0; i < std::size(CreditLines); ++i)
    {
        GameObject* line = level.Object(credits, "Line" + std::to_string(i + 1), {0.0f, -0.12f * i});
        level.Text(line, CreditLines[i], "HUD", 1.0f, 2.2f, Color(1.0f, 0.93f, 0.75f), "cella");
    }
    GameObject* key = level.Object(credits, "GoFasterKey", {1.15f, 0.45f});
    level.Text(key, "Hold Space to go faster", "HUD", 1.0f, 0.8f, Color(1.0f, 0.9f, 0.7f));
    GameObject* pad = level.Object(credits, "GoFasterCon", {1.15f, 0.45f});
    level.Text(pad, "Hold A to go faster", "HUD", 1.0f, 0.8f, Color(1.0f, 0.9f, 0.7f)).mVisible = false;
}
