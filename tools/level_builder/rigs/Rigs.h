#pragma once
// The shared rigs every level is built from. A rig adds a group of objects (or a level's
// tables) to a draft, with every value it needs held in its own file, so a change there
// reaches every level that uses the rig. A new rig is a new file in rigs/ with its function
// declared here; a level calls it from its file in levels/.
#include <glm/vec2.hpp>

#include <string>
#include <vector>

class GameObject;
class LevelDraft;
class ParticleSystem;
class TextComponent;
struct Color;

// The weather of a level's sky and sea.
enum class SkyKind
{
    Day,
    Dusk,
    Storm,
    Night,
};


// ---- tables (LevelTables.cpp) ----

// The render layers and collision groups every level shares, and which groups meet.
void AddStandardTables(LevelDraft& level);

// ---- camera (CameraRig.cpp) ----

struct CameraRigOptions
{
    glm::vec2 position{0.0f, 0.0f};
    // Half the view's height in world units; 0 takes the rig's usual zoom.
    float zoom = 0.0f;
    // The gameplay camera of the ship levels (it follows Dezira and the ship, and shakes).
    bool followShip = false;
};
// The object "Camera" (of archetype "DefaultCamera") with what every level's camera holds.
GameObject* AddCameraRig(LevelDraft& level, const CameraRigOptions& options = {});
// The half height of the view the camera rig shows, for placing scenery.
float CameraRigZoom();

// ---- ship (ShipRig.cpp) ----

// The object "Ship" (hull, decks, hold) and Dezira, the object "Player", with the ship
// controller and every tuning value of both; also the level's spawner.
GameObject* AddShipRig(LevelDraft& level);
// The gameplay ship's look (ShipLook.cpp): the six skeleton parts under "Ship", drawn over
// the decks and walls the rig has placed, whose own sprites it hides.
void AddShipLook(LevelDraft& level, GameObject* ship);

// ---- stations (StationsRig.cpp) ----

// The ship's stations under "Ship", with their skeletons, areas, particles and tuning.
void AddStations(LevelDraft& level, GameObject* ship);

// ---- the ship drawn by its skeletons, and Dezira (SkeletonShip.cpp) ----

struct ShipRigOptions
{
    // The ship's origin: the middle of the hull on the waterline.
    glm::vec2 position{0.0f, -1.7f};
    // Where Dezira starts (world), and the archetype her object names ("Player" where
    // the boss's scripts match her by it).
    glm::vec2 playerAt{-1.8f, -0.0f};
    std::string playerArchetype;
};
// "Ship" drawn by its six skeleton parts (all at the ship's origin), with its stations,
// particles, colliders and waypoints under the names the scripts use, and "Player".
GameObject* AddSkeletonShip(LevelDraft& level, const ShipRigOptions& options = {});

// ---- HUD (HudRig.cpp) ----

// The ship's life bar ("HUD" with "HUD_Bar" and "HUD_RedBar"), "YOU_DIED" and the ammunition
// panel, below the camera.
void AddShipHud(LevelDraft& level, GameObject* camera);
// The HUD's scripts on the parts AddShipHud made, with the station warnings and the help
// view (PresentationRig.cpp).
void AddHudScripts(LevelDraft& level, GameObject* camera);
// The letterbox bars and (unless a director fades the level in itself) the level's opening
// fade, on a gameplay camera (PresentationRig.cpp).
void AddCinematicFrame(LevelDraft& level, GameObject* camera, bool openingFade = true);
// The archetype "Pause": the pause menu's windows, buttons and scripts (PauseRig.cpp).
GameObject* AddPauseMenu(LevelDraft& level);
// "DialogueBox" with its prompts "A" and "E", hidden, below the camera.
void AddDialogueBox(LevelDraft& level, GameObject* camera);

// ---- the hub's main menu (HubRig.cpp) ----

