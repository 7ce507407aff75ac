// The level "Lvl02": it starts held at the forge, passes under the great arch at evening
// and puts in at the city: the ship eases to a stop at the quay, Dezira walks into the city
// to meet a citizen, sees the boat's dash blown up and a grunt run off, and takes the
// wheel again to leave for the boss's waters.
//
// The city is laid out in the frame of the stopped ship: u is the world x a part has once
// the ship stands at the quay (the bow at u 15), and the whole city starts CityShift
// further right, so it arrives there as the ship eases to a stop from its "ShipInCity"
// trigger.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

#include "core/Manager.h"
#include "game/levels/AtSpineBone.h"
#include "game/levels/EscapingGrunt.h"
#include "game/levels/Lvl2CollisionEvent.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"

#include <iterator>
#include <string>

namespace
{
    constexpr float ShipY = 2.0f;
    // The forge's left edge just ahead of the standing ship's front, its landing stage
    // from the bow wall on.
    constexpr float ForgeX = 22.3f;
    constexpr float ArchX = 420.0f;
    // Where the quay's frame starts: the ship's 18.5 s ease from 5 units a second to rest
    // covers 46.25 units after the bow meets "ShipInCity".
    constexpr float CityShift = 760.0f;
    constexpr float StopTravel = 46.25f;
    constexpr float BowX = 15.0f;
    // The ship's bow wall, where its upper deck can be left, lies this far behind its front.
    constexpr float BowWallBack = 2.5f;
    // Where the quay's floors begin.
    constexpr float QuayLeft = 16.0f;
    // The far end of the city's last house.
    constexpr float CityEnd = 100.0f;
    // The quay's top, level with the upper deck.
    constexpr float QuayTop = 3.8f;

    float City(float u)
    {
        return CityShift + u;
    }

    GameObject* Trigger(LevelDraft& level, GameObject* parent, const std::string& name, float x)
    {
        GameObject* trigger = level.Object(parent, name, {x, 0.0f}, {1.0f, 30.0f});
        level.Box(trigger, "trigger", true);
        RideWithWorld(level, trigger);
        return trigger;
    }

    void AddTriggers(LevelDraft& level)
    {
        GameObject* triggers = level.Object(nullptr, "Triggers");
        Trigger(level, triggers, "ArchExitActivate", ArchX + 10.0f);
        Trigger(level, triggers, "FollowShip", ArchX + 45.0f);
        Trigger(level, triggers, "CityEnter", City(BowX - StopTravel - 15.0f));
        Trigger(level, triggers, "ShipInCity", City(BowX + 0.5f - StopTravel));
        Trigger(level, triggers, "FollowDezira", City(19.0f));
        Trigger(level, triggers, "GruntEscape", City(32.0f));
        Trigger(level, triggers, "NPCCity", City(44.0f));
        Trigger(level, triggers, "LeaveTheCity", City(95.0f));
        AddLevelExit(level, City(200.0f), "FinalBoss");
    }

    GameObject* CityPicture(LevelDraft& level, GameObject* city, const std::string& name, const std::string& image,
                            glm::vec2 pixels, float u, float y, float scale, const std::string& layer, float z)
    {
        return level.Picture(city, name, "Assets/Sprites/Scenery/City/" + image, pixels, {City(u), y}, scale, layer, z);
    }

