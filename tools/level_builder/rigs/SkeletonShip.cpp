// The ship rig: Dezira ("Player") and the steamer ("Ship") with its six skeleton parts, its
// stations, particles, hull colliders, deck platforms, the enemies' waypoints, the sonar and
// the wood splinters, under the names and parents the game's scripts look for. Today the
// objects carry only the engine's components; the ship's scripts join them here as they
// land, so every ship level gets them at once.
//
// Coordinates: the ship's origin is the middle of the hull on the waterline; its skeleton
// parts all share that origin (they are drawn around it). Skeleton pixels are hundredths of
// a unit, so the hull runs from -5 to +5.5 and the deck is at y 0.72.
#include "rigs/Rigs.h"

#include "ArchetypeCatalog.h"
#include "LevelDraft.h"

#include "core/Manager.h"
#include "data/FilePath.h"

#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"
#include "physics/OBBCollider.h"
#include "physics/RigidBody.h"

#include <string>

namespace
{
    constexpr float DeckY = 0.72f;

    // Back to front: the propellers and sails behind the hull, the jaws behind the bow.
    const char* const ShipParts[] = {"HelixesShip", "RearSailsShip", "BackOfShip", "MidOfShip", "JawsBackShip", "FrontOfShip"};

    struct StationPlace
    {
        const char* object;
        const char* skeleton;
        float x, y;
    };
    const StationPlace Stations[] = {
        {"SRudder", "StationRudder", -2.3f, DeckY},     {"SEngine", "StationEngine", -0.2f, DeckY},
        {"SDash", "StationDash", 1.0f, DeckY},          {"SReload", "StationReload", 2.0f, DeckY},
        {"SCannonUp", "StationCannon", 3.0f, DeckY + 0.05f}, {"SCannonDown", "StationFlamethrower", 4.1f, DeckY + 0.2f},
    };

    // Where the enemies aim on board, from the bow's top to the keel.
    const char* const Waypoints[] = {"pUp-R1", "pUp-L1", "pMid-U1", "pMid-D1", "pDown-1", "pUp-R2", "pUp-R3",
                                     "pUp-L2", "pUp-4",  "pUp-5",   "pMid-U2", "pMid-D2", "pMid-3",  "pMid-4",
                                     "pMid-5", "pDown-2", "pDown-3", "pCentral"};

    GameObject* Emitter(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at,
                        const char* image = "Assets/Sprites/Particles/Smoke.png")
    {
        GameObject* emitter = level.Object(parent, name, at, {0.3f, 0.3f});
        level.Particles(emitter, image, "Ship", false);
        return emitter;
    }

    void AddStation(LevelDraft& level, GameObject* ship, const StationPlace& place)
    {
        GameObject* station = level.Object(ship, place.object, {place.x, place.y});
        level.Spine(station, place.skeleton, "idle", "Ship", 2.0f, "normal");
        // What the player stands in to use it.
        GameObject* area = level.Object(station, "Interaction", {0.0f, 0.6f}, {1.0f, 1.2f});
        level.Box(area, "trigger", true);
        GameObject* explosion = level.Object(station, "StationExplosion", {0.0f, 0.6f});
        level.Spine(explosion, "Explosionred", "", "Ship", 0.5f).mVisible = false;
        level.Circle(explosion, "trigger", true).mActive = false;
        Emitter(level, station, "BrokenParticle1", {-0.3f, 0.8f});
        Emitter(level, station, "BrokenParticle2", {0.3f, 0.9f});
        Emitter(level, station, "fixingParticles", {0.0f, 0.7f}, "Assets/Sprites/Particles/Spark.png");
    }

    void AddFlamethrowerParts(LevelDraft& level, GameObject* station)
    {
        GameObject* heat = level.Object(station, "HeatEffect", {0.6f, 0.7f});
        level.Spine(heat, "FlameHeat", "static", "Ship", 1.4f);
        GameObject* barrel = level.Object(station, "Barrel", {0.4f, 0.7f});
        level.Spine(barrel, "FlameBarrel", "static", "Ship", 1.5f);
        GameObject* pilot = level.Object(station, "Auspoa", {1.4f, 0.7f});
        level.Spine(pilot, "Auspoa", "idle", "Ship", 1.3f);
        Emitter(level, station, "Fire", {1.4f, 0.7f}, "Assets/Sprites/Particles/Spark.png");
        Emitter(level, station, "CoolingSmoke", {0.5f, 1.0f});
        GameObject* fuel = level.Object(station, "FuelBar", {0.0f, 1.6f}, {0.8f, 0.16f});
        level.Sprite(fuel, "Assets/Sprites/HUD/FuelBar.png", "Ship", 0.4f).mVisible = false;
        level.Object(station, "target", {3.0f, 0.7f});
    }

