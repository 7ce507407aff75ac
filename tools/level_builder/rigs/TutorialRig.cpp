// The tutorial of the level "Tutorial": the harbour Dezira walks through after the menu's
// Play (jump and fly over the crates, knock the dummy over, hear the shopkeeper), the hangar
// where the ship waits with a broken rudder and the lever that opens the sea gate, and the
// first sea lessons (a rock, the engine the last rock breaks, the dash and a dash course)
// before "ActualLvl1", the first real stretch of sea. The flow runs from left to right; the
// ship starts in the hangar and sails out to its post at x 0, where every sea level keeps it.
// Every tuning value of the tutorial lives in this file, and every line of its dialogue in
// English, Basque and Spanish.
#include "rigs/Rigs.h"

#include "ArchetypeCatalog.h"
#include "LevelDraft.h"

#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/FilePath.h"
#include "game/levels/ChangeLvl.h"
#include "game/levels/ChickenAI.h"
#include "game/levels/Dummy.h"
#include "game/levels/Lever.h"
#include "game/levels/NPC.h"
#include "game/levels/PowerUps.h"
#include "game/levels/TutorialShip.h"
#include "game/levels/UpdateCameraTutorial.h"
#include "game/levels/UpdateShipTuto.h"
#include "game/levels/WorldMovement.h"
#include "game/presentation/Dialogue.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"

#include <string>

namespace
{
    // ---- layout (world x; the harbour's quay is the ground) ----
    constexpr float PlayerStartX = -112.0f;
    constexpr float HouseX = -108.0f;
    constexpr float LevelSpotX = -104.0f;
    constexpr float LevelSpotWidth = 2.4f;
    constexpr float BridgeTriggerX = -102.0f, DeziraTriggerX = -96.0f, MarketTriggerX = -92.0f;
    constexpr float CratesX = -88.0f;
    constexpr float DummyX = -84.0f, DoorOneX = -80.0f, ShopX = -76.0f;
    constexpr float HangarEntryX = -73.0f, DoorTwoX = -71.0f;
    // The gallery at deck height inside the hangar, from which Dezira boards at the stern.
    constexpr float GalleryLeft = -70.0f, GalleryRight = -62.5f;
    constexpr float ShipTriggerX = -66.0f, MechanicX = -68.0f;
    constexpr float HangarLeft = -66.0f, HangarRight = -28.0f;
    // The sea and its hills begin at the hangar's gate; the harbour stands on dry land.
    constexpr float SeaFromX = HangarRight;
    constexpr float ShipStartX = -50.0f;
    constexpr float LeverX = -31.0f;
    // The dry dock under the ship: more than 8 below the rudder, so going down there moves the
    // lesson on; steps at the bow lead back up.
    constexpr float DockFloorY = -10.6f;
    constexpr float SeaPostX = 0.0f;
    constexpr float SailOutSpotBehindWheel = 2.2f;
    constexpr float DrawLimitLeft = -140.0f, DrawLimitRight = 720.0f;

    // ---- the sea lessons ----
    // The object the rocks run into: just ahead of the prow, so that a rock reaches it before
    // the hull breaks the rock, and tall enough that steering misses it not.
    const glm::vec2 WatchAt{16.5f, 2.0f};
    const glm::vec2 WatchSize{1.0f, 30.0f};
    // The lesson rocks stand still ahead of the ship until their lesson sets them going at
    // the world's pace: the second group's first rock is the one to steer round, its last
    // one (far enough out that the life is held full until it is released) breaks the
    // engine; the dash wall comes with the dash lesson. The first rock and the dash course
    // are made when their lessons begin, and come faster than the world scrolls.
    constexpr float LessonRockSpeed = 15.0f;
    constexpr float CourseSpeed = 20.0f;
    constexpr float SteerRockX = 65.0f;
    constexpr float EngineRockX = 100.0f;
    constexpr float DashWallX = 45.0f;
    constexpr float StretchEndX = 340.0f;

