// The level "FinalLevel": home again at night. The steamer sails along the harbour into the
// hangar under a fixed camera that then chases it; the screen goes black and opens inside the
// hangar, where confetti flies and Dezira gets her legs back; she walks out through the
// hangar door to the market, the chickens and the credits, and the game goes back to the hub.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/FilePath.h"
#include "game/levels/ChickenAI.h"
#include "game/levels/Confetti.h"
#include "game/presentation/CameraForEndGame.h"
#include "game/presentation/CameraShake.h"
#include "game/presentation/PlayerEndGame.h"
#include "game/presentation/ShipGoingForward.h"
#include "game/ship/ShipCoverVisibility.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/RigidBody.h"

namespace
{
    // The quay runs along the water; everything on land stands on its planks.
    const float Quay = SeaSurfaceY() + 0.2f;
    const float Planks = Quay + 2.2f;

    // The ship's run: from the left, past the camera's chase point, into the hangar.
    constexpr float ShipStartX = -30.0f;
    constexpr float ShipSpeed = 6.0f;
    // Reached after the opening fade's four seconds.
    constexpr float ChaseFromX = -5.0f;
    constexpr float HangarFromX = 58.0f;

    // The ship comes to rest about 65 (its fade takes 1.25 s at its speed), its stern at 53;
    // Dezira steps ashore just behind it.
    constexpr float HangarX = 62.0f;
    constexpr float HangarDoorX = 48.0f;
    constexpr float MarketX = 26.0f;
    constexpr float MarketDoorX = 38.0f;
    const glm::vec2 DeziraInHangar{51.0f, Planks + 1.3f};

    // Camera shots: position, width (the camera's half height here) and travel time.
    struct ShotValues
    {
        glm::vec2 at;
        float zoom;
        float time;
    };
    const ShotValues Shots[CameraForEndGame::ShotCount] = {
        {{ShipStartX + 4.0f, 3.5f}, 12.0f, 0.0f},   // intro: the ship at the harbour mouth
        {{4.0f, 3.5f}, 12.0f, 2.0f},                 // chase: ahead of the ship
        {{0.0f, Planks + 4.0f}, 7.0f, 1.5f},         // follow Dezira on the quay
        {{57.0f, Planks + 4.0f}, 7.0f, 0.0f},        // inside the hangar
        {{MarketX, Quay + 5.0f}, 8.0f, 3.0f},        // the market, where the credits roll
    };

    // The credits climb through the market view, a little left of its middle, so that the
    // widest line passes clear of the hold-to-hurry hint in the view's lower right corner.
    constexpr float CreditLineHeight = 0.8f;
    constexpr float CreditsColumnX = -1.5f;
    constexpr float CreditsHintX = 9.0f;

    void AddEndCamera(LevelDraft& level, GameObject* camera)
    {
        AddCinematicFrame(level, camera, false);
        // The ship's scripts shake the camera; with no gameplay camera beside it, the shake
        // leaves the director's placement alone.
        level.Add<CameraShake>(camera);
        CameraForEndGame& director = level.Add<CameraForEndGame>(camera);
        for (int shot = 0; shot < CameraForEndGame::ShotCount; ++shot)
        {
            director.mShots[shot].mPos = glm::vec3(Shots[shot].at, 0.0f);
            director.mShots[shot].mZoom = Shots[shot].zoom;
            director.mShots[shot].mInterpolationTime = Shots[shot].time;
        }
    }

    // The hull's inside, where Dezira's contact holds the ship's front cover hidden: the
    // gameplay camera's inside box, from the stern's end of the hold to the bow, below deck.
    const glm::vec2 HullInsideCentre{2.0f, -4.0f};
    const glm::vec2 HullInsideSize{20.0f, 8.0f};

    void AddCoverSwitch(LevelDraft& level, GameObject* ship)
    {
        GameObject* cover = ship->FindChild("FrontOfShip");
        const glm::vec3 scale = cover->GetComponent<Transform2D>()->mLocalTransform.mScale;
        const glm::vec2 partScale{scale.x, scale.y};
        level.Box(cover, "trigger", true, HullInsideSize / partScale, HullInsideCentre / partScale);
        level.Add<ShipCoverVisibility>(cover);
    }

    // The gameplay ship and Dezira, set sailing: the ship under "ShipMoving", which moves,
    // and Dezira moving beside it at the same speed until the hangar.
    void AddSailingShip(LevelDraft& level)
    {
        GameObject* ship = AddShipRig(level);
        AddCoverSwitch(level, ship);
        GameObject* moving = level.Object(nullptr, "ShipMoving", {ShipStartX, 0.0f});
        const TransformData place = ship->GetComponent<Transform2D>()->mLocalTransform;
        moving->AttachChild(ship);
        ship->GetComponent<Transform2D>()->mLocalTransform = place;
        ShipGoingForward& sailing = level.Add<ShipGoingForward>(moving);
        sailing.mVelocity = ShipSpeed;
        sailing.mStartCamera = ChaseFromX;
        sailing.mChangeToHangar = HangarFromX;

        GameObject* player = Manager::FindObject("Player", level.Root());
        player->GetComponent<Transform2D>()->mLocalTransform.mPosition.x += ShipStartX;
        ShipGoingForward& riding = level.Add<ShipGoingForward>(player);
        riding.mVelocity = ShipSpeed;
        riding.mPlayer = true;
        level.Add<PlayerEndGame>(player).mPosOnHangar = glm::vec3(DeziraInHangar, 0.0f);
    }

