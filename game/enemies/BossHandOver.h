#pragma once
// What the boss's entrance and return share: once their path has run out they hide the
// boss, stop its movement and hand the fight back to the director.
class Component;
class FinalBossPaths;

namespace BossHandOver
{
    void WhenPathEnds(Component& script, FinalBossPaths& paths);
}