    // ---- characters ----
    constexpr float ChickenSpeed = 1.5f;
    constexpr float ChickenDistance = 2.5f;
    constexpr float ShopGlideTime = 1.0f;
    constexpr float ShopZoom = 12.0f;
    constexpr float ShopCameraY = 1.5f;
    constexpr int DummyLives = 3;
    constexpr float DummyDestroyTime = 3.0f;

    float Ground() { return SeaSurfaceY() + 0.2f; }

    struct Line
    {
        const char* name;
        Words words;
        float time;              // seconds shown; 0 until a script or the accept key closes it
        const char* next;
        bool button;
        int row;                 // 0 the upper line of the box, 1 the lower
    };

    // The tutorial's dialogue chains: each lesson waits on its dialogue and the next one
    // follows by chain.
    const Line Lines[] = {
        {"Beginning",
         {"Dorvelhaven",
          "Dorvelhaven",
          "Dorvelhaven"},
        0.03f, "", false, 0},
        {"Moving",
         {"Walk with A and D. At the wheel, W and S steer the ship.",
          "A eta D teklekin ibili. Lemaren aurrean, W eta S teklek gidatzen dute ontzia.",
          "Camina con A y D. Al timón, W y S dirigen el barco."},
        7.0f, "", false, 0},
        {"Jumping",
         {"Press W to jump.",
          "Sakatu W salto egiteko.",
          "Pulsa W para saltar."},
        0.0f, "", false, 0},
        {"Flying",
         {"Hold W in the air to fly with the jetpack: reach the top of the crates.",
          "Eutsi W airean jetpackarekin hegan egiteko: igo kaxen gainera.",
          "Mantén W en el aire para volar con la mochila: sube a lo alto de las cajas."},
        0.0f, "Attacking", false, 1},
        {"Attacking",
         {"Space swings your wrench. Knock the training dummy over!",
          "Zuriunearekin giltza astintzen duzu. Bota entrenamendu-panpina!",
          "Con Espacio golpeas con la llave. ¡Tumba el muñeco de entrenamiento!"},
        0.0f, "", false, 0},
        {"MarketText1",
         {"Dezira! The hangar is open for you, the old boat is waiting.",
          "Dezira! Hangarra zabalik duzu, ontzi zaharra zure zain dago.",
          "¡Dezira! Tienes el hangar abierto, la vieja barca te espera."},
        0.0f, "MarketText2", true, 0},
        {"MarketText2",
         {"Mind the rudder: the mechanic says it is broken again.",
          "Kontuz lemarekin: mekanikariak dio berriro hautsita dagoela.",
          "Cuidado con el timón: la mecánica dice que vuelve a estar roto."},
        0.0f, "", true, 0},
        {"ShopTalk",
         {"Fresh fish and fresher news! They say the King is waiting for your ship.",
          "Arrain freskoa eta berri freskoagoak! Erregea zure ontziaren zain omen dago.",
          "¡Pescado fresco y noticias más frescas! Dicen que el Rey espera tu barco."},
        0.0f, "", true, 0},
        {"Fixing",
         {"The rudder is broken. Go down to it in the hold and hold E to mend it.",
          "Lema hautsita dago. Jaitsi ontziaren sotora eta eutsi E konpontzeko.",
          "El timón está roto. Baja a la bodega y mantén E para repararlo."},
        0.0f, "Down", false, 0},
        {"Down",
         {"Good as new! Now jump off the bow, down into the dock.",
          "Berri-berria! Orain egin salto branketatik kaiaren zulora.",
          "¡Como nuevo! Ahora salta por la proa al fondo del dique."},
        0.0f, "Iteracting", false, 0},
        {"Iteracting",
         {"Pull the lever with E to open the hangar gate.",
          "Tiratu palankari E sakatuta hangarreko atea irekitzeko.",
          "Tira de la palanca con E para abrir la puerta del hangar."},
        0.0f, "Leaving", false, 0},
        {"Leaving",
         {"Climb the steps back aboard, go to the wheel and press E to sail out.",
          "Igo eskaileretatik ontzira, joan lemara eta sakatu E itsasoratzeko.",
          "Sube por los escalones a bordo, ve al timón y pulsa E para zarpar."},
        0.0f, "Entering", false, 0},
        {"Entering",
         {"Open sea! Take the wheel with E.",
          "Itsaso zabala! Hartu lema E sakatuta.",
          "¡Mar abierto! Toma el timón con E."},
        0.0f, "Moving", false, 0},
        {"RecoveringLife",
         {"Ouch! Steer with W and S to keep clear of the rocks.",
          "Ai! Gidatu W eta S teklekin harkaitzetatik urruntzeko.",
          "¡Ay! Dirige con W y S para esquivar las rocas."},
        0.0f, "", false, 0},
        {"ExitingWheel",
         {"Well steered! Press E again to leave the wheel.",
          "Ederki gidatuta! Sakatu berriro E lema uzteko.",
          "¡Bien dirigido! Pulsa E otra vez para soltar el timón."},
        6.0f, "", false, 0},
        {"Failing",
         {"Crash! That rock broke the engine.",
          "Kraska! Harkaitz horrek motorra hautsi du.",
          "¡Choque! Esa roca ha roto el motor."},
        5.0f, "Engining", false, 0},
        {"Failing2",
         {"A broken engine slows the ship and drains its life.",
          "Motor hautsiak ontzia moteltzen du eta bizia kentzen dio.",
          "Un motor roto frena el barco y le va quitando vida."},
        5.0f, "", false, 1},
        {"Engining",
         {"Go down to the engine and hold E to mend it.",
          "Jaitsi motorreraino eta eutsi E konpontzeko.",
          "Baja al motor y mantén E para repararlo."},
        0.0f, "", false, 0},
        {"AnotherChancing",
         {"The ship went down... Here is another chance.",
          "Ontzia hondoratu da... Hona hemen beste aukera bat.",
          "El barco se ha hundido... Aquí tienes otra oportunidad."},
        4.0f, "Engining", false, 0},
        {"DashEntering",
         {"Rocks ahead, too many to steer round!",
          "Harkaitzak aurrean, saihesteko gehiegi!",
          "¡Rocas delante, demasiadas para esquivarlas!"},
        0.0f, "", false, 0},
        {"DashEntering2",
         {"Press E at the dash station: a dash smashes through rocks.",
          "Sakatu E bultzada-gunean: bultzadak harkaitzak txikitzen ditu.",
          "Pulsa E en el acelerador: el acelerón atraviesa las rocas."},
        0.0f, "FreeDashing", false, 1},
        {"FreeDashing",
         {"Dash through the next rocks. Time it well!",
          "Egin bultzada hurrengo harkaitzen artetik. Asmatu unea!",
          "Acelera a través de las próximas rocas. ¡Calcula bien el momento!"},
        0.0f, "TutorialDone", false, 0},
        {"TryAgain",
         {"Too early or too late. Try again!",
          "Goizegi edo beranduegi. Saiatu berriro!",
          "Demasiado pronto o demasiado tarde. ¡Inténtalo otra vez!"},
        3.0f, "FreeDashing", false, 0},
        {"TutorialDone",
         {"Well done! The open sea is yours: sail on to the King.",
          "Bikain! Itsaso zabala zurea da: jarraitu Erregearengana.",
          "¡Bien hecho! El mar abierto es tuyo: navega hasta el Rey."},
        6.0f, "", false, 0},
    };

