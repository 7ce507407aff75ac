/*
 * Gives the engine's shared state its values before any level loads: running, in edit mode, on
 * level 0, with the ship's life one above its threshold.
 */
#include "core/EngineGlobals.h"

bool Running = true;
bool EditorMode = true;
bool Paused = false;
bool InMenu = false;
bool RestartLevel = false;
uint32_t CurrentLevel = 0;
uint32_t NextLevel = 0;
uint32_t NextObjectId = 0;
float DeltaTime = 0.0f;
double LevelTime = 0.0;
double ShipDistance = 0.0;
float ShipLife = 12.0f;
int32_t ShipLifeThreshold = 11;
GameObject* PauseObject = nullptr;
int32_t LoadingScreenMode = 0;
bool PromptVisible = false;
SDL_GameController* GameControllerHandle = nullptr;
SDL_Haptic* HapticHandle = nullptr;
