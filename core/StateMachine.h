#pragma once
// The current and the requested state of a script. A script asks for a transition by
// setting mNext (any time, from any code); the transition happens at the next Update, so
// only the last request between two updates counts, and asking for the current state again
// changes nothing. Both pointers refer to states the script owns.
#include "core/State.h"

class StateMachine
{
public:
    // A pending transition (old exit, new enter), then the current state's update. Does
    // nothing while no state has been requested.
    void Update();
    // The current state's place in a script's array of its states, or -1 when it is none of them.
    int CurrentIndex(const State* states, int count) const;

    State* mCurrent = nullptr;
    State* mNext = nullptr;
};
