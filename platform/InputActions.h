#pragma once
// The game's named input tests: moving, jumping, interacting, talking, attacking, help,
// pause, menu navigation and accept. Each reads either the keyboard or the game controller,
// never both: the controller while the settings' run-time flag ControllerInUse is set, the
// keyboard otherwise. They keep no state; each call reads the input maps of this frame.
#include "platform/InputManager.h"

// While set, the gameplay actions (moves, jump, interact, attack, help) answer false.
// Cinematic and camera scripts set and clear it.
extern bool InputBlocked;

// The key's (button's) state equals the given one; a state outside 0..3 never matches.
bool IsKeyState(KeyState state, SDL_Keycode key);
bool IsButtonState(KeyState state, uint8_t button);

bool MoveLeft();
bool MoveUp();
bool MoveDown();
bool MoveRight();
bool ActionJump(KeyState state);
bool ActionInteract(KeyState state);
bool ActionTalk();
bool ActionAttack(KeyState state);
bool ActionHelp();
bool ActionPause();
bool MenuLeft();
bool MenuRight();
bool MenuDown();
bool MenuUp();
bool MenuUpHeld();
bool ActionAccept(KeyState state);
