#pragma once
// The one game controller the game listens to, and its rumble device. The handles live in
// the engine globals (GameControllerHandle, HapticHandle) so the input module can rumble.
// Controllers come and go while the game runs: the level's input step calls
// UpdateControllerHotPlug every frame, after the event pump has told SDL what changed.

// Opens the first attached joystick that is a game controller, and its haptic device when
// it has one. Without a controller both handles stay null.
void InitController();

// Every frame: with no joystick attached the run-time flag ControllerInUse is cleared and an
// open controller is closed; with one attached, joystick 0 is opened when none is open and
// ControllerInUse follows the setting "Controller".
void UpdateControllerHotPlug();

// Closes the controller and its haptic device and clears both handles (shutdown).
void CloseController();
