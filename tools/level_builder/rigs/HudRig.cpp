// The HUD of the ship levels and the dialogue box, hung below the camera so they stay on
// screen. Positions and sizes are in the camera's units: the view spans -1..1 in y and
// about -1.78..1.78 in x, whatever the zoom.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "core/Transform2D.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"

#include <glm/trigonometric.hpp>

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
    // The life bar's script measures the bar along its owner's y axis; the owner is turned
    // a quarter to the right, so that axis runs across the screen, and the frame turns
    // back to stand upright. The bars, made under the frame, carry the owner's turn.
    GameObject* life = level.Object(camera, "ShipLife", {-1.2f, 0.86f}, {1.0f, 1.0f}, -90.0f);
    GameObject* hud = HudSprite(level, life, "HUD", "Assets/Sprites/HUD/LifeBarFrame.png", {0.0f, 0.0f}, {0.96f, 0.12f}, 3.0f);
    hud->GetComponent<Transform2D>()->mLocalTransform.mOrientation = glm::radians(90.0f);
    GameObject* red = HudSprite(level, hud, "HUD_RedBar", "Assets/Sprites/HUD/LifeBarRed.png", {0.0f, 0.0f}, {0.0625f, 7.25f}, 2.5f);
    GameObject* green = HudSprite(level, hud, "HUD_Bar", "Assets/Sprites/HUD/LifeBarFill.png", {0.0f, 0.0f}, {0.0625f, 7.25f}, 2.0f);
    red->GetComponent<SpriteComponent>()->mColor = Color(0.9f, 0.2f, 0.15f);
    green->GetComponent<SpriteComponent>()->mColor = Color(0.35f, 0.85f, 0.3f);
    for (GameObject* bar : {red, green})
        bar->GetComponent<Transform2D>()->mLocalTransform.mOrientation = glm::radians(-90.0f);
    GameObject* died = HudSprite(level, life, "YOU_DIED", "Assets/Sprites/HUD/YouDied.png", {0.86f, 1.2f}, {1.2f, 0.6f}, 1.0f, false);
    died->GetComponent<Transform2D>()->mLocalTransform.mOrientation = glm::radians(90.0f);
    // The other death picture, which both Ctrl keys swap in.
    level.UseTexture("Assets/Sprites/you_died2.png");

    GameObject* ammo = HudSprite(level, camera, "AmmoHUD", "Assets/Sprites/HUD/AmmoPanel.png", {1.5f, 0.84f}, {0.36f, 0.15f}, 3.0f);
    HudSprite(level, ammo, "AmmoIcon", "Assets/Sprites/HUD/Ammo.png", {-0.25f, 0.0f}, {0.35f, 0.8f}, 2.0f);
    // The count keeps the camera's proportions, not the panel's.
    GameObject* count = level.Object(ammo, "AmmoCount", {0.12f, -0.15f}, {1.0f / 0.36f, 1.0f / 0.15f});
    level.Text(count, "10", "HUD", 1.0f, 1.0f, Color(1.0f, 0.92f, 0.7f));
    AddHudScripts(level, camera);
}

void AddDialogueBox(LevelDraft& level, GameObject* camera)
{
    GameObject* box = HudSprite(level, camera, "DialogueBox", "Assets/Sprites/Dialogue/DialogueBox.png", {0.0f, -0.72f},
                                {2.4f, 0.5f}, 3.0f, false);
    HudSprite(level, box, "A", "Assets/Sprites/Dialogue/Prompt_A.png", {0.42f, -0.2f}, {0.05f, 0.22f}, 2.0f, false);
    HudSprite(level, box, "E", "Assets/Sprites/Dialogue/Prompt_E.png", {0.42f, -0.2f}, {0.05f, 0.22f}, 2.0f, false);
}
