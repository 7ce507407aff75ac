// The level "Logos": the first level, the studio's, the level tools' and the sound engine's
// marks one after the other on a dark stage before the intro.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

#include "game/presentation/LogoScreenManager.h"
#include "graphics/SpriteComponent.h"

DORVEL_LEVEL(1, "Logos")
{
    AddStandardTables(level);
    GameObject* camera = AddCameraRig(level);
    GameObject* stage = level.Object(camera, "Stage", {0.0f, 0.0f}, {3.8f, 2.1f});
    level.Sprite(stage, "Assets/Sprites/WhiteRect.png", "Sky", 1.0f, Color(0.09f, 0.07f, 0.06f));
    // The logo screen shows one at a time; the first shows from the start.
    // The studio's logo alone in the middle, then the two partners' side by side.
    const struct
    {
        const char* name;
        const char* image;
        glm::vec2 at;
        glm::vec2 size;
    } logos[] = {{"HV logo", "Assets/Sprites/Logos/HV_Logo.png", {0.0f, 0.0f}, {9.6f, 4.8f}},
                 {"Quillbramble logo", "Assets/Sprites/Logos/Quillbramble_Logo.png", {-4.4f, 0.0f}, {8.0f, 4.0f}},
                 {"FMOD logo", "Assets/Sprites/Logos/Sound_Logo.png", {4.4f, 0.0f}, {8.0f, 4.0f}}};
    bool first = true;
    for (const auto& logo : logos)
    {
        GameObject* object = level.Object(nullptr, logo.name, logo.at, logo.size);
        level.Sprite(object, logo.image, "HUD", 1.0f).mVisible = first;
        first = false;
    }
    level.Add<LogoScreenManager>(level.Object(nullptr, "LogoScreen"));
}
