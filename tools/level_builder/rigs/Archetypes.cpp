// The archetypes the game's scripts make objects from, each built by the rig that also
// places the same thing in levels, with the engine's components (the game's scripts join
// them as they land). Written to Assets/Archetypes/<name>.json by the builder.
#include "ArchetypeCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

#include "core/Transform2D.h"
#include "data/FilePath.h"
#include "game/enemies/ConeRotation.h"
#include "game/enemies/FinalBossExplosions.h"
#include "game/ship/BulletLogic.h"
#include "game/ship/FlameColScript.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"
#include "physics/OBBCollider.h"
#include "physics/RigidBody.h"

namespace
{
    // Makes an object at its parent's origin, or a root when parent is null, and gives it a
    // sprite. The size goes to the object, not to the sprite call, so whatever is added to the
    // object later starts from that size. The default white tint leaves the image's own colours
    // alone.
    GameObject* SpriteObject(LevelDraft& level, GameObject* parent, const std::string& name, const char* image,
                             glm::vec2 size, const std::string& layer, float z, Color tint = Color(1, 1, 1, 1))
    {
        GameObject* object = level.Object(parent, name, {0.0f, 0.0f}, size);
        level.Sprite(object, image, layer, z, tint);
        return object;
    }

    // Common start of Bullet, ArcherBullet and FlameCol: tables, sprite, then a body that can
    // move. Callers add their own collider, and they fetch the sprite and the body with
    // GetComponent and use them without a null check, so both have to be added here. The tables
    // are set up here too, which is why those three don't call AddStandardTables themselves.
    GameObject* Projectile(LevelDraft& level, const std::string& name, const char* image, glm::vec2 size)
    {
        AddStandardTables(level);
        GameObject* shot = SpriteObject(level, nullptr, name, image, size, "Characters", 0.5f);
        level.Add<RigidBody>(shot).mIsStatic = false;
        return shot;
    }

    // A single particle emitter on a bare root. With mInfinite off it doesn't emit for ever, and
    // count sets its mAmountOfParticles.
    GameObject* Burst(LevelDraft& level, const std::string& name, const char* image, int count)
    {
        GameObject* root = level.Object(nullptr, name);
        ParticleSystem& particles = level.Particles(root, image, "FrontTerm", true);
        particles.mInfinite = false;
        particles.mAmountOfParticles = count;
        return root;
    }
}

DORVEL_ARCHETYPE("Milestone")
{
    return SpriteObject(level, nullptr, "Milestone", "Assets/Sprites/HUD/hud_life.png", {0.05f, 0.1f}, "HUD", 1.5f);
}

// The tint's alpha of 0.25 keeps the disc see-through, so what it covers can still be made out.
DORVEL_ARCHETYPE("Range")
{
    return SpriteObject(level, nullptr, "Range", "Assets/Sprites/WhiteCircle.png", {1.0f, 1.0f}, "FrontTerm", 5.0f,
                        Color(1.0f, 0.2f, 0.2f, 0.25f));
}

DORVEL_ARCHETYPE("debugSprite")
{
    return SpriteObject(level, nullptr, "debugSprite", "Assets/Sprites/WhiteRect.png", {0.5f, 0.5f}, "FrontTerm", 5.0f,
                        Color(1.0f, 0.0f, 1.0f, 0.6f));
}

// The last argument picks the rock: Rock, Rock_1 and Rock_2 pass 0, 1 and 2.
DORVEL_ARCHETYPE("Rock")
{
    AddStandardTables(level);
    return AddRock(level, nullptr, "Rock", 0.0f, 0);
}

DORVEL_ARCHETYPE("Rock_1")
{
    AddStandardTables(level);
    return AddRock(level, nullptr, "Rock_1", 0.0f, 1);
}

DORVEL_ARCHETYPE("Rock_2")
{
    AddStandardTables(level);
    return AddRock(level, nullptr, "Rock_2", 0.0f, 2);
}

DORVEL_ARCHETYPE("Rock_3")
{
    AddStandardTables(level);
    // Built with the same arguments as Rock apart from the name; the tag is the other difference.
    GameObject* rock = AddRock(level, nullptr, "Rock_3", 0.0f, 0);
    level.Tag(rock, "Siblings");
    return rock;
}