    const glm::vec2 RowAt[2] = {{0.0f, 0.12f}, {0.0f, -0.16f}};

    void AddLines(LevelDraft& level, GameObject* box)
    {
        const glm::vec2 boxScale = box->GetComponent<Transform2D>()->mLocalTransform.mScale;
        for (const Line& line : Lines)
        {
            GameObject* object = level.Object(box, line.name, RowAt[line.row], {1.0f / boxScale.x, 1.0f / boxScale.y});
            AddWords(level, object, line.words, "HUD", 1.0f, 0.55f, Color(0.25f, 0.15f, 0.08f)).mVisible = false;
            Dialogue& dialogue = level.Add<Dialogue>(object);
            dialogue.mTimeForDeac = line.time;
            dialogue.mNextDialogue = line.next;
            dialogue.mButton = line.button;
        }
    }

    GameObject* Trigger(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                        bool cameraUpdate)
    {
        GameObject* trigger = level.Object(parent, name, at, size);
        level.Box(trigger, "trigger", true);
        if (cameraUpdate)
            level.Tag(trigger, "CameraUpdate");
        return trigger;
    }

    // A walkable strip: a dock picture with its platform collider.
    GameObject* Floor(LevelDraft& level, GameObject* parent, const std::string& name, float left, float right, float top,
                      const std::string& layer = "Landmarks")
    {
        const float width = right - left;
        const float scale = width / 16.0f;
        GameObject* floor = level.Picture(parent, name, "Assets/Sprites/Scenery/Hub/Dock.png", {1024, 192},
                                          {(left + right) * 0.5f, top - 1.5f * scale}, scale, layer, 1.0f);
        level.Tag(floor, "Platform");
        level.Box(floor, "platform");
        return floor;
    }