    void AddHarbour(LevelDraft& level)
    {
        GameObject* harbour = level.Object(nullptr, "Harbour");
        level.Picture(harbour, "MarketBack", "Assets/Sprites/Scenery/Market/MarketBack.png", {1024, 512},
                      {MarketX, Quay + 6.1f}, 1.53f, "Landmarks", 3.0f);
        level.Picture(harbour, "HangarBack", "Assets/Sprites/Scenery/Hangar/HangarBack.png", {1024, 512},
                      {HangarX, Quay + 6.1f}, 1.53f, "Landmarks", 3.0f);
        for (float x : {MarketX - 1.0f, MarketX + 26.0f})
            level.Picture(harbour, "Dock", "Assets/Sprites/Scenery/Hub/Dock.png", {1024, 192}, {x, Quay}, 1.7f, "Landmarks", 1.0f);
        GameObject* quay = level.Object(nullptr, "Quay", {(MarketX + HangarX) / 2.0f, Planks - 0.5f}, {70.0f, 1.0f});
        level.Box(quay, "platform");
        // The doorways she walks out through; each closes behind her.
        for (const auto& [name, x] : {std::pair{"HangarEntrance", HangarDoorX}, std::pair{"MarketEntrance", MarketDoorX}})
            level.Box(level.Object(nullptr, name, {x, Planks + 2.5f}, {1.0f, 5.0f}), "trigger", true);
    }

    void AddMarketLife(LevelDraft& level)
    {
        GameObject* chickens = level.Object(nullptr, "Chickens");
        level.UseTexture("Assets/Sprites/Creatures/Chicken.png", FilePath("Assets/Sprites/Creatures/meta_Chicken.json").mFullPath);
        level.UseAnimation("a_chicken_walk");
        for (int i = 0; i < 4; ++i)
        {
            GameObject* chicken = level.Object(chickens, "Chicken" + std::to_string(i + 1), {MarketX - 6.0f + 2.9f * i, Planks + 0.6f},
                                               {1.0f, 1.0f});
            // They stand on the quay behind the water: the ship sailing past covers them.
            level.SpriteRect(chicken, "chicken_walk_0", "Landmarks", 0.9f).mFlip = i % 2 == 1;
            level.Add<SpriteAnimation>(chicken).mAnimationName = "a_chicken_walk";
            level.Add<RigidBody>(chicken);
            // Idle until Dezira reaches the market; then they trot after her.
            level.Add<ChickenAI>(chicken).mEndLevel = true;
        }
        const Color colours[] = {{0.9f, 0.25f, 0.2f}, {0.25f, 0.45f, 0.9f}, {0.3f, 0.8f, 0.35f}, {0.95f, 0.85f, 0.25f}};
        const char* const names[] = {"red", "blue", "green", "yellow"};
        for (int c = 1; c <= 2; ++c)
        {
            GameObject* confetti = level.Object(nullptr, "Confetti" + std::to_string(c), {HangarX - 12.0f + 8.0f * c, Quay + 9.0f});
            for (int i = 0; i < 4; ++i)
            {
                GameObject* burst = level.Object(confetti, names[i]);
                ParticleSystem& particles = level.Particles(burst, "Assets/Sprites/Particles/Confetti.png", "FrontTerm", false);
                particles.mInitColorRange[0] = particles.mInitColorRange[1] = colours[i];
            }
            Confetti& thrower = level.Add<Confetti>(confetti);
            thrower.mRandRed = {0.0f, 0.4f};
            thrower.mRandGreen = {0.2f, 0.6f};
            thrower.mRandBlue = {0.4f, 0.8f};
            thrower.mRandYellow = {0.6f, 1.0f};
        }
    }
}

DORVEL_LEVEL(7, "FinalLevel")
{
    AddStandardTables(level);
    GameObject* camera = AddCameraRig(level, {Shots[0].at, Shots[0].zoom});
    AddEndCamera(level, camera);
    AddSeaScenery(level, {SkyKind::Night, ShipStartX - 20.0f, HangarX + 30.0f, true, camera});
    AddSailingShip(level);
    AddHarbour(level);
    AddMarketLife(level);
    const ShotValues& market = Shots[CameraForEndGame::MarketShot];
    AddCreditsRoll(level, nullptr, {market.at.x + CreditsColumnX, market.at.y - market.zoom + 1.6f}, market.at.y + market.zoom,
                   CreditLineHeight, {market.at.x + CreditsHintX, market.at.y - market.zoom + 0.7f});
    AddMusic(level, "music_credits");
    level.UseArchetype("Pause");
}
