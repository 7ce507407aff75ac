// The level "KamikazeButWithObjects": the intro. At evening the steamer leaves the forge's
// waters while the enemy's kamikazes gather above it; the prompts tell how to skip.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

#include "graphics/SpineAnimation.h"
#include "graphics/TextComponent.h"

DORVEL_LEVEL(3, "KamikazeButWithObjects")
{
    AddStandardTables(level);
    GameObject* camera = AddCameraRig(level, {{2.0f, 0.6f}});
    AddSeaScenery(level, {SkyKind::Dusk, -20.0f, 40.0f, true, camera});
    AddMusic(level, "music_hub");

    GameObject* intro = level.Object(nullptr, "Intro");
    GameObject* ship = level.Object(intro, "IntroShip", {0.0f, SeaSurfaceY() - 0.1f});
    float z = 8.0f;
    for (const char* part : {"HelixesShip", "RearSailsShip", "BackOfShip", "MidOfShip", "JawsBackShip", "FrontOfShip"})
        level.Spine(level.Object(ship, part), part, "idle", "Ship", z -= 1.0f, "normal");
    const glm::vec2 flock[] = {{7.0f, 3.2f}, {9.0f, 2.4f}, {10.5f, 3.6f}};
    for (int i = 0; i < 3; ++i)
    {
        GameObject* kamikaze = level.Object(intro, "Kamikaze" + std::to_string(i + 1), flock[i]);
        level.Spine(kamikaze, "Kamikaze", "flight", "Characters", 1.0f).mFlip = true;
    }

    GameObject* prompts = level.Object(camera, "Prompts", {1.15f, -0.86f});
    GameObject* background = level.Object(prompts, "textBG", {0.0f, 0.0f}, {0.62f, 0.1f});
    level.Sprite(background, "Assets/Sprites/Dialogue/TextBG.png", "HUD", 2.0f);
    GameObject* keyboard = level.Object(prompts, "KeyboardText");
    level.Text(keyboard, "Hold Space to skip", "HUD", 1.0f, 1.5f, Color(1.0f, 0.9f, 0.7f));
    GameObject* controller = level.Object(prompts, "ControllerText");
    level.Text(controller, "Hold A to skip", "HUD", 1.0f, 1.5f, Color(1.0f, 0.9f, 0.7f)).mVisible = false;
}
