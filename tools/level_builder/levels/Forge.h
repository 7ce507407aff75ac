/*
 * Builds the forge as one tree under a root event object and returns that root; positions are
 * world coordinates worked out from x and the sea surface, even for nested children.
 */
#pragma once
// The Dwarf's forge on its island, shared by the two levels that stop or start there.
#include "LevelDraft.h"
#include "rigs/Rigs.h"

#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"

inline GameObject* AddForgeEvent(LevelDraft& level, float x)
{
    // The forge first, the slow-down marker second, as the event expects.
    GameObject* event = level.Object(nullptr, "ForgeEvent");
    GameObject* forge = level.Placed(event, "Forge", {x, SeaSurfaceY() + 4.08f});
    RideWithWorld(level, forge);
    // Within the layer a lower depth draws in front: back 3.0, flamethrower 2.5, Dwarf 2.2, front
    // 2.0, so the Dwarf stands between the two walls.
    level.Picture(forge, "Forge_back", "Assets/Sprites/Scenery/Forge_back.png", {640, 512}, {x, SeaSurfaceY() + 4.08f}, 1.36f,
                  "Landmarks", 3.0f);
    level.Picture(forge, "Forge_flamethrower", "Assets/Sprites/Scenery/Forge_flamethrower.png", {256, 128},
                  {x + 4.76f, SeaSurfaceY() + 2.38f}, 1.36f, "Landmarks", 2.5f);
    GameObject* dwarf = level.Placed(forge, "Dwarf", {x - 1.7f, SeaSurfaceY() + 0.85f}, {PropScale, PropScale});
    level.Spine(dwarf, "Dwarf", "idle", "Landmarks", 2.2f).mFlip = true;
    GameObject* bubble = level.Placed(dwarf, "Bocata", {x - 1.53f, SeaSurfaceY() + 4.08f}, {PropScale, PropScale});
    // The bubble starts hidden.
    level.Spine(bubble, "Bocata", "idle", "Landmarks", 0.5f).mVisible = false;
    level.Picture(forge, "Forge_front", "Assets/Sprites/Scenery/Forge_front.png", {640, 512}, {x, SeaSurfaceY() + 4.08f}, 1.36f,
                  "Landmarks", 2.0f);
    // Centred 0.51 above the sea and 0.6 high, its top lies at 0.81, just under the Dwarf's 0.85.
    GameObject* ground = level.Placed(forge, "ForgeCollider", {x, SeaSurfaceY() + 0.51f}, {12.0f, 0.6f});
    level.Tag(ground, "Platform");
    level.OrientedBox(ground, "platform");
    // A forge at 960 puts this at 940.
    level.Placed(event, "SpeedDown", {x - 20.0f, 0.0f});
    return event;
}
