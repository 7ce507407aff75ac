#include "core/StateMachine.h"

void StateMachine::Update()
{
    if (mNext != mCurrent)
    {
        if (mCurrent != nullptr)
            mCurrent->Exit();
        mCurrent = mNext;
        if (mCurrent != nullptr)
            mCurrent->Enter();
    }
    if (mCurrent != nullptr)
        mCurrent->Update();
}
