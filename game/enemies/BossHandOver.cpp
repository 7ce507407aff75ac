/*
 * Returns until mPathFinished is set, then switches off both components, hides the boss and sends
 * ActivateMidBoss.
 */
#include "game/enemies/BossHandOver.h"

#include "game/GameEvents.h"
#include "game/enemies/FinalBossPaths.h"

namespace BossHandOver
{
    void WhenPathEnds(Component& script, FinalBossPaths& paths)
    {
        if (!paths.mPathFinished)
            return;
        script.mActive = false;
        paths.mActive = false;
        paths.SetVisible(false);
        GameEvents::Send(ActivateMidBoss{});
    }
}
