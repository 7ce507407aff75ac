// The HUD of the ship levels and the dialogue box, hung below the camera so they stay on
// screen. Positions and sizes are in the camera's units: the view spans -1..1 in y and
// about -1.78..1.78 in x, whatever the zoom.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"

namespace
{
    GameObject* HudSprite(LevelDraft& level, GameObject* parent, const std::string& name, const char* image, glm::vec2 at,
                          glm::vec2 size, float z, bool visible = true)
    {
        GameObject* object = level.Object(parent, name, at, size);
        level.Sprite(object, image, "HUD", z).mVisible = visible;
        return object;
    }
}

void AddShipHud(LevelDraft& level, GameObject* camera)
{
    GameObject* life = level.Object(camera, "ShipLife", {-1.2f, 0.86f});
    GameObject* hud = HudSprite(level, life, "HUD", "Assets/Sprites/HUD/LifeBarFrame.png", {0.0f, 0.0f}, {0.96f, 0.12f}, 3.0f);
    HudSprite(level, hud, "HUD_RedBar", "Assets/Sprites/HUD/LifeBarRed.png", {0.0f, 0.0f}, {0.9f, 0.6f}, 2.5f);
    HudSprite(level, hud, "HUD_Bar", "Assets/Sprites/HUD/LifeBarFill.png", {0.0f, 0.0f}, {0.9f, 0.6f}, 2.0f);
    HudSprite(level, life, "YOU_DIED", "Assets/Sprites/HUD/YouDied.png", {1.2f, -0.86f}, {1.2f, 0.6f}, 1.0f, false);

    GameObject* ammo = HudSprite(level, camera, "AmmoHUD", "Assets/Sprites/HUD/AmmoPanel.png", {1.5f, 0.84f}, {0.36f, 0.15f}, 3.0f);
    HudSprite(level, ammo, "AmmoIcon", "Assets/Sprites/HUD/Ammo.png", {-0.25f, 0.0f}, {0.35f, 0.8f}, 2.0f);
    // The count keeps the camera's proportions, not the panel's.
    GameObject* count = level.Object(ammo, "AmmoCount", {0.12f, -0.15f}, {1.0f / 0.36f, 1.0f / 0.15f});
    level.Text(count, "10", "HUD", 1.0f, 1.0f, Color(1.0f, 0.92f, 0.7f));
}

void AddDialogueBox(LevelDraft& level, GameObject* camera)
{
    GameObject* box = HudSprite(level, camera, "DialogueBox", "Assets/Sprites/Dialogue/DialogueBox.png", {0.0f, -0.72f},
                                {2.4f, 0.5f}, 3.0f, false);
    HudSprite(level, box, "A", "Assets/Sprites/Dialogue/Prompt_A.png", {0.42f, -0.2f}, {0.05f, 0.22f}, 2.0f, false);
    HudSprite(level, box, "E", "Assets/Sprites/Dialogue/Prompt_E.png", {0.42f, -0.2f}, {0.05f, 0.22f}, 2.0f, false);
}
