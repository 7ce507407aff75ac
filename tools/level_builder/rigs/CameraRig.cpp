// The camera rig: the object "Camera" every level has, made from the archetype
// "DefaultCamera" (written from this same rig, so new levels start with it). The game's
// camera scripts, its HUD and its dialogue box join here as they land.
#include "rigs/Rigs.h"

#include "ArchetypeCatalog.h"
#include "LevelDraft.h"

#include "game/presentation/CameraLogic.h"
#include "game/presentation/CameraShake.h"
#include "graphics/Camera.h"

namespace
{
    // Half the view's height in world units: 10 units from top to bottom, so a character of
    // 1.6 units and a ship of 10 fit with the sea around them.
    constexpr float Zoom = 5.0f;

    // ---- the gameplay camera of the ship levels ----
    // The view's half height is a mode's multiplier times Dezira's size (2.4): outside the
    // hold 9 (the whole ship with the sea ahead, the sky and the waves), in the hold 7.5, at
    // the wheel or the cannon 8.5 looking ahead, dashing 9.5 far ahead, flaming 9. Targets:
    // x in the world, y above the ship's origin.
    constexpr float OutsideMultiplier = 3.75f;
    constexpr float InsideMultiplier = 3.125f;
    constexpr float DrivingMultiplier = 3.542f;
    constexpr float DashingMultiplier = 3.958f;
    constexpr float FlamingMultiplier = 3.75f;
    constexpr float NoShipMultiplier = 3.542f;
    const glm::vec2 OutsideOffset{4.0f, -2.0f};
    const glm::vec2 InsideOffset{1.0f, -2.0f};
    const glm::vec2 DrivingOffset{4.0f, -1.5f};
    const glm::vec2 DashingOffset{8.0f, -2.0f};
    const glm::vec2 FlamingOffset{6.0f, -1.5f};
    // Past x 13 (beyond the bow) or 4.5 above the ship (a jump off the deck) the view widens by the size multiplier
    // per unit and moves forward by the shift per unit of widening; left of x -14 it moves back.
    const glm::vec2 PlayerLimit{13.0f, 4.5f};
    constexpr float PlayerLimitLeft = -14.0f;
    const glm::vec2 SizeMultiplier{0.5f, 1.1f};
    constexpr float TransMultiplier = 0.6f;
    // Fractions of the remaining distance covered per second.
    constexpr float ReNormal = 4.0f;
    constexpr float ReDash = 5.0f;
    constexpr float ReFlamer = 3.0f;
    constexpr float ReNoShip = 2.0f;
    constexpr float NoShipTrans = 1.5f;

    void AddGameplayCamera(LevelDraft& level, GameObject* camera)
    {
        CameraLogic& logic = level.Add<CameraLogic>(camera);
        logic.mOutsideOffset = OutsideOffset;
        logic.mInsideOffset = InsideOffset;
        logic.mDrivingOffset = DrivingOffset;
        logic.mDashingOffset = DashingOffset;
        logic.mFlamingOffset = FlamingOffset;
        logic.mPlayerLimit = PlayerLimit;
        logic.mPlayerLimitLeft = PlayerLimitLeft;
        logic.mOutsideMultiplier = OutsideMultiplier;
        logic.mInsideMultiplier = InsideMultiplier;
        logic.mDrivingMultiplier = DrivingMultiplier;
        logic.mDashingMultiplier = DashingMultiplier;
        logic.mFlamingMultiplier = FlamingMultiplier;
        logic.mNoShipMultiplier = NoShipMultiplier;
        logic.mSizeMultiplier = SizeMultiplier;
        logic.mTransMultiplier.x = TransMultiplier;
        logic.mReNormalMultiplier = ReNormal;
        logic.mReDashMultiplier = ReDash;
        logic.mReFlamerMultiplier = ReFlamer;
        logic.mReNoShipMultiplier = ReNoShip;
        logic.mNoShipTransMultiplier = NoShipTrans;
        logic.mActive = true;
        logic.mShipActive = true;
        level.Add<CameraShake>(camera);
        AddCinematicFrame(level, camera);
    }

    GameObject* AddCameraObject(LevelDraft& level, glm::vec2 position, float zoom)
    {
        GameObject* camera = level.Object(nullptr, "Camera", position, {zoom, zoom});
        camera->mArchetype = "DefaultCamera";
        Camera& view = level.Add<Camera>(camera);
        view.mActive = true;
        view.mClearBack = true;
        level.UseArchetype("DefaultCamera");
        return camera;
    }
}

float CameraRigZoom()
{
    return Zoom;
}

GameObject* AddCameraRig(LevelDraft& level, const CameraRigOptions& options)
{
    GameObject* camera = AddCameraObject(level, options.position, options.zoom > 0.0f ? options.zoom : Zoom);
    if (options.followShip)
        AddGameplayCamera(level, camera);
    return camera;
}

DORVEL_ARCHETYPE("DefaultCamera")
{
    return AddCameraObject(level, {0.0f, 0.0f}, Zoom);
}