// The hub camera director on the camera (in place of the gameplay camera), and the menu's
// windows in the sky over the harbour under the object "Menu", with the menu's sounds.
void AddHub(LevelDraft& level, GameObject* camera);
// Links menu entries laid out in rows: up and down keep the column (or a shorter row's last
// entry) and wrap from the bottom row to the top; left and right move along the row.
using MenuGrid = std::vector<std::vector<GameObject*>>;
void LinkMenuGrid(const MenuGrid& grid);

// ---- a whole ship level's base (SeaLevel.cpp) ----

struct SeaLevelOptions
{
    SkyKind sky = SkyKind::Day;
    std::string music = "music_sea";
    // How far right the level's scenery reaches, and from where.
    float length = 60.0f;
    float fromX = -30.0f;
    std::string playerArchetype;
};
struct SeaLevel
{
    GameObject* camera = nullptr;
    GameObject* ship = nullptr;
};
// Tables, camera with HUD and dialogue box, scenery, ship with Dezira, music.
SeaLevel AddSeaLevel(LevelDraft& level, const SeaLevelOptions& options);

// ---- at sea (Obstacles.cpp) ----

// World units per hundred skeleton (or 64 image) pixels of props, crew and landmarks, so
// they stand in scale with Dezira and the ship of the ship rig.
inline constexpr float PropScale = 1.7f;
// Makes the object ride with the world as it scrolls past the ship, and leave once passed.
void RideWithWorld(LevelDraft& level, GameObject* object);
// A burst of chips: count pieces flung up and out, from the colour to the faded one.
void TuneChips(ParticleSystem& chips, const Color& colour, const Color& faded, int count);

// A rock of one of three shapes standing in the sea at x.
GameObject* AddRock(LevelDraft& level, GameObject* parent, const std::string& name, float x, int kind);
// A mine floating on its balloon.
GameObject* AddMine(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at);
GameObject* AddPowerUp(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at);
// A member of the enemy crew (skeleton "Grunt", "Bomber", "Archer", "Kamikaze"...) facing left.
GameObject* AddEnemy(LevelDraft& level, GameObject* parent, const std::string& name, const std::string& skeleton,
                     const std::string& animation, glm::vec2 at);

// ---- the enemy crew (EnemiesRig.cpp) ----

// The ground enemies' 19 waypoints under the ship, each with a trigger box riding with it.
void AddShipWaypoints(LevelDraft& level, GameObject* ship);
// A grunt with its pathing and attack scripts, tuned.
GameObject* AddGrunt(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at);
// A bomber: the grunt's pathing, but it bombs the station it reaches and guards the bomb.
GameObject* AddBomber(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at);
// A kamikaze: waits, sways to its spot beside the ship, circles there and charges the hull.
GameObject* AddKamikaze(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at);
// An archer: flies to its spot beside the ship and shoots arrows at Dezira.
GameObject* AddArcher(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at);
// The arrow's script and tag on the "ArcherBullet" archetype's object.
void AddArrowScript(LevelDraft& level, GameObject* arrow);
// A sea mine's scripts on the mine, its balloons (first child) and its blast (last child),
// tuned; parent as the mine's (null for the archetype itself).
void AddMineScripts(LevelDraft& level, GameObject* parent, GameObject* mine, GameObject* balloon, GameObject* blast);
// The bomb's fuse script on the "Bomb" archetype's object, tuned.
void AddBombScript(LevelDraft& level, GameObject* bomb);

// ---- music (MusicRig.cpp) ----

// The object "Music" that loops the sound in the "Music" group.
GameObject* AddMusic(LevelDraft& level, const std::string& sound);

// ---- scenery (SeaScenery.cpp) ----

