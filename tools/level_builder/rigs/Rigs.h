#pragma once
// The shared rigs every level is built from. A rig adds a group of objects (or a level's
// tables) to a draft, with every value it needs held in its own file, so a change there
// reaches every level that uses the rig. A new rig is a new file in rigs/ with its function
// declared here; a level calls it from its file in levels/.
#include <glm/vec2.hpp>

#include <string>

class GameObject;
class LevelDraft;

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

// ---- music (MusicRig.cpp) ----

// The object "Music" that loops the sound in the "Music" group.
GameObject* AddMusic(LevelDraft& level, const std::string& sound);

// ---- scenery (SeaScenery.cpp) ----

enum class SkyKind
{
    Day,
    Dusk,
    Storm,
    Night,
};

struct SeaSceneryOptions
{
    SkyKind sky = SkyKind::Day;
    // The x range the scenery covers.
    float fromX = -20.0f;
    float toX = 60.0f;
    bool hills = true;
};
// Sky, sun or moon, clouds, far and near parallax strips, the sea and its foreground waves,
// all under one object "Scenery".
GameObject* AddSeaScenery(LevelDraft& level, const SeaSceneryOptions& options = {});
