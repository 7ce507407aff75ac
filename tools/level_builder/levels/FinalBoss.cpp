// The level "FinalBoss": the storm, and the serpent rising from the sea ahead of the ship,
// its head leading ten segments and the tail.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/OBBCollider.h"

#include <cmath>

namespace
{
    constexpr float BossScale = PropScale * 1.4f;

    GameObject* Segment(LevelDraft& level, GameObject* parent, const std::string& name, const std::string& skeleton,
                        glm::vec2 at, float z)
    {
        GameObject* segment = level.Object(parent, name, at, {BossScale, BossScale});
        level.Spine(segment, skeleton, "Idle", "Characters", z);
        level.OrientedBox(segment, "enemy").mSizeMultiplier = {1.3f, 1.3f};
        return segment;
    }

    GameObject* Effect(LevelDraft& level, GameObject* parent, const std::string& name, const std::string& skeleton,
                       const std::string& animation, glm::vec2 at)
    {
        GameObject* effect = level.Object(parent, name, at);
        SpineAnimation& spine = level.Spine(effect, skeleton, animation, "Characters", 0.2f);
        spine.mVisible = false;
        spine.mPaused = true;
        return effect;
    }
}

DORVEL_LEVEL(6, "FinalBoss")
{
    SeaLevelOptions options;
    options.sky = SkyKind::Storm;
    options.music = "music_boss";
    options.length = 60.0f;
    options.playerArchetype = "Player";
    const SeaLevel sea = AddSeaLevel(level, options);
    level.UseArchetype("Player");

    GameObject* boss = level.Object(nullptr, "FinalBoss");
    GameObject* head = Segment(level, boss, "Head", "BossHead", {12.5f, 6.5f}, 1.0f);
    Effect(level, head, "Charge", "BossCharge", "Carga", {-1.8f, -0.3f});
    Effect(level, head, "Growl", "BossGrowl", "animation", {-1.2f, 0.2f});
    Effect(level, head, "Explosion", "BossExplosion", "animation", {0.0f, 0.0f});
    // The body trails right of the head in a wave, rising and sinking into the sea.
    for (int i = 1; i <= 10; ++i)
    {
        const float x = 12.5f + 1.1f * BossScale * i;
        const float y = 5.0f + 2.4f * std::sin(i * 0.8f) - 0.7f * i;
        Segment(level, boss, "Segment" + std::to_string(i), "BossSegment", {x, y}, 1.0f + 0.05f * i);
    }
    Segment(level, boss, "SegmentEnd", "BossSegmentEnd", {12.5f + 1.1f * BossScale * 11.0f, -3.5f}, 1.6f);
    GameObject* fire = level.Object(boss, "BossFire", {8.0f, 5.5f}, {BossScale, BossScale});
    SpineAnimation& flames = level.Spine(fire, "BossFire", "animation", "Characters", 0.3f);
    flames.mVisible = false;
    level.OrientedBox(fire, "EnemyBullet").mActive = false;

    // The boss's health bar at the top of the screen.
    GameObject* health = level.Object(sea.camera, "BossHealth", {0.0f, 0.78f});
    GameObject* back = level.Object(health, "BossHealthBG", {0.0f, 0.0f}, {1.4f, 0.09f});
    level.Sprite(back, "Assets/Sprites/HUD/BossBarFrame.png", "HUD", 3.0f);
    GameObject* front = level.Object(health, "BossHealthFront", {0.0f, 0.0f}, {1.3f, 0.05f});
    level.Sprite(front, "Assets/Sprites/HUD/BossBarFill.png", "HUD", 2.0f);
    AddBossScripts(level, head, front);
    GameObject* rush = level.Object(sea.camera, "RushWarning");
    for (const char* bar : {"TopBar", "BotBar", "MidBar"})
    {
        GameObject* stripe = level.Object(rush, bar, {0.0f, bar[0] == 'T' ? 0.5f : bar[0] == 'B' ? -0.5f : 0.0f}, {3.6f, 0.08f});
        level.Sprite(stripe, "Assets/Sprites/HUD/RushBar.png", "HUD", 2.5f).mVisible = false;
    }
}