    GameObject* Crate(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at, float size,
                      const std::string& layer = "Landmarks")
    {
        GameObject* crate = level.Picture(parent, name, "Assets/Sprites/Props/Crate.png", {128, 128}, at, size * 0.5f, layer, 0.9f);
        level.Tag(crate, "Platform");
        level.Box(crate, "platform");
        return crate;
    }

    // A speech bubble with its key prompts above a character.
    void AddBubble(LevelDraft& level, GameObject* character, glm::vec2 worldAt)
    {
        GameObject* bubble = level.Placed(character, "Bocata", worldAt, {PropScale * 0.6f, PropScale * 0.6f});
        level.Spine(bubble, "Bocata", "appear", "Characters", 0.5f).mVisible = false;
        for (const char* key : {"A", "E"})
        {
            GameObject* prompt = level.Placed(bubble, key, worldAt + glm::vec2(0.0f, 0.1f), {0.55f, 0.55f});
            level.Sprite(prompt, std::string("Assets/Sprites/Dialogue/Prompt_") + key + ".png", "Characters", 0.4f).mVisible = false;
        }
    }

    void AddQuay(LevelDraft& level, GameObject* harbour)
    {
        const float ground = Ground();
        Floor(level, harbour, "Quay", -130.0f, GalleryLeft + 1.0f, ground);
        GameObject* house = level.Picture(harbour, "HouseRecortada", "Assets/Sprites/Scenery/Hub/House.png", {512, 512},
                                          {HouseX, ground + 6.12f}, 1.53f, "Landmarks", 2.0f);
        (void)house;
        level.Object(harbour, "DeactivateHouse", {HouseX, ground + 10.2f});
        // The level selector's spot. A level button names the level and walks Dezira to the
        // spot's camera, which stands short of its centre: the box reaches out to where she
        // stops, so that the end of her walk takes her into it. Play turns the trigger into the
        // hub camera's instead.
        GameObject* levelSpot = level.Object(harbour, "ChangeLevel", {LevelSpotX, ground + 1.2f}, {1.0f, 2.4f});
        level.Box(levelSpot, "trigger", true, {LevelSpotWidth, 1.0f});
        level.Add<ChangeLvl>(levelSpot).mChangesLevel = true;
        level.Picture(harbour, "Lighthouse", "Assets/Sprites/Scenery/Hub/Lighthouse.png", {256, 768}, {-124.0f, ground + 7.82f},
                      1.27f, "Landmarks", 3.0f);
        // The crates to fly over; the fly lesson's trigger sits on top of the pile.
        Crate(level, harbour, "Crate1", {CratesX - 1.0f, ground + 1.0f}, 2.0f);
        Crate(level, harbour, "Crate2", {CratesX + 1.0f, ground + 1.0f}, 2.0f);
        Crate(level, harbour, "Crate3", {CratesX, ground + 3.0f}, 2.0f);
        Crate(level, harbour, "Crate4", {CratesX, ground + 5.0f}, 2.0f);
        Trigger(level, harbour, "DiaFly", {CratesX, ground + 7.0f}, {2.0f, 2.0f}, false);

        GameObject* dummy = level.Picture(harbour, "Dummy", "Assets/Sprites/Scenery/Hub/Dummy.png", {128, 192},
                                          {DummyX, ground + 2.72f}, 1.36f, "Characters", 1.5f);
        level.Box(dummy, "enemy", false, {0.5f, 0.9f});
        level.Add<RigidBody>(dummy).mIsStatic = true;
        Dummy& knock = level.Add<Dummy>(dummy);
        knock.mLives = DummyLives;
        knock.mDestroyTimer = DummyDestroyTime;
        knock.mActive = false;
        GameObject* head = level.Picture(dummy, "DummyHead", "Assets/Sprites/Scenery/Hub/DummyHead.png", {96, 96},
                                         {DummyX, ground + 4.59f}, 1.36f, "Characters", 1.4f);
        level.Add<RigidBody>(head).mIsStatic = true;

        GameObject* chicken = level.Object(harbour, "Chicken", {DummyX + 1.0f, ground + 0.6f}, {1.0f, 1.0f});
        level.UseTexture("Assets/Sprites/Creatures/Chicken.png", FilePath("Assets/Sprites/Creatures/meta_Chicken.json").mFullPath);
        level.UseAnimation("a_chicken_walk");
        level.SpriteRect(chicken, "chicken_walk_0", "Characters", 1.2f);
        level.Add<SpriteAnimation>(chicken).mAnimationName = "a_chicken_walk";
        level.Add<RigidBody>(chicken).mIsStatic = true;
        ChickenAI& pet = level.Add<ChickenAI>(chicken);
        pet.mSpeedX = ChickenSpeed;
        pet.mDist = ChickenDistance;
        // Its route onto the ship: along the quay, up to the deck, along the deck.
        level.Object(harbour, "path1", {GalleryLeft - 1.0f, ground});
        level.Object(harbour, "path2", {GalleryLeft, 4.3f});
        level.Object(harbour, "path3", {ShipStartX - 4.0f, 4.3f});

        GameObject* doorOne = level.Picture(harbour, "BlockingDoor1", "Assets/Sprites/Scenery/Hub/Door.png", {128, 256},
                                            {DoorOneX, ground + 3.4f}, 1.36f, "Landmarks", 1.2f);
        level.Box(doorOne, "platform");
        level.Picture(harbour, "Market", "Assets/Sprites/Scenery/Market/Stall.png", {384, 384}, {ShopX, ground + 4.08f}, 1.36f,
                      "Landmarks", 1.8f);
        GameObject* keeper = level.Placed(harbour, "TalkShopKeeper", {ShopX, ground + 0.85f}, {PropScale, PropScale});
        level.Spine(keeper, "ShopKeeper", "idle", "Characters", 1.0f);
        level.Box(keeper, "trigger", true, {2.0f, 2.0f}, {0.0f, 1.0f});
        level.Tag(keeper, "CameraUpdate");
        NPC& shop = level.Add<NPC>(keeper);
        shop.message = "ShopTalk";
        shop.mInterpolation = ShopGlideTime;
        shop.mLastZoom = ShopZoom;
        shop.mYPos = ShopCameraY;
        shop.mActivated = false;
        AddBubble(level, keeper, {ShopX, ground + 4.6f});

        Trigger(level, harbour, "BridgeCamera", {BridgeTriggerX, ground + 1.5f}, {1.0f, 3.0f}, true);
        Trigger(level, harbour, "DeziraCamera", {DeziraTriggerX, ground + 1.5f}, {1.0f, 3.0f}, true);
        Trigger(level, harbour, "SeeMarket", {MarketTriggerX, ground + 1.5f}, {1.0f, 3.0f}, true);
        Trigger(level, harbour, "DeziraCameraXY", {HangarEntryX, ground + 1.5f}, {1.0f, 3.0f}, true);
    }

