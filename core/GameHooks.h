#pragma once
// The named places where the engine and the editor reach into game code. The engine is
// built before the game and includes no game header, so the game fills each hook from a
// static initialiser in its own file (for example WorldMovement.cpp sets MoveWorld). Every
// hook starts as a function that does nothing (or answers "nothing there"), so the engine,
// its tests and a build without the game behave as a level without those scripts. The
// defaults are constant-initialised, so a game file that fills a hook while the program
// starts can never be overwritten by them.
#include "core/EngineHooks.h"

#include <cstdint>
#include <vector>

class GameObject;

namespace GameHooks
{
    // The fields Transform2D::ToJson needs from an object's scrolling scripts, so that a
    // record written during a run holds the object's start position.
    struct ScrollFields
    {
        bool hasParallax = false;
        float parallaxLevelX = 0.0f;     // Parallax "mParallaxlevelX"
        bool hasWorldMovement = false;
        float speed = 0.0f;              // WorldMovement "mSpeed"
        float independentSpeed = 0.0f;   // WorldMovement "mIndependentSpeed"
        bool hasActiveIsland = false;    // a ParallaxIsland whose mActive is set
        float islandLevelX = 0.0f;       // ParallaxIsland "mParallaxlevelX"
    };

    // The ship's travel in the current frame, held by the StationInterface of the object
    // "Player" given; 0 when it has none. Added to ShipDistance after each play-mode pass.
    using ShipFrameTravelHook = float (*)(GameObject& player);
    extern ShipFrameTravelHook ShipFrameTravel;

    // The scroll fields of the object's Parallax, WorldMovement and ParallaxIsland.
    using ReadScrollFieldsHook = ScrollFields (*)(const GameObject& object);
    extern ReadScrollFieldsHook ReadScrollFields;

    // Registers the menu buttons of a tree (ButtonScript::OnAwake on each, depth first).
    // The same hook as EngineHooks::InitButtons, which the object model calls after a
    // play-mode Clone; it starts null, so call it through CallInitButtons.
    inline void (*&InitButtons)(GameObject* root) = EngineHooks::InitButtons;
    void CallInitButtons(GameObject* root);

    using Action = void (*)();
    using ObjectAction = void (*)(GameObject* object);
    using StepAction = void (*)(float step);

    // Empties the spawner's two lists of spawn records and sets its ten published pool
    // pointers to null (level restart).
    extern Action ResetSpawner;

    // Records a "Store"-tagged object as a spawn record (the editor's play).
    extern ObjectAction StoreObject;

    // The editor's fast-forward and scrolling routines over the world's scrolling scripts.
    extern StepAction MoveWorld;
    extern StepAction ScrollParallax;
    extern StepAction ScrollParallaxIslands;
    extern StepAction ShiftParallaxIslands;
    // Every WorldMovement's mSpeed back to 1 (the editor's Ctrl+W).
    extern Action ResetWorldMovementSpeeds;

    // Forgets the Camera and Transform2D of "Camera" that all DespawnLogic share (level end).
    extern Action ResetDespawnCamera;

    // One spawn still to come of the world scrolling. The kind names its archetype: 0 "Rock",
    // 1 "Rock_1", 2 "Rock_2", 3 "Rock_3", 4 "Kamikaze", 5 "Grunt", 6 "Bomber", 7 "Bomb",
    // 8 "Archer".
    struct SpawnRecord
    {
        int kind = 0;
        float x = 0.0f;
        float y = 0.0f;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        float rotation = 0.0f;
    };
    // The spawner's pooled objects, ten vectors by index; null for one not published.
    constexpr int SpawnPoolCount = 10;
    using SpawnPoolHook = std::vector<GameObject*>* (*)(int index);
    extern SpawnPoolHook SpawnPool;
    // The spawn records still to come (the editor's pause shows them as previews).
    using PendingSpawnsHook = std::vector<SpawnRecord> (*)();
    extern PendingSpawnsHook PendingSpawns;

    // The limits of the object's StationWheel; false when it has none.
    using WheelLimitsHook = bool (*)(GameObject& wheel, float& upper, float& lower);
    extern WheelLimitsHook WheelLimits;

    // Whether the FlotateComponent's editor preview is on (the editor then steps the
    // selected object's FlotateComponent in edit mode).
    using FlagHook = bool (*)();
    extern FlagHook FlotatePreviewOn;

    // Set once the tutorial's free-dash section is passed; the tutorial then starts at its
    // last state. The editor's "Skip tutorial" flips it.
    extern uint8_t TutorialCheckpoint;
}
