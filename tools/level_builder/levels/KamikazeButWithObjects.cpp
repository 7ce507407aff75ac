// The level "KamikazeButWithObjects": the intro, played over the evening sea, with the
// prompts telling how to skip it.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

#include "graphics/TextComponent.h"

DORVEL_LEVEL(3, "KamikazeButWithObjects")
{
    AddStandardTables(level);
    AddSeaScenery(level, {SkyKind::Dusk, -20.0f, 40.0f});
    GameObject* camera = AddCameraRig(level);

    GameObject* intro = level.Object(nullptr, "Intro");
    GameObject* prompts = level.Object(intro, "Prompts", {0.0f, -4.2f});
    GameObject* background = level.Object(prompts, "textBG", {5.6f, 0.0f}, {5.6f, 0.7f});
    level.Sprite(background, "Assets/Sprites/WhiteRect.png", "HUD", 2.0f, Color(0.12f, 0.08f, 0.05f, 0.7f));
    GameObject* keyboard = level.Object(prompts, "KeyboardText", {5.6f, 0.0f});
    level.Text(keyboard, "Hold Space to skip", "HUD", 1.0f, 0.4f, Color(1.0f, 0.9f, 0.7f));
    GameObject* controller = level.Object(prompts, "ControllerText", {5.6f, 0.0f});
    level.Text(controller, "Hold A to skip", "HUD", 1.0f, 0.4f, Color(1.0f, 0.9f, 0.7f)).mVisible = false;
    (void)camera;
}
