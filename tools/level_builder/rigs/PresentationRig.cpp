// What frames the play on a gameplay camera: the scripts of the HUD that AddShipHud
// lays out, the station warnings, the help view, the letterbox bars and the opening fade.
// Everything hangs below the camera in its units: the view spans -1..1 in y and about
// -1.78..1.78 in x.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "core/GameObject.h"
#include "game/presentation/AmmoHUD.h"
#include "game/presentation/BlackBar.h"
#include "game/presentation/ScalingArrow.h"
#include "game/presentation/ShipLifeHUD.h"
#include "game/presentation/StartFadeIn.h"
#include "game/presentation/StationHelpOverlay.h"
#include "game/presentation/Warning.h"
#include "graphics/SpriteComponent.h"

#include <string>

namespace
{
    // Seconds per unit of gap the red bar takes to catch the green one: it trails visibly
    // behind each hit.
    constexpr float RedBarRate = 2.0f;

    // Warning signs in a row below the life bar, one per station slot.
    const char* const WarningImages[] = {"Warning_Cannon", "Warning_Engine", "Warning_Reload",
                                         "Warning_Rudder", "Warning_Dash",   "Warning_Flamethrower"};
    const glm::vec2 FirstWarning{-1.55f, 0.62f};
    constexpr float WarningSpacing = 0.2f;
    const glm::vec2 WarningSize{0.1f, 0.1f};

    // The help view: the picture at the centre, arrows from it toward the deck.
    const glm::vec2 HelpSize{1.0f, 0.5f};
    constexpr float ArrowLength = 0.05f;
    const float ArrowDegrees[] = {-150.0f, -30.0f};

    // Letterbox bars: half a view tall; at rest just outside the view, in a cinematic
    // covering an eighth of its height each.
    const glm::vec2 BarSize{4.0f, 0.5f};
    constexpr float BarRestY = 1.25f;
    constexpr float BarInsideY = 1.0f;
}

void AddHudScripts(LevelDraft& level, GameObject* camera)
{
    if (GameObject* life = camera->FindChild("ShipLife"))
        level.Add<ShipLifeHUD>(life).mRedBarRate = RedBarRate;
    if (GameObject* count = camera->FindChild("AmmoCount"))
        level.Add<AmmoHUD>(count);

    for (int id = 0; id < 6; ++id)
    {
        const glm::vec2 at{FirstWarning.x + WarningSpacing * id, FirstWarning.y};
        GameObject* sign = level.Object(camera, std::string("Warning") + std::to_string(id), at, WarningSize);
        level.Sprite(sign, std::string("Assets/Sprites/HUD/") + WarningImages[id] + ".png", "HUD", 4.0f).mVisible = false;
        level.Add<Warning>(sign).mStationId = id;
    }

    GameObject* filter = level.Object(camera, "overlayFilter", {0.0f, 0.0f}, {4.0f, 4.0f});
    level.Sprite(filter, "Assets/Sprites/HUD/OverlayFilter.png", "HUD", -50.0f).mVisible = false;
    GameObject* help = level.Object(camera, "HelpOverlay", {0.0f, 0.0f}, HelpSize);
    level.Sprite(help, "Assets/Sprites/HUD/HelpOverlay.png", "HUD", -55.0f).mVisible = false;
    level.Add<StationHelpOverlay>(help);
    GameObject* arrows = level.Object(camera, "HelpArrows", {0.0f, -0.2f});
    for (int a = 0; a < 2; ++a)
    {
        GameObject* arrow = level.Object(arrows, "HelpArrow" + std::to_string(a), {0.0f, 0.0f}, {0.3f, 0.08f}, ArrowDegrees[a]);
        level.Sprite(arrow, "Assets/Sprites/HUD/Arrow.png", "HUD", -56.0f).mVisible = false;
        level.Add<ScalingArrow>(arrow).mLenFactor = ArrowLength;
    }
}

void AddCinematicFrame(LevelDraft& level, GameObject* camera, bool openingFade)
{
    for (const bool up : {true, false})
    {
        const float side = up ? 1.0f : -1.0f;
        GameObject* bar = level.Object(camera, up ? "BlackBarUp" : "BlackBarDown", {0.0f, side * BarRestY}, BarSize);
        level.Sprite(bar, "Assets/Sprites/WhiteRect.png", "HUD", -60.0f, Color(0.0f, 0.0f, 0.0f, 1.0f));
        BlackBar& script = level.Add<BlackBar>(bar);
        script.mUp = up;
        script.mYInsideCamera = side * BarInsideY;
    }
    if (openingFade)
        level.Add<StartFadeIn>(camera);
}