    void AddHangar(LevelDraft& level, GameObject* harbour, GameObject* ship)
    {
        const float ground = Ground();
        const float width = HangarRight - HangarLeft;
        // The hangar's inside stands in front of the facade and behind the ship; the sea only
        // begins at its gate.
        level.Picture(harbour, "HangarBack", "Assets/Sprites/Scenery/Hangar/HangarBack.png", {1024, 512},
                      {(HangarLeft + HangarRight) * 0.5f, DockFloorY + width * 0.25f}, width / 16.0f, "OutsideLayer", 6.0f);
        level.Picture(harbour, "Hangar", "Assets/Sprites/Scenery/Hub/Hangar.png", {1024, 768},
                      {(HangarLeft + HangarRight) * 0.5f, ground + 9.0f}, width / 16.0f, "Landmarks", 5.5f);
        GameObject* doorTwo = level.Picture(harbour, "BlockingDoor2", "Assets/Sprites/Scenery/Hub/Door.png", {128, 256},
                                            {DoorTwoX, ground + 3.4f}, 1.36f, "Landmarks", 1.2f);
        level.Box(doorTwo, "platform", true);
        // Steps up to the gallery, the gallery at deck height, the dock floor and the bow steps.
        Crate(level, harbour, "GalleryStep1", {GalleryLeft - 0.5f, ground + 1.0f}, 2.0f, "InsideLayer");
        Crate(level, harbour, "GalleryStep2", {GalleryLeft + 1.0f, ground + 3.0f}, 2.0f, "InsideLayer");
        Floor(level, harbour, "Gallery", GalleryLeft, GalleryRight, 3.8f, "InsideLayer");
        Floor(level, harbour, "DockFloor", HangarLeft, HangarRight, DockFloorY, "InsideLayer");
        const glm::vec2 steps[] = {{-32.5f, DockFloorY + 2.5f}, {-35.0f, DockFloorY + 6.0f}, {-32.5f, DockFloorY + 9.5f},
                                   {-35.0f, DockFloorY + 12.5f}};
        for (int i = 0; i < 4; ++i)
            Crate(level, harbour, "BowStep" + std::to_string(i + 1), steps[i], 1.6f, "InsideLayer");
        GameObject* mechanic = level.Placed(harbour, "Mecanica", {MechanicX, 3.8f + 0.05f}, {PropScale, PropScale});
        level.Spine(mechanic, "Mecanica", "idle", "Characters", 1.0f);
        Trigger(level, harbour, "ShipCamera", {ShipTriggerX, 5.0f}, {1.0f, 3.0f}, true);

        // The sea gate: solid until the lever opens it.
        GameObject* front = level.Placed(harbour, "HangarFront", {HangarRight, DockFloorY}, {PropScale * 2.0f, PropScale * 2.0f});
        level.Spine(front, "HangarFront", "idle", "Landmarks", 1.0f);
        GameObject* gate = level.Placed(harbour, "HangarMid", {HangarRight, DockFloorY}, {PropScale * 2.0f, PropScale * 2.0f});
        level.Spine(gate, "HangarMid", "idle", "Landmarks", 1.1f);
        level.Box(gate, "platform", false, {0.6f, 5.0f}, {0.0f, 2.5f});
        GameObject* lever = level.Placed(harbour, "Lever", {LeverX, DockFloorY + 0.05f}, {PropScale, PropScale});
        level.Spine(lever, "Lever", "idle", "Characters", 1.1f);
        level.Box(lever, "trigger", true, {1.5f, 2.0f}, {0.0f, 1.0f});
        level.Add<Lever>(lever);
        GameObject* sparks = level.Object(lever, "LeverSparks", {0.0f, 1.0f});
        ParticleSystem& spray = level.Particles(sparks, "Assets/Sprites/Particles/Spark.png", "Characters", false);
        spray.mInfinite = false;
        spray.totalCount = 24;

        GameObject* toLever = level.Object(harbour, "ArrowHangar", {LeverX, DockFloorY + 4.0f}, {1.2f, 0.9f}, -90.0f);
        level.Sprite(toLever, "Assets/Sprites/HUD/Arrow.png", "FrontTerm", 1.0f).mVisible = false;
        (void)ship;
    }