    void AddPlayer(LevelDraft& level, const ShipRigOptions& options)
    {
        GameObject* player = level.Object(nullptr, "Player", options.playerAt, {1.3f, 1.3f});
        player->mArchetype = options.playerArchetype;
        level.UseTexture("Assets/Sprites/Dezira/Dezira.png", FilePath("Assets/Sprites/Dezira/meta_Dezira.json").mFullPath);
        level.SpriteRect(player, "dezira_idle_0", "Characters", 0.5f);
        level.UseAnimation("a_dezira_idle");
        for (const char* animation : {"DeziraRun", "a_dezira_repairing", "a_dezira_fly", "a_dezira_landing",
                                      "a_dezira_attack", "a_dezira_jump_attack", "a_dezira_death", "a_dezira_pose"})
            level.UseAnimation(animation);
        SpriteAnimation& animation = level.Add<SpriteAnimation>(player);
        animation.mAnimationName = "a_dezira_idle";
        animation.mbAnimPingPong = false;
        RigidBody& body = level.Add<RigidBody>(player);
        body.mIsStatic = false;
        level.Box(player, "player", false, {0.4f, 0.85f}, {0.0f, -0.05f});

        GameObject* attack = level.Object(player, "Attack", {0.45f, 0.0f}, {0.6f, 0.6f});
        level.Sprite(attack, "Assets/Sprites/Dezira/Slash.png", "Characters", 0.4f).mVisible = false;
        level.Box(attack, "player", true).mActive = false;
        GameObject* shadow = level.Object(player, "Shadow", {0.0f, -0.48f}, {0.6f, 0.12f});
        level.Sprite(shadow, "Assets/Sprites/Dezira/Shadow.png", "Characters", 0.6f, Color(1, 1, 1, 0.6f));
    }

    void AddSonar(LevelDraft& level, GameObject* ship)
    {
        GameObject* sonar = level.Object(ship, "Sonar", {-1.0f, DeckY + 0.25f}, {0.5f, 0.5f});
        level.Sprite(sonar, "Assets/Sprites/Ship/Sonar.png", "Ship", 1.8f);
        level.Box(sonar, "trigger", true);
        GameObject* figure = level.Object(sonar, "Sprite", {0.0f, 0.0f});
        level.UseTexture("Assets/Sprites/Ship/SonarFigure.png", FilePath("Assets/Sprites/Ship/meta_SonarFigure.json").mFullPath);
        level.SpriteRect(figure, "sonar_run_0", "Ship", 1.7f).mVisible = false;
        level.UseAnimation("a_sonar_run");
        level.Add<SpriteAnimation>(figure).mAnimationName = "a_sonar_run";
        level.Add<RigidBody>(figure);
        GameObject* aura = level.Object(sonar, "SonarAura", {0.0f, 0.0f}, {2.0f, 2.0f});
        level.Sprite(aura, "Assets/Sprites/Ship/SonarAura.png", "Ship", 1.9f, Color(1.0f, 0.4f, 0.3f, 0.8f)).mVisible = false;
    }

    void AddHull(LevelDraft& level, GameObject* ship)
    {
        // Five boxes along the hull, bow to stern, that enemies and rocks hit.
        const float centres[] = {4.2f, 2.2f, 0.0f, -2.2f, -4.2f};
        for (int i = 0; i < 5; ++i)
        {
            GameObject* collider = level.Object(ship, "Collider" + std::to_string(i + 1), {centres[i], 0.2f}, {2.1f, 1.8f});
            level.Tag(collider, "Hull");
            level.Box(collider, "hull");
        }
        // The deck Dezira walks on, and the cabin roof.
        GameObject* deck = level.Object(ship, "Deck", {0.0f, DeckY - 0.05f}, {9.8f, 0.12f});
        level.Tag(deck, "Platform");
        level.OrientedBox(deck, "platform");
        GameObject* roof = level.Object(ship, "CabinRoof", {-3.5f, 2.15f}, {1.9f, 0.1f});
        level.Tag(roof, "Platform");
        level.Tag(roof, "PassablePlatform");
        level.OrientedBox(roof, "platform");
        // The right edge of this marker is the ship's front.
        GameObject* front = level.Object(ship, "MRR", {5.0f, 0.5f}, {0.4f, 0.4f});
        level.Box(front, "trigger", true);
    }

    void AddWaypoints(LevelDraft& level, GameObject* ship)
    {
        GameObject* points = level.Object(ship, "Waypoints");
        int i = 0;
        for (const char* name : Waypoints)
        {
            // Spread over the ship: upper ones above the deck, middle ones along it, lower
            // ones at the waterline.
            const std::string text = name;
            const float y = text.rfind("pUp", 0) == 0 ? 3.0f : text.rfind("pDown", 0) == 0 ? 0.0f : 1.6f;
            const float x = text == "pCentral" ? 0.0f : -4.5f + 9.0f * static_cast<float>(i % 6) / 5.0f;
            GameObject* point = level.Object(points, name, {x, y}, {0.3f, 0.3f});
            level.Box(point, "trigger", true);
            ++i;
        }
    }