DORVEL_ARCHETYPE("Stone2")
{
    AddStandardTables(level);
    // The same rock as Rock_2 under another name, with a tag of its own.
    GameObject* stone = AddRock(level, nullptr, "Stone2", 0.0f, 2);
    level.Tag(stone, "Stone");
    return stone;
}

DORVEL_ARCHETYPE("Mine")
{
    AddStandardTables(level);
    return AddMine(level, nullptr, "Mine", {0.0f, 0.0f});
}

DORVEL_ARCHETYPE("bgMine")
{
    AddStandardTables(level);
    // Same rig and arguments as Mine; only the object's name differs.
    return AddMine(level, nullptr, "bgMine", {0.0f, 0.0f});
}

DORVEL_ARCHETYPE("Grunt")
{
    AddStandardTables(level);
    return AddGrunt(level, nullptr, "Grunt", {0.0f, 0.0f});
}

DORVEL_ARCHETYPE("Bomber")
{
    AddStandardTables(level);
    return AddBomber(level, nullptr, "Bomber", {0.0f, 0.0f});
}

DORVEL_ARCHETYPE("Archer")
{
    AddStandardTables(level);
    return AddArcher(level, nullptr, "Archer", {0.0f, 0.0f});
}

DORVEL_ARCHETYPE("Kamikaze")
{
    AddStandardTables(level);
    return AddKamikaze(level, nullptr, "Kamikaze", {0.0f, 0.0f});
}

DORVEL_ARCHETYPE("Bullet")
{
    GameObject* bullet = Projectile(level, "Bullet", "Assets/Sprites/Props/Cannonball.png", {0.5f, 0.5f});
    level.Box(bullet, "bullet", true);
    // Projectile has already added the body, so this adjusts that one and doesn't add a second.
    RigidBody& body = *bullet->GetComponent<RigidBody>();
    body.mHasGrav = false;
    body.mDrag = 1.0f;
    level.Add<BulletLogic>(bullet);
    return bullet;
}

DORVEL_ARCHETYPE("ArcherBullet")
{
    GameObject* arrow = Projectile(level, "ArcherBullet", "Assets/Sprites/Props/EnemyArrow.png", {0.9f, 0.3f});
    // The arrow is three times as long as it is high (0.9 by 0.3), so its box has to turn with it;
    // an upright box would fit badly at a slant. Unlike Bullet and FlameCol, it leaves mHasGrav at
    // the body's default.
    level.OrientedBox(arrow, "EnemyBullet", true);
    arrow->GetComponent<RigidBody>()->mDrag = 1.0f;
    AddArrowScript(level, arrow);
    return arrow;
}

DORVEL_ARCHETYPE("FlameCol")
{
    GameObject* flame = Projectile(level, "FlameCol", "Assets/Sprites/Props/Flame.png", {0.6f, 0.6f});
    level.Circle(flame, "bullet", true);
    // The sprite that Projectile made stays on the object but isn't drawn, so the circle works
    // unseen.
    flame->GetComponent<SpriteComponent>()->mVisible = false;
    RigidBody& body = *flame->GetComponent<RigidBody>();
    body.mHasGrav = false;
    body.mDrag = 1.0f;
    level.Add<FlameColScript>(flame);
    return flame;
}

