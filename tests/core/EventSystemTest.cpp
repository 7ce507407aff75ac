/*
 * Checks how events travel from Broadcast to listeners: the name an event goes by, the order of
 * delivery, and what happens when a handler changes the subscriptions or broadcasts again in
 * mid-delivery. Recorders append their names to one shared journal, so a test compares the whole
 * journal with the expected sequence. MapListener covers the other route, where a HandlerMap picks
 * the member function from the type of the event. Only the handler map test uses the global
 * EventSystem.
 */
#include "core/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
    class Ping : public EventSystem::Event
    {
    public:
        int mValue = 0;
    };
    class LoudPing : public Ping
    {
    };
    class Pong : public EventSystem::Event
    {
    };

    // Journals what it receives and runs an optional action inside its handler.
    class Recorder : public EventSystem::Listener
    {
    public:
        Recorder(std::string name, std::vector<std::string>& journal) : mName(std::move(name)), mJournal(journal) {}
        void HandleEvent(const EventSystem::Event* event) override
        {
            // The name goes in before the action runs, so entries caused by a nested broadcast
            // come after the entry of the listener that started it.
            mJournal.push_back(mName);
            if (mAction)
                mAction(event);
        }
        std::string mName;
        std::vector<std::string>& mJournal;
        std::function<void(const EventSystem::Event*)> mAction;
    };

    // A listener that answers through its handler map, as scripts do.
    class MapListener : public EventSystem::Listener
    {
    public:
        MapListener()
        {
            // Both handlers take a Ping. The map keeps the first one registered, so OnPingAgain
            // must never leave a "second" in mReceived.
            mHandlers.RegisterHandler(this, &MapListener::OnPing);
            mHandlers.RegisterHandler(this, &MapListener::OnPingAgain);
        }
        void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }
        void OnPing(const Ping* ping) { mReceived.push_back("first:" + std::to_string(ping->mValue)); }
        void OnPingAgain(const Ping*) { mReceived.push_back("second"); }
        EventSystem::HandlerMap mHandlers;
        std::vector<std::string> mReceived;
    };

    const std::string kPing = EventSystem::EventName<Ping>();
}

TEST(EventSystem, NamesAreTheTypeNamesOfTheClasses)
{
    EXPECT_EQ(EventSystem::EventName<EventSystem::OnCollisionStartedEvent>(), "class EventSystem::OnCollisionStartedEvent");
    LoudPing loud;
    const EventSystem::Event& asBase = loud;
    // The reference has the base type, so the name has to come from the object's dynamic type.
    EXPECT_EQ(EventSystem::GetEventName(asBase), EventSystem::EventName<LoudPing>());
    EXPECT_NE(EventSystem::EventName<LoudPing>(), kPing);
}

TEST(EventSystem, BroadcastDeliversInSubscriptionOrderBeforeReturning)
{
    EventSystem events;
    std::vector<std::string> journal;
    Recorder a("a", journal), b("b", journal), c("c", journal);
    // b subscribes before a, although a is declared first, so the expected order can only come
    // from the Subscribe calls.
    events.Subscribe(&b, kPing);
    events.Subscribe(&a, kPing);
    events.Subscribe(&c, EventSystem::EventName<Pong>());
    events.Subscribe(&a, kPing);
    Ping ping;
    events.Broadcast(&ping);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a", "a"})) << "a subscribed twice is called twice";

    journal.clear();
    LoudPing loud;
    events.Broadcast(&loud);
    EXPECT_TRUE(journal.empty()) << "subscribers of a base class get no derived events";

    // Removes one of a's two entries, which leaves b, a. The next two calls name a subscription c
    // never had and an unknown event, and must change nothing.
    events.Unsubscribe(&a, kPing);
    events.Unsubscribe(&c, kPing);
    events.Unsubscribe(&c, "class Nobody");
    events.Broadcast(&ping);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a"}));
}

TEST(EventSystem, SelfUnsubscribeInsideDeliverySkipsTheNextListenerOnce)
{
    EventSystem events;
    std::vector<std::string> journal;
    Recorder a("a", journal), b("b", journal), c("c", journal);
    a.mAction = [&](const EventSystem::Event*) { events.Unsubscribe(&a, kPing); };
    events.Subscribe(&a, kPing);
    events.Subscribe(&b, kPing);
    events.Subscribe(&c, kPing);
    Ping ping;
    events.Broadcast(&ping);
    events.Broadcast(&ping);
    // In the first broadcast a removes itself at index 0, b moves down into that place and
    // delivery goes on at index 1, which is now c. The second broadcast finds b, c.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "c", "b", "c"}));
}

TEST(EventSystem, ListenerSubscribedInsideDeliveryGetsTheSameEvent)
{
    EventSystem events;
    std::vector<std::string> journal;
    Recorder a("a", journal), late("late", journal);
    a.mAction = [&](const EventSystem::Event*) {
        // The journal holds one entry only during the first call of a, so late is subscribed once.
        // Delivery has to notice that the list grew while it was running.
        if (journal.size() == 1)
            events.Subscribe(&late, kPing);
    };
    events.Subscribe(&a, kPing);
    Ping ping;
    events.Broadcast(&ping);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "late"}));
}

TEST(EventSystem, NestedBroadcastCompletesBeforeTheOuterGoesOn)
{
    EventSystem events;
    std::vector<std::string> journal;
    Recorder a("a", journal), b("b", journal), p("pong", journal);
    a.mAction = [&](const EventSystem::Event*) { Pong pong; events.Broadcast(&pong); };
    events.Subscribe(&a, kPing);
    events.Subscribe(&b, kPing);
    events.Subscribe(&p, EventSystem::EventName<Pong>());
    Ping ping;
    events.Broadcast(&ping);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "pong", "b"}));
}

TEST(EventSystem, HandlerMapKeepsTheFirstHandlerAndIgnoresUnknownEvents)
{
    MapListener listener;
    Ping ping;
    ping.mValue = 4;
    Pong pong;
    EventSystem::Global().Subscribe(&listener, kPing);
    EventSystem::Global().Broadcast(&ping);
    // The global EventSystem outlives this local listener, so the subscription has to go before
    // the test returns. The broadcast that follows must add nothing to mReceived.
    EventSystem::Global().Unsubscribe(&listener, kPing);
    EventSystem::Global().Broadcast(&ping);
    listener.mHandlers.Dispatch(&pong);
    listener.mHandlers.Dispatch(nullptr);
    EXPECT_EQ(listener.mReceived, (std::vector<std::string>{"first:4"}));
}