    void AddCity(LevelDraft& level)
    {
        const float sea = SeaSurfaceY();
        // The city rides at the ship's height: the camera director lines it up with the ship.
        // It stands at its far end, so that it is removed once all of it has passed.
        GameObject* city = level.Object(nullptr, "City", {City(CityEnd), ShipY});
        RideWithWorld(level, city);
        CityPicture(level, city, "CityBack", "CityBack.png", {1024, 512}, 48.0f, sea + 7.5f, 1.4f, "Landmarks", 4.0f);
        CityPicture(level, city, "Houses", "Houses.png", {1024, 384}, 48.0f, sea + 5.6f, 1.3f, "Landmarks", 3.0f);
        CityPicture(level, city, "Anchor", "Anchor.png", {256, 256}, 22.0f, QuayTop + 1.2f, 0.7f, "Landmarks", 2.0f);
        CityPicture(level, city, "Stick", "Stick.png", {64, 512}, 18.0f, QuayTop + 3.0f, 1.6f, "Landmarks", 2.2f);
        CityPicture(level, city, "FrontColumn1", "FrontColumn.png", {128, 768}, 27.0f, QuayTop + 5.0f, 1.27f, "FrontTerm", 2.0f);
        CityPicture(level, city, "FrontColumn2", "FrontColumn.png", {128, 768}, 58.0f, QuayTop + 5.0f, 1.27f, "FrontTerm", 2.0f);
        for (int i = 0; i < 5; ++i)
        {
            GameObject* floor = CityPicture(level, city, "Floor" + std::to_string(i + 1), "Floor.png", {512, 64},
                                            QuayLeft + 6.8f + i * 13.6f, QuayTop - 0.85f, 1.7f, "Landmarks", 1.5f);
            level.Tag(floor, "Platform");
            level.OrientedBox(floor, "platform");
        }
        // A gangway from the stopped ship's bow wall to the quay, level with the upper deck.
        GameObject* gangway = level.Placed(city, "Gangway", {City(0.5f * (BowX - BowWallBack + QuayLeft)), QuayTop - 0.15f},
                                           {QuayLeft - BowX + BowWallBack + 0.2f, 0.3f});
        level.Sprite(gangway, "Assets/Sprites/WhiteRect.png", "Landmarks", 1.4f, Color(0.62f, 0.45f, 0.28f));
        level.Tag(gangway, "Platform");
        level.OrientedBox(gangway, "platform");
        // Talkable once the explosion is over; the director adds the ship's height to the view's.
        GameObject* npc = AddTalker(level, city, "CityNPC", {City(46.0f), QuayTop + 0.1f}, "CityTalk1", "Characters", 1.0f,
                                    QuayTop + 2.0f - ShipY);
        GameObject* words = level.Placed(npc, "NPCText", {City(46.4f), QuayTop + 4.0f});
        level.Text(words, "Good luck!", "Characters", 0.4f, 0.8f, Color(0.2f, 0.15f, 0.1f)).mVisible = false;
    }

    // The boat's dash, blown off the ship onto the quay where the hold stood, and smoking.
    void AddBrokenDash(LevelDraft& level)
    {
        GameObject* broken = level.Picture(nullptr, "BrokenDash", "Assets/Sprites/Scenery/City/BrokenDash.png", {256, 192},
                                           {City(24.0f), QuayTop + 0.8f}, 0.9f, "Landmarks", 1.0f);
        broken->GetComponent<SpriteComponent>()->mVisible = false;
        RideWithWorld(level, broken);
        for (int i = 1; i <= 2; ++i)
        {
            GameObject* smoke = level.Placed(broken, "SmokeParticle" + std::to_string(i), {City(23.5f + 0.8f * i), QuayTop + 1.6f});
            level.Particles(smoke, "Assets/Sprites/Particles/Smoke.png", "Landmarks", false).mVisible = false;
        }
    }

    // At evening a lantern hangs from the masthead and swings with the flag's bone.
    void AddMastheadLantern(LevelDraft& level, GameObject* ship)
    {
        GameObject* sails = Manager::FindObject("RearSailsShip", ship);
        if (!sails)
            return;
        // Sizes are in the skeleton's units: the sails' object scales them to the ship. The
        // lantern hangs under the pinned point, so it swings as the bone turns.
        GameObject* lantern = level.Object(sails, "MastheadLantern");
        AtSpineBone& pin = level.Add<AtSpineBone>(lantern);
        pin.mSpineObjName = "RearSailsShip";
        pin.mBoneName = "flag";
        pin.mPosCorrX = pin.mPosCorrY = 1.0f;
        const glm::vec2 hang{0.0f, -0.4f};
        level.Sprite(level.Object(lantern, "LanternGlow", hang, {1.1f, 1.1f}), "Assets/Sprites/WhiteCircle.png", "Ship",
                     7.66f, Color(1.0f, 0.78f, 0.38f, 0.3f));
        level.Sprite(level.Object(lantern, "LanternBody", hang, {0.2f, 0.28f}), "Assets/Sprites/WhiteRect.png", "Ship", 7.65f,
                     Color(0.25f, 0.2f, 0.16f));
        level.Sprite(level.Object(lantern, "LanternLight", hang, {0.14f, 0.18f}), "Assets/Sprites/WhiteCircle.png", "Ship",
                     7.64f, Color(1.0f, 0.85f, 0.45f));
    }

    // A grunt that runs from the city across the deck and away when the escape begins.
    void AddEscapingGrunt(LevelDraft& level)
    {
        GameObject* grunt = AddEnemy(level, nullptr, "EscapingGrunt", "Grunt", "walking Cycle", {City(56.0f), QuayTop + 0.1f});
        EscapingGrunt& escape = level.Add<EscapingGrunt>(grunt);
        const glm::vec3 start(56.0f, QuayTop - ShipY + 0.1f, 0.0f), aboard(0.0f, QuayTop - ShipY + 0.1f, 0.0f),
            away(-40.0f, QuayTop - ShipY + 6.0f, 0.0f);
        escape.mPath.AddLinearSegment(3.0f, start, aboard);
        escape.mPath.AddLinearSegment(2.0f, aboard, away);
        escape.mPath.AppendEndSegment();
        escape.mPath.RecomputeStarts();
    }
}

