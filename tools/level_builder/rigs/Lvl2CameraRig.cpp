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
    // character, the grunt's escape, before leaving.
    const ShotValues Shots[Lvl2TransitionCamera::ShotCount] = {
        {{4.0f, -2.0f}, 9.0f, 2.0f},  {{18.0f, 2.0f}, 12.0f, 2.5f}, {{24.0f, 3.0f}, 15.0f, 3.0f}, {{6.0f, -1.0f}, 10.0f, 2.5f},
        {{0.0f, 0.0f}, 7.0f, 1.5f},   {{12.0f, -1.0f}, 6.0f, 2.0f}, {{20.0f, 1.0f}, 10.0f, 2.0f}, {{10.0f, -1.0f}, 7.0f, 1.5f},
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
