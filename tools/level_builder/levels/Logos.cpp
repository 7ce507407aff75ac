// The level "Logos": the first level, three marks on a dark stage before the intro.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

#include "graphics/SpriteComponent.h"

namespace
{
    void AddLogo(LevelDraft& level, const std::string& name, float x, const Color& colour, const Color& rim)
    {
        GameObject* logo = level.Object(nullptr, name, {x, 0.0f}, {2.4f, 2.4f});
        level.Sprite(logo, "Assets/Sprites/WhiteCircle.png", "HUD", 2.0f, rim);
        GameObject* face = level.Object(logo, "Face", {0.0f, 0.0f}, {0.86f, 0.86f});
        level.Sprite(face, "Assets/Sprites/WhiteCircle.png", "HUD", 1.0f, colour);
    }
}

DORVEL_LEVEL(1, "Logos")
{
    AddStandardTables(level);
    AddCameraRig(level);
    GameObject* stage = level.Object(nullptr, "Stage", {0.0f, 0.0f}, {40.0f, 12.0f});
    level.Sprite(stage, "Assets/Sprites/WhiteRect.png", "Sky", 1.0f, Color(0.10f, 0.08f, 0.07f));
    AddLogo(level, "HV logo", -5.0f, Color(0.80f, 0.55f, 0.25f), Color(0.45f, 0.28f, 0.12f));
    AddLogo(level, "Quillbramble logo", 0.0f, Color(0.45f, 0.65f, 0.40f), Color(0.22f, 0.34f, 0.20f));
    AddLogo(level, "FMOD logo", 5.0f, Color(0.40f, 0.55f, 0.80f), Color(0.20f, 0.28f, 0.45f));
}
