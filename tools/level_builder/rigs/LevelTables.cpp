// The render layers and collision groups of every level, in one place. Layers draw from the
// highest position (furthest back) to the lowest; the built-in "Default" sits at 0, so
// scenery lies above it and the foreground and the HUD below. Layer names are the ones
// the game's scripts look up; a level that does not use one pays nothing for it.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

namespace
{
    const LayerSpec Layers[] = {
        // Sky opens the render-to-texture range and the HUD closes it: a fade switches the
        // range on and composites the whole picture through its shader.
        {"Sky", 100.0f, "FadeIn", false, true, false},
        {"Clouds", 90.0f},
        {"FarStrip", 80.0f},
        {"NearStrip", 70.0f},
        {"Landmarks", 60.0f},
        {"Sea", 50.0f},
        {"OutsideLayer", 20.0f},
        {"InsideLayer", 19.0f},
        {"Ship", 10.0f},
        {"Characters", 5.0f},
        {"SeaFront", -10.0f},
        {"FrontTerm", -20.0f},
        {"Front Term", -21.0f},
        {"Term1", -25.0f},
        {"CloudsFront", -30.0f},
        {"BossLaser", -40.0f},
        {"HUD", -100.0f, "Blur", false, false, true},
    };

    // The groups the game's scripts name, and the ones its colliders are sorted into.
    const char* const Groups[] = {"BossFire", "EnemyBullet", "bomb",   "bullet", "enemy",  "hull",
                                  "mine",     "platform",    "player", "sensor", "trigger"};

    const char* const Meeting[][2] = {
        {"!default", "!default"}, {"player", "platform"}, {"player", "enemy"},   {"player", "EnemyBullet"},
        {"player", "trigger"},    {"player", "bomb"},     {"bullet", "enemy"},   {"bullet", "bomb"},
        {"hull", "enemy"},        {"hull", "EnemyBullet"}, {"hull", "bomb"},     {"hull", "trigger"},
        {"enemy", "platform"},    {"bomb", "platform"},
        // Arrows strike rocks and decks; mines meet the hull, shots, blasts, rocks and enemies.
        {"EnemyBullet", "platform"}, {"EnemyBullet", "enemy"}, {"mine", "hull"}, {"mine", "bullet"},
        {"mine", "player"},          {"mine", "enemy"},
        // The sonar's sensor notices rocks.
        {"sensor", "enemy"},
        // The boss's flame burns Dezira and the stations it reaches.
        {"BossFire", "player"},      {"BossFire", "trigger"},
    };
}

void AddStandardTables(LevelDraft& level)
{
    for (const LayerSpec& layer : Layers)
        level.Layer(layer);
    level.Groups(std::vector<std::string>(std::begin(Groups), std::end(Groups)));
    for (const auto& pair : Meeting)
        level.Collide(pair[0], pair[1]);
    level.DrawLimits(-100.0f, 200.0f);
}
