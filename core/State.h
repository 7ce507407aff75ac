#pragma once
// One state of a script's state machine: three callbacks, usually bound to the script's own
// member functions. States are members of their script, built in its constructor.
#include <functional>

class State
{
public:
    using Callback = std::function<void()>;

    State(Callback enter, Callback update, Callback exit)
        : mEnter(std::move(enter)), mUpdate(std::move(update)), mExit(std::move(exit)) {}

    // Each callback may be empty; an empty one does nothing.
    void Enter() const { if (mEnter) mEnter(); }
    void Update() const { if (mUpdate) mUpdate(); }
    void Exit() const { if (mExit) mExit(); }

    Callback mEnter;
    Callback mUpdate;
    Callback mExit;
};