DORVEL_LEVEL(0, "Lvl02")
{
    SeaLevelOptions evening;
    evening.sky = SkyKind::Dusk;
    evening.music = "music_city";
    SeaLevel sea = AddSeaLevel(level, evening);
    AddLvl2Camera(level, sea.camera);
    AddForgeEvent(level, ForgeX);
    AddMastheadLantern(level, sea.ship);
    // The ship's prow and Dezira carry the city's triggers.
    level.Add<Lvl2CollisionEvent>(Manager::FindObject("Collider5", sea.ship)).mPlayer = false;
    level.Add<Lvl2CollisionEvent>(Manager::FindObject("Player", level.Root())).mPlayer = true;
    AddTriggers(level);

    GameObject* arch = level.Object(nullptr, "BigArch", {ArchX, ShipY});
    RideWithWorld(level, arch);
    level.Picture(arch, "BigArchPicture", "Assets/Sprites/Scenery/City/BigArch.png", {1024, 768},
                  {ArchX, SeaSurfaceY() + 7.14f}, 0.75f, "Landmarks", 2.0f);
    GameObject* rocks = level.Object(nullptr, "Stretch");
    const float stones[] = {70.0f, 150.0f, 230.0f, 320.0f, 520.0f, 600.0f};
    for (size_t k = 0; k < std::size(stones); ++k)
        AddRock(level, rocks, "Rock" + std::to_string(k + 1), stones[k], static_cast<int>(k + 1));
    AddMine(level, rocks, "Mine1", {190.0f, SeaSurfaceY() + 0.3f});
    AddMine(level, rocks, "Mine2", {560.0f, SeaSurfaceY() + 0.3f});
    AddGrunt(level, rocks, "Grunt1", {270.0f, 6.0f});
    AddGrunt(level, rocks, "Grunt2", {360.0f, 4.0f});
    AddKamikaze(level, rocks, "Kamikaze1", {480.0f, 6.0f});
    AddArcher(level, rocks, "Archer1", {ArchX + 1.0f, SeaSurfaceY() + 2.4f});
    AddPowerUp(level, rocks, "PowerUp1", {300.0f, 3.0f});
    AddScaredCrew(level, "ArchCrew", 250.0f, 3);

    AddCity(level);
    AddBrokenDash(level);
    AddEscapingGrunt(level);
    level.UseSound("sfx_kamikaze_explosion");
    AddDialogueChain(level, {
        {"NPCDialogueStart", {"A steamboat in our harbour! Captain, the raiders came through here only this morning.",
         "Lurrun-ontzi bat gure portuan! Kapitaina, erasotzaileak gaur goizean bertan pasatu dira hemendik.",
         "¡Un barco de vapor en nuestro puerto! Capitana, los saqueadores pasaron por aquí esta misma mañana."}},
        {"NPCDialogue2", {"They left something on the quay, next to your boat. I would not go near it...",
         "Zerbait utzi dute kaian, zure itsasontziaren ondoan. Ni ez nintzateke hurbilduko...",
         "Dejaron algo en el muelle, junto a tu barco. Yo no me acercaría..."}},
    });
    AddDialogueChain(level, {
        {"ExplosionDialogueStart", {"Your dash! They blew it to pieces. There is still a grunt hiding in the city!",
         "Zure bultzagailua! Zatika lehertu dute. Oraindik grunt bat ezkutatuta dago hirian!",
         "¡Tu impulsor! Lo han hecho pedazos. ¡Todavía queda un grunt escondido en la ciudad!"}},
    });
    AddDialogueChain(level, {
        {"CityTalk1", {"Thank you for coming, captain. Mind the grunts on the way out of the harbour.",
         "Eskerrik asko etortzeagatik, kapitaina. Kontuz portutik irtetean grunt-ekin.",
         "Gracias por venir, capitana. Cuidado con los grunts al salir del puerto."}},
    });
    AddDialogueChain(level, {
        {"LeavingDialogueStart", {"It ran off towards the open sea. Follow it: it will lead you to their master.",
         "Itsaso zabalerantz egin du ihes. Jarraitu: haien nagusiarengana eramango zaitu.",
         "Ha huido hacia mar abierto. Síguelo: te llevará hasta su amo."}},
        {"LeavingDialogue2", {"Take the wheel when you are ready, captain. The whole city is with you.",
         "Hartu lema prest zaudenean, kapitaina. Hiri osoa zurekin dago.",
         "Toma el timón cuando estés lista, capitana. Toda la ciudad está contigo."}},
    });
}
