// The level "FinalBoss": the storm, and the serpent rising from the sea ahead of the ship,
// its head leading ten segments and the tail.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

#include "game/enemies/FinalBossCollision.h"
#include "game/presentation/CameraLogic.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/CircleCollider.h"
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
    // What the fight makes as it goes: the called crew and what they make in turn (the
    // archer's arrows, the bomber's bomb and its blasts), the death's explosions, its sounds.
    for (const char* archetype : {"Grunt", "Archer", "ArcherBullet", "Kamikaze", "Bomber", "Bomb", "BombExplosion",
                                  "BombExplosion2", "Explosion", "Cone"})
        level.UseArchetype(archetype);
    for (const char* sound : {"sfx_boss_call", "sfx_boss_fire", "sfx_boss_wind", "sfx_boss_anticipation", "sfx_kamikaze_explosion",
                              "sfx_grunt_attack", "sfx_grunt_dead", "sfx_bomber_attack", "sfx_bomber_death"})
        level.UseSound(sound);

    GameObject* boss = level.Object(nullptr, "FinalBoss");
    GameObject* head = Segment(level, boss, "Head", "BossHead", {12.5f, 6.5f}, 1.0f);
    // The charge's glow is a weak spot while it shows: a hit there counts as one on the head.
    GameObject* charge = Effect(level, head, "Charge", "BossCharge", "Carga", {-1.8f, -0.3f});
    level.Circle(charge, "enemy", true).mActive = false;
    level.Add<FinalBossCollision>(charge).mHead = true;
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
    // The flame leaves the jaws ahead of the head and turns with it.
    // (about 10 long; drawn tip first, so mirrored to point where the head looks).
    GameObject* fire = level.Object(head, "BossFire", {-3.3f, -0.4f}, {1.6f, 1.4f});
    SpineAnimation& flames = level.Spine(fire, "BossFire", "animation", "Characters", 0.3f);
    flames.mVisible = false;
    flames.mFlip = true;
    OBBCollider& burn = level.OrientedBox(fire, "BossFire", true);
    burn.mActive = false;
    burn.mSizeMultiplier = {2.6f, 0.6f};
    AddBossFire(level, fire);

    // The boss's health bar at the top of the screen.
    GameObject* health = level.Object(sea.camera, "BossHealth", {0.0f, 0.78f});
    GameObject* back = level.Object(health, "BossHealthBG", {0.0f, 0.0f}, {1.4f, 0.09f});
    level.Sprite(back, "Assets/Sprites/HUD/BossBarFrame.png", "HUD", 3.0f);
    GameObject* front = level.Object(health, "BossHealthFront", {0.0f, 0.0f}, {1.3f, 0.05f});
    level.Sprite(front, "Assets/Sprites/HUD/BossBarFill.png", "HUD", 2.0f);
    AddBossScripts(level, head, front);
    // The rush warning: three bars across the sea at the height the boss will rush at.
    GameObject* rush = level.Object(nullptr, "RushWarning", {4.0f, 0.0f});
    for (const char* bar : {"TopBar", "BotBar", "MidBar"})
    {
        const float y = bar[0] == 'T' ? 2.2f : bar[0] == 'B' ? -2.2f : 0.0f;
        GameObject* stripe = level.Object(rush, bar, {0.0f, y}, {70.0f, bar[0] == 'M' ? 0.5f : 0.25f});
        level.Sprite(stripe, "Assets/Sprites/HUD/RushBar.png", "FrontTerm", 0.2f).mVisible = false;
    }
    AddRushWarning(level, rush);
    // The fight's own camera director places the camera in place of the gameplay camera.
    sea.camera->RemoveComponent<CameraLogic>();
    AddBossCamera(level, sea.camera);
}