    // What rides on the ship for the tutorial: the two wheel triggers and the arrows.
    void AddShipPieces(LevelDraft& level, GameObject* ship)
    {
        GameObject* wheelStation = Manager::FindObject("SWheel", ship);
        const glm::vec3 wheel = wheelStation ? wheelStation->GetComponent<Transform2D>()->mLocalTransform.mPosition : glm::vec3(-6.0f, 1.8f, 0.0f);
        // Beside the wheel, not on it: the key that sails out must not take the wheel too.
        GameObject* sailOut = Trigger(level, ship, "tutoWheel", {wheel.x - SailOutSpotBehindWheel, wheel.y + 0.8f}, {1.2f, 2.0f}, false);
        sailOut->GetComponent<BoxCollider>()->mActive = false;
        Trigger(level, ship, "Wheel", {wheel.x, wheel.y + 0.8f}, {1.2f, 2.0f}, false);
        GameObject* toWheel = level.Object(ship, "ArrowWheel", {wheel.x, wheel.y + 3.5f}, {1.2f, 0.9f}, -90.0f);
        level.Sprite(toWheel, "Assets/Sprites/HUD/Arrow.png", "FrontTerm", 1.0f).mVisible = false;
        GameObject* dashStation = Manager::FindObject("SDash", ship);
        const glm::vec3 dash = dashStation ? dashStation->GetComponent<Transform2D>()->mLocalTransform.mPosition : glm::vec3(0.0f);
        GameObject* toDash = level.Object(ship, "ArrowDash", {dash.x, dash.y + 3.0f}, {1.2f, 0.9f}, -90.0f);
        level.Sprite(toDash, "Assets/Sprites/HUD/Arrow.png", "FrontTerm", 1.0f).mVisible = false;
    }