struct SeaSceneryOptions
{
    SkyKind sky = SkyKind::Day;
    // The x range the scenery covers.
    float fromX = -20.0f;
    float toX = 60.0f;
    bool hills = true;
    // The level's camera: the sky hangs below it, filling the view wherever it looks.
    GameObject* camera = nullptr;    // The hills slide by their parallax share of the ship's travel and loop round, the clouds
    // drift: for levels the ship sails through.
    bool moving = false;
};
// Sky, clouds, far and near parallax strips, the sea and its foreground waves, all under one
// object "Scenery".
GameObject* AddSeaScenery(LevelDraft& level, const SeaSceneryOptions& options = {});
// The world y of the sea's surface, where hulls float and the coast meets the water.
float SeaSurfaceY();

// ---- final boss (BossRig.cpp) ----

// The boss's director, paths and hit boxes on the head and the body pieces found beside
// it, and the health bar's script on the bar (the sprite that shrinks).
void AddBossScripts(LevelDraft& level, GameObject* head, GameObject* healthBar);
// The boss's flame on its object, the rush warning's script on the bars' parent, and the
// fight's camera director with its shots on the camera.
void AddBossFire(LevelDraft& level, GameObject* fire);
void AddRushWarning(LevelDraft& level, GameObject* warning);
void AddBossCamera(LevelDraft& level, GameObject* camera);

// ---- story texts and the credits (StoryText.cpp, EndGameRig.cpp) ----

// One text in the game's three languages.
struct Words
{
    const char* english;
    const char* basque;
    const char* spanish;
};
// A text component showing the words, in the language the player chose.
TextComponent& AddWords(LevelDraft& level, GameObject* object, const Words& words, const std::string& layer, float z,
                        float size, const Color& color, const std::string& font = "");

// The credits roll (a Credits script over the team's and tools' lines, with its two "go
// faster" hints at `hintAt`), its first line at `at` below `parent`, climbing until its last
// line has passed `top`. Positions in the parent's units.
GameObject* AddCreditsRoll(LevelDraft& level, GameObject* parent, glm::vec2 at, float top, float lineHeight, glm::vec2 hintAt);

// ---- level 2's camera (Lvl2CameraRig.cpp) ----

// Level 2's camera director with its eight shots, on the level's camera.
void AddLvl2Camera(LevelDraft& level, GameObject* camera);

// ---- the voyage's stops and presentations (VoyageRig.cpp) ----

// One line of a dialogue chain, in the game's three languages.
struct DialogueLine
{
    const char* name;
    Words words;
};
// The lines under "DialogueBox", each closed by the accept key and opening the next.
void AddDialogueChain(LevelDraft& level, const std::vector<DialogueLine>& lines);
// A character Dezira can walk up to and talk with (skeleton of its own name, bubble and key
// prompts), whose talk opens the dialogue firstLine with the camera at viewY.
GameObject* AddTalker(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 feet,
                      const std::string& firstLine, const std::string& layer, float z, float viewY);
// The ship's front marker "MRR": the building stops measure the bow from it.
void AddShipFront(LevelDraft& level, GameObject* ship);
// The King's castle ("CastleEvent") with the left edge of the castle where the ship stops.
GameObject* AddCastleEvent(LevelDraft& level, float castleX);
// The Dwarf's forge ("ForgeEvent").
GameObject* AddForgeEvent(LevelDraft& level, float x);
// A trigger across the sea at x that ends the level for the named one when the ship meets it.
GameObject* AddLevelExit(LevelDraft& level, float x, const std::string& nextLevel);
// A scared grunt at x watching for the ship, and the dormant crew of grunts it wakes.
GameObject* AddScaredCrew(LevelDraft& level, const std::string& name, float x, int grunts);
// The bomber that flies over a rock at x, bombs it and is caught in its own blast.
GameObject* AddBomberPresentation(LevelDraft& level, float x);
// ---- tutorial (TutorialRig.cpp) ----

// The tutorial of the hub level: harbour, hangar, the sea lessons, their dialogues in three
// languages and the first stretch of sea ("ActualLvl1"); also the archetypes it makes.
void AddTutorial(LevelDraft& level, const SeaLevel& sea);
// Where the tutorial level's sea begins (the harbour left of it stands on dry land).
float TutorialSeaFromX();