    void AddBrokenWood(LevelDraft& level, GameObject* ship)
    {
        GameObject* wood = level.Object(ship, "BrokenWood", {0.0f, 0.6f});
        for (int k = 1; k <= 3; ++k)
        {
            GameObject* group = level.Object(wood, "BrokenWood" + std::to_string(k), {-3.0f + 3.0f * (k - 1), 0.0f});
            for (int j = 1; j <= 5; ++j)
                Emitter(level, group, "BrokenWood" + std::to_string(k) + std::to_string(j), {0.3f * (j - 3), 0.0f},
                        "Assets/Sprites/Particles/Splinter.png");
        }
    }
}

GameObject* AddSkeletonShip(LevelDraft& level, const ShipRigOptions& options)
{
    GameObject* ship = level.Object(nullptr, "Ship", options.position);
    float z = 8.0f;
    for (const char* part : ShipParts)
        level.Spine(level.Object(ship, part), part, "idle", "Ship", z -= 1.0f, "normal");

    // The funnel's smoke runs all the time; the ship's own fire anchor comes before the
    // engine's, so a search below the ship finds this one first.
    GameObject* smoke = level.Object(ship, "SmokeParticle", {0.05f, 3.3f}, {0.5f, 0.5f});
    ParticleSystem& puffs = level.Particles(smoke, "Assets/Sprites/Particles/Smoke.png", "Ship", true);
    puffs.mPeriodRange = {0.25f, 0.35f};
    puffs.mLifeTimeRange = {1.6f, 2.2f};
    puffs.mInitSpeedRange = {0.6f, 0.9f};
    puffs.mAngleRange = {1.4f, 1.9f};
    puffs.mInitScaleRange[0] = puffs.mInitScaleRange[1] = glm::vec2(0.4f);
    puffs.mFinalScaleRange[0] = puffs.mFinalScaleRange[1] = glm::vec2(1.4f);
    puffs.mInitColorRange[0] = puffs.mInitColorRange[1] = Color(0.85f, 0.82f, 0.78f, 0.8f);
    puffs.mFinalColorRange[0] = puffs.mFinalColorRange[1] = Color(0.6f, 0.58f, 0.56f, 0.0f);
    puffs.mZ = 7.5f;
    Emitter(level, ship, "FireParticle", {0.0f, 1.6f}, "Assets/Sprites/Particles/Spark.png");
    for (int i = 0; i <= 5; ++i)
        Emitter(level, ship, i == 0 ? "ShipBrokenParticle" : "ShipBrokenParticle" + std::to_string(i),
                {-4.0f + 1.6f * i, 1.0f});
    GameObject* outline = level.Object(ship, "Outline", {0.0f, 0.8f}, {10.6f, 3.0f});
    level.Sprite(outline, "Assets/Sprites/WhiteRect.png", "Ship", 0.1f, Color(1.0f, 0.3f, 0.2f, 0.35f)).mVisible = false;

    for (const StationPlace& place : Stations)
        AddStation(level, ship, place);
    AddFlamethrowerParts(level, Manager::FindObject("SCannonDown", ship));
    GameObject* engine = Manager::FindObject("SEngine", ship);
    level.Object(engine, "target", {0.0f, 1.0f});
    Emitter(level, engine, "FireParticle", {0.0f, 1.0f}, "Assets/Sprites/Particles/Spark.png");
    GameObject* cannon = Manager::FindObject("SCannonUp", ship);
    Emitter(level, cannon, "blankShot", {1.0f, 0.9f});

    // The wheel moves its parent, so it is a direct child of the ship.
    GameObject* wheel = level.Object(ship, "SWheel", {-1.3f, DeckY});
    level.Spine(wheel, "StationWheel", "idle", "Ship", 2.1f, "normal");
    level.Box(level.Object(wheel, "Interaction", {0.0f, 0.6f}, {1.0f, 1.2f}), "trigger", true);

    GameObject* dash = level.Object(ship, "DashEffect", {-5.0f, 0.5f});
    for (int i = 1; i <= 3; ++i)
        Emitter(level, dash, "DashParticle" + std::to_string(i), {0.0f, -0.4f + 0.4f * i});
    Emitter(level, ship, "WindParticle1", {6.0f, 2.0f});
    Emitter(level, ship, "WindParticle2", {6.0f, 3.0f});

    AddSonar(level, ship);
    AddHull(level, ship);
    AddWaypoints(level, ship);
    AddBrokenWood(level, ship);
    AddPlayer(level, options);
    return ship;
}

// Dezira alone, as the boss's scripts know her by this archetype.
DORVEL_ARCHETYPE("Player")
{
    AddStandardTables(level);
    AddPlayer(level, {});
    return Manager::FindObject("Player", level.Root());
}
