#pragma once
// A scripted player for the shipped sea levels: starts a level of the shipped list, sails
// on (keeping the ship afloat: the drives are about the levels' flow, not about dodging),
// walks Dezira about with the keyboard, takes the wheel, goes ashore and talks.
#include <SDL_keycode.h>

#include <functional>
#include <string>

class GameObject;
class LevelHarness;
class StationInterface;

namespace voyage
{
    // The shipped level whose object file is named so, with the shipped settings and by
    // default the longest frame the engine allows (minutes of sailing in a few thousand
    // frames); its first frames have run. The frame time is fixed from here on: the harness
    // reads it at start-up.
    void StartShippedLevel(LevelHarness& harness, const std::string& objectFile, double frameSeconds = 0.05);

    GameObject* Find(const char* name);
    float WorldX(const char* name);
    float WorldY(const char* name);
    StationInterface* Ship();
    // The state of the building event of that name, -1 without one.
    int StateOf(const char* event);

    // Runs frames, keeping the ship afloat, until done says so; false when it never did.
    // With fastForward the world also moves on as if that many more seconds had passed.
    bool RunUntil(LevelHarness& harness, int frames, const std::function<bool()>& done, float fastForward = 0.0f);
    void Press(LevelHarness& harness, SDL_Keycode key);
    // A screenshot into the folder DORVEL_SCREENSHOTS names, when it is set.
    void Shot(const LevelHarness& harness, const std::string& name);

    // Dezira runs towards the x until she is within reach of it.
    bool RunTo(LevelHarness& harness, float x, float reach);
    // She runs to the wheel and takes it; true once it is manned.
    bool TakeTheWheel(LevelHarness& harness);
    // The world jumps on until the mark stands that far ahead of the ship's bow (a later
    // point of the level: what lies between is passed without being met).
    void SailUpTo(GameObject* mark, float ahead);
    // The crew that boarded on the way leaves the deck.
    void ClearEnemies(GameObject* object);
    // Dezira walks to the x, jumping before a gap or where she is stopped, until she is
    // there or arrived (when given) says so; false when she never gets there or fellOff
    // says she fell.
    bool WalkTo(LevelHarness& harness, float x, const std::function<bool()>& fellOff,
                const std::function<bool()>& arrived = nullptr);
    // Dezira walks from the deck over the bow and ashore to the character, jumping where
    // she is stopped; false when she falls into the sea or never gets there.
    bool WalkAshore(LevelHarness& harness, const char* character);
    // She talks to the character she stands by and reads every line to the end; true once
    // the next level is the one asked for.
    bool TalkTo(LevelHarness& harness, const char* character, const std::string& nextLevel);
}
