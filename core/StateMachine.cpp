/*
 * Applies at most one transition per update, then runs the current state.
 */
#include "core/StateMachine.h"

void StateMachine::Update()
{
    if (mNext != mCurrent)
    {
        if (mCurrent != nullptr)
            mCurrent->Exit();
        // Read after Exit, so a request made there replaces the earlier one.
        mCurrent = mNext;
        if (mCurrent != nullptr)
            mCurrent->Enter();
    }
    if (mCurrent != nullptr)
        mCurrent->Update();
}

int StateMachine::CurrentIndex(const State* states, int count) const
{
    for (int i = 0; i < count; ++i)
        if (mCurrent == &states[i])
            return i;
    return -1;
}
