// Level 2's camera director and its eight shots. A shot's y is an offset from the ship's
// height; its x is where the camera looks along the level (the ship sits near x 0 while the
// world scrolls past it, so these read as distances ahead of the ship).
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "game/levels/Lvl2TransitionCamera.h"

namespace
{
    struct ShotValues
    {
        glm::vec2 at;
        float zoom;
        float time;
    };
    // In shot order: ship, big arch, the whole city, the ship in the city, Dezira, the
    // character, the grunt's escape, before leaving. The city's shots look at where its
    // parts stand once the ship lies at the quay (its front at x 15, the quay from 16, the
    // citizen at 46, the escaping grunt's start at 56).
    const ShotValues Shots[Lvl2TransitionCamera::ShotCount] = {
        {{4.0f, -2.0f}, 9.0f, 2.0f},   {{18.0f, 2.0f}, 12.0f, 2.5f}, {{40.0f, 5.0f}, 50.0f, 3.0f},
        {{10.0f, 4.0f}, 26.0f, 2.5f},  {{0.0f, 0.0f}, 7.0f, 1.5f},   {{44.5f, 3.0f}, 12.0f, 2.0f},
        {{30.0f, 3.0f}, 40.0f, 2.0f},  {{34.5f, 3.0f}, 12.0f, 1.5f},
    };
}

void AddLvl2Camera(LevelDraft& level, GameObject* camera)
{
    Lvl2TransitionCamera& director = level.Add<Lvl2TransitionCamera>(camera);
    for (int shot = 0; shot < Lvl2TransitionCamera::ShotCount; ++shot)
    {
        director.mShots[shot].mPos = glm::vec3(Shots[shot].at, 0.0f);
        director.mShots[shot].mZoom = Shots[shot].zoom;
        director.mShots[shot].mInterpolationTime = Shots[shot].time;
    }
}