    // A rock that waits still until its lesson sets it going; at (x, sea) in the world once
    // its group stands at groupAt.
    GameObject* LessonRock(LevelDraft& level, GameObject* group, const std::string& name, float x, int kind,
                           glm::vec2 groupAt = {0.0f, 0.0f})
    {
        GameObject* rock = AddRock(level, group, name, x - groupAt.x, kind);
        rock->GetComponent<Transform2D>()->mLocalTransform.mPosition.y -= groupAt.y;
        WorldMovement* movement = rock->GetComponent<WorldMovement>();
        movement->mSpeed = 0.0f;
        movement->mIndependentSpeed = 0.0f;
        return rock;
    }

    void AddSeaLessons(LevelDraft& level)
    {
        GameObject* watch = level.Object(nullptr, "TutorialWatch", WatchAt);
        level.Box(watch, "hull", true, WatchSize);
        level.Add<UpdateShipTuto>(watch);
        level.Object(nullptr, "SeaPost", {SeaPostX, 0.0f});
        // The lessons move this group to its waiting place when the level starts.
        const glm::vec2 secondAt{UpdateShipTuto::SecondGroupX, UpdateShipTuto::SecondGroupY};
        GameObject* second = level.Object(nullptr, "secondMoving");
        LessonRock(level, second, "Rock1", SteerRockX, 2, secondAt);
        LessonRock(level, second, "lastRock", EngineRockX, 0, secondAt);
        GameObject* third = level.Object(nullptr, "thirdMoving");
        LessonRock(level, third, "DashRock1", DashWallX, 1);
        LessonRock(level, third, "DashRock2", DashWallX + 3.0f, 2);
    }

