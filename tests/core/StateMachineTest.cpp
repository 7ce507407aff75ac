/*
 * Checks the order in which a state machine calls enter, update and exit. A test requests a state
 * by writing its address to mNext, and the following Update makes the switch before it updates the
 * state. The journal records every callback, so comparing it shows both the order and any extra
 * call.
 */
#include "core/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    // Two states that journal their callbacks; the machine is driven like a script's Update.
    struct TwoStates
    {
        // The callbacks capture this, so a TwoStates must stay where it was built; a copy would
        // still write to the original's journal. The onUpdate check matters because calling an
        // empty std::function throws.
        State Make(const std::string& name)
        {
            return State([this, name] { journal.push_back(name + ".enter"); },
                         [this, name] { journal.push_back(name + ".update"); if (onUpdate) onUpdate(name); },
                         [this, name] { journal.push_back(name + ".exit"); });
        }
        std::vector<std::string> journal;
        std::function<void(const std::string&)> onUpdate;
        State idle = Make("idle");
        State run = Make("run");
        StateMachine machine;
    };
}

TEST(StateMachine, FirstUpdateEntersAndUpdatesWithoutExit)
{
    TwoStates s;
    s.machine.mNext = &s.idle;
    s.machine.Update();
    EXPECT_EQ(s.journal, (std::vector<std::string>{"idle.enter", "idle.update"}));
}

TEST(StateMachine, RequestDuringUpdateTakesEffectAtTheNextCall)
{
    TwoStates s;
    // The request arrives while idle is updating, so idle stays current until the next Update,
    // which then runs exit, enter and update in one call.
    s.onUpdate = [&](const std::string& name) { if (name == "idle") s.machine.mNext = &s.run; };
    s.machine.mNext = &s.idle;
    s.machine.Update();
    EXPECT_EQ(s.machine.mCurrent, &s.idle);
    s.journal.clear();
    s.machine.Update();
    EXPECT_EQ(s.journal, (std::vector<std::string>{"idle.exit", "run.enter", "run.update"}));
}

TEST(StateMachine, OnlyTheLastRequestCountsAndTheCurrentStateIsNotReentered)
{
    TwoStates s;
    s.machine.mNext = &s.idle;
    s.machine.Update();
    s.journal.clear();

    s.machine.mNext = &s.idle;
    s.machine.Update();
    // The second write replaces the first, so run is never entered, and asking for the current
    // state causes neither exit nor enter.
    s.machine.mNext = &s.run;
    s.machine.mNext = &s.idle;
    s.machine.Update();
    EXPECT_EQ(s.journal, (std::vector<std::string>{"idle.update", "idle.update"}));
}

TEST(StateMachine, EmptyMachineAndEmptyCallbacksDoNothing)
{
    StateMachine machine;
    machine.Update();
    EXPECT_EQ(machine.mCurrent, nullptr);
    // Null callbacks become empty functions, which the machine must skip while still making the
    // state current.
    State silent(nullptr, nullptr, nullptr);
    machine.mNext = &silent;
    machine.Update();
    EXPECT_EQ(machine.mCurrent, &silent);
}
