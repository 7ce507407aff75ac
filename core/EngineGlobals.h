#pragma once
// The engine's global state: one instance of each, read by every subsystem. The main loop
// and the level state own the writes listed beside each value.
#include <cstdint>

class GameObject;
typedef struct _SDL_GameController SDL_GameController;
typedef struct _SDL_Haptic SDL_Haptic;

extern bool Running;                 // the main loop runs while set
extern bool EditorMode;              // edit mode (true) or play mode (false)
extern bool Paused;                  // the game is paused
extern bool InMenu;                  // the main menu is active
extern bool RestartLevel;            // a restart of the current level is requested
extern uint32_t CurrentLevel;        // index of the running level in the level list
extern uint32_t NextLevel;           // index of the requested level
extern uint32_t NextObjectId;        // next object id to hand out
extern float DeltaTime;              // length of the previous frame in seconds, at most 0.05
extern double LevelTime;             // play-mode seconds since the level started or restarted
extern double ShipDistance;          // the ship's travel since the level started
extern float ShipLife;               // the ship's life, 12 at start
extern int32_t ShipLifeThreshold;    // the life at which the next station breaks
extern GameObject* PauseObject;      // the pause menu's object, made at every level start
extern int32_t LoadingScreenMode;    // 0 logo, 1 progress bar, 2 white, 3 black
extern bool PromptVisible;           // an "A"/"E" interaction prompt is on screen
extern SDL_GameController* GameControllerHandle;
extern SDL_Haptic* HapticHandle;
