/*
 * Gives the hook pointers their storage and a starting lambda each, so a caller can invoke them
 * without a null test; InitButtons has no such default and goes through CallInitButtons.
 */
#include "core/GameHooks.h"

namespace GameHooks
{
    constinit ShipFrameTravelHook ShipFrameTravel = [](GameObject&) { return 0.0f; };
    constinit ReadScrollFieldsHook ReadScrollFields = [](const GameObject&) { return ScrollFields{}; };
    constinit Action ResetSpawner = [] {};
    constinit ObjectAction StoreObject = [](GameObject*) {};
    constinit StepAction MoveWorld = [](float) {};
    constinit StepAction ScrollParallax = [](float) {};
    constinit StepAction ScrollParallaxIslands = [](float) {};
    constinit StepAction ShiftParallaxIslands = [](float) {};
    constinit Action ResetWorldMovementSpeeds = [] {};
    constinit Action ResetDespawnCamera = [] {};
    constinit uint8_t TutorialCheckpoint = 0;
    // Null for every index, so callers must test the result before walking a pool.
    constinit SpawnPoolHook SpawnPool = [](int) -> std::vector<GameObject*>* { return nullptr; };
    constinit PendingSpawnsHook PendingSpawns = [] { return std::vector<SpawnRecord>(); };
    // Leaves both float references unwritten, so they mean nothing after a false return.
    constinit WheelLimitsHook WheelLimits = [](GameObject&, float&, float&) { return false; };
    constinit FlagHook FlotatePreviewOn = [] { return false; };

    void CallInitButtons(GameObject* root)
    {
        // InitButtons is a reference to the EngineHooks pointer, so this tests its value at call
        // time.
        if (InitButtons && root)
            InitButtons(root);
    }
}