DORVEL_ARCHETYPE("Bomb")
{
    AddStandardTables(level);
    // Built without Projectile, as it is drawn slightly deeper (0.6, not 0.5) and keeps the body's
    // default gravity and drag.
    GameObject* bomb = SpriteObject(level, nullptr, "Bomb", "Assets/Sprites/Props/Bomb.png", {0.8f, 0.8f}, "Characters", 0.6f);
    level.Circle(bomb, "bomb");
    level.Add<RigidBody>(bomb).mIsStatic = false;
    GameObject* blast = level.Object(bomb, "Blast", {0.0f, 0.0f}, {1.5f, 1.5f});
    // Starts hidden; the blast is part of the bomb from the beginning and needs only to be made
    // visible.
    level.Spine(blast, "BombBlast", "", "FrontTerm", 0.5f).mVisible = false;
    for (int i = 1; i <= 3; ++i)
    {
        // Pieces count from 1 to match the image files: i = 2 gives BombPiece2.png on the object
        // Piece2. The string is kept in a local so that the pointer from c_str stays valid during
        // the call.
        const std::string image = "Assets/Sprites/Props/BombPiece" + std::to_string(i) + ".png";
        GameObject* piece = SpriteObject(level, bomb, "Piece" + std::to_string(i), image.c_str(), {0.4f, 0.4f}, "Characters", 0.55f);
        piece->GetComponent<SpriteComponent>()->mVisible = false;
        level.Tag(piece, "piece");
        // Only the bomb's own body has mIsStatic set to false; the pieces keep the default.
        level.Add<RigidBody>(piece);
    }
    // Added last, when Blast and the three pieces are already in place below the bomb.
    AddBombScript(level, bomb);
    return bomb;
}

DORVEL_ARCHETYPE("BombExplosion")
{
    return Burst(level, "BombExplosion", "Assets/Sprites/Particles/Spark.png", 40);
}

DORVEL_ARCHETYPE("BombExplosion2")
{
    return Burst(level, "BombExplosion2", "Assets/Sprites/Particles/Smoke.png", 20);
}

DORVEL_ARCHETYPE("confetti")
{
    GameObject* root = level.Object(nullptr, "confetti");
    const Color colours[] = {{0.9f, 0.25f, 0.2f}, {0.25f, 0.45f, 0.9f}, {0.3f, 0.8f, 0.35f}, {0.95f, 0.85f, 0.25f}};
    // One emitter per colour. The bound of 4 must match the colours array: a larger bound reads
    // past its end, a smaller one drops colours.
    for (int i = 0; i < 4; ++i)
    {
        GameObject* burst = level.Object(root, "burst" + std::to_string(i + 1));
        ParticleSystem& particles = level.Particles(burst, "Assets/Sprites/Particles/Confetti.png", "FrontTerm", true);
        particles.mInfinite = false;
        // Both ends of the range get the same colour, so a burst doesn't mix shades.
        particles.mInitColorRange[0] = particles.mInitColorRange[1] = colours[i];
    }
    return root;
}

DORVEL_ARCHETYPE("TemporaryPath")
{
    AddStandardTables(level);
    GameObject* crumb = level.Object(nullptr, "TemporaryPath", {0.0f, 0.0f}, {0.3f, 0.3f});
    // The box is all this object has; without a sprite it draws nothing.
    level.Box(crumb, "trigger", true);
    return crumb;
}

DORVEL_ARCHETYPE("freeDashing")
{
    AddStandardTables(level);
    GameObject* course = level.Object(nullptr, "freeDashing");
    // The first child is where the course is measured from.
    level.Object(course, "Reference");
    for (int i = 0; i < 3; ++i)
    {
        // The obstacles stand at 20, 34 and 48, and i also picks the rock, so each of the three
        // differs. Create them after Reference, or Obstacle1 becomes the first child.
        GameObject* rock = AddRock(level, course, "Obstacle" + std::to_string(i + 1), 20.0f + 14.0f * i, i);
        level.Tag(rock, "ForDashing");
    }
    return course;
}

DORVEL_ARCHETYPE("Explosion")
{
    GameObject* explosion = level.Object(nullptr, "Explosion", {0.0f, 0.0f}, {PropScale * 1.4f, PropScale * 1.4f});
    // The skeleton is BossExplosion, although the archetype goes by the name Explosion.
    level.Spine(explosion, "BossExplosion", "animation", "FrontTerm", 0.5f);
    level.Add<FinalBossExplosions>(explosion);
    return explosion;
}

DORVEL_ARCHETYPE("Cone")
{
    GameObject* cone = SpriteObject(level, nullptr, "Cone", "Assets/Sprites/Props/Flame.png", {1.2f, 0.6f}, "FrontTerm", 0.6f);
    level.Add<ConeRotation>(cone);
    return cone;
}

// The pause menu, in the camera's units (the engine hangs it below the camera).
DORVEL_ARCHETYPE("Pause")
{
    return AddPauseMenu(level);
}