    void AddFirstStretch(LevelDraft& level)
    {
        GameObject* stretch = level.Object(nullptr, "ActualLvl1");
        AddRock(level, stretch, "RockArch", 110.0f, 1);
        AddRock(level, stretch, "Rock2", 150.0f, 2);
        GameObject* reload = AddPowerUp(level, stretch, "ReloadPickUp", {135.0f, SeaSurfaceY() + 4.0f});
        level.Add<PowerUps>(reload).mType = PowerUps::AutoReload;
        AddMine(level, stretch, "Mine1", {185.0f, SeaSurfaceY() + 0.3f});
        GameObject* fix = AddPowerUp(level, stretch, "FixPickUp", {215.0f, SeaSurfaceY() + 5.0f});
        level.Add<PowerUps>(fix).mType = PowerUps::FixStation;
        GameObject* presentation = level.Object(stretch, "BombaPresentation", {260.0f, 0.0f});
        AddEnemy(level, presentation, "PresentationBomber", "Bomber", "Idle", {260.0f, 4.0f});
        AddRock(level, stretch, "Rock3", 300.0f, 0);
        // Past the last rock the voyage goes on in level 1.
        GameObject* end = level.Object(stretch, "ToLvl01", {StretchEndX, 2.0f}, {1.0f, 30.0f});
        RideWithWorld(level, end);
        level.Box(end, "trigger", true);
        ChangeLvl& change = level.Add<ChangeLvl>(end);
        change.mLevel = "Lvl01";
        change.mChangesLevel = true;
    }
}

DORVEL_ARCHETYPE("Stone2")
{
    AddStandardTables(level);
    GameObject* stone = AddRock(level, nullptr, "Stone2", 0.0f, 1);
    stone->GetComponent<WorldMovement>()->mIndependentSpeed = LessonRockSpeed;
    return stone;
}

// The dash course: a wall of rocks too tall to steer round, which only a dash gets through.
DORVEL_ARCHETYPE("freeDashing")
{
    AddStandardTables(level);
    GameObject* course = level.Object(nullptr, "freeDashing");
    level.Tag(course, "ForDashing");
    for (int i = 0; i < 3; ++i)
    {
        GameObject* rock = AddRock(level, course, "DashWall" + std::to_string(i + 1), 2.0f * i, i % 3);
        rock->GetComponent<WorldMovement>()->mIndependentSpeed = CourseSpeed;
        rock->GetComponent<Transform2D>()->mLocalTransform.mPosition.y += 3.5f * i;
    }
    return course;
}

float TutorialSeaFromX() { return SeaFromX; }

void AddTutorial(LevelDraft& level, const SeaLevel& sea)
{
    GameObject* player = Manager::FindObject("Player", level.Root());
    player->GetComponent<Transform2D>()->mLocalTransform.mPosition = glm::vec3(PlayerStartX, Ground() + 1.3f, 0.0f);
    level.Add<UpdateCameraTutorial>(player);
    level.Add<TutorialShip>(player);
    sea.ship->GetComponent<Transform2D>()->mLocalTransform.mPosition.x = ShipStartX;

    // From the lighthouse at the harbour's far end to the last lesson rock waiting out at sea.
    level.DrawLimits(DrawLimitLeft, DrawLimitRight);
    GameObject* harbour = level.Object(nullptr, "Harbour");
    AddQuay(level, harbour);
    AddHangar(level, harbour, sea.ship);
    AddShipPieces(level, sea.ship);
    if (GameObject* box = Manager::FindObject("DialogueBox", sea.camera))
        AddLines(level, box);
    AddSeaLessons(level);
    AddFirstStretch(level);
    level.UseArchetype("Stone2");
    level.UseArchetype("freeDashing");
}
