#pragma once
// Components that do not know each other talk through events: a sender fills an event on
// its stack and broadcasts it; every listener subscribed under the event's name receives
// it before Broadcast returns. There is no queue. Names are type names ("class X"), and a
// delivery uses the event object's run-time class, so subscribers of a base class do not
// receive derived events.
//
// A listening script derives from Script and from EventSystem::Listener. In its
// constructor it registers one handler per event class in its HandlerMap and subscribes:
//
//     mHandlers.RegisterHandler(this, &MyScript::OnShake);   // void OnShake(const ShakeEvent*)
//     EventSystem::Global().Subscribe(this, EventSystem::EventName<ShakeEvent>());
//
// unsubscribes under each name in its destructor, and answers HandleEvent with
// mHandlers.Dispatch(event).
#include <cstdint>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

class ColliderComponent;

class EventSystem
{
public:
    // Base of all events; events are small structures built on the sender's stack.
    class Event
    {
    public:
        virtual ~Event();
    };

    // A contact between two colliders, handed to each of them with itself as receiver.
    class CollisionEvent : public Event
    {
    public:
        enum Kind : int32_t { Persisted = 0, Started = 1, Ended = 2 };
        CollisionEvent() = default;
        CollisionEvent(ColliderComponent* receiver, ColliderComponent* other, int32_t kind)
            : mReceiver(receiver), mOther(other), mKind(kind) {}
        ColliderComponent* mReceiver = nullptr;
        ColliderComponent* mOther = nullptr;
        int32_t mKind = Persisted;
    };
    // The first frame two colliders touch.
    class OnCollisionStartedEvent : public CollisionEvent
    {
    public:
        OnCollisionStartedEvent(ColliderComponent* receiver = nullptr, ColliderComponent* other = nullptr)
            : CollisionEvent(receiver, other, Started) {}
    };
    // Every frame two colliders touch, the first one included.
    class OnCollisionPersistedEvent : public CollisionEvent
    {
    public:
        OnCollisionPersistedEvent(ColliderComponent* receiver = nullptr, ColliderComponent* other = nullptr)
            : CollisionEvent(receiver, other, Persisted) {}
    };
    // The frame two colliders separate.
    class OnCollisionEndedEvent : public CollisionEvent
    {
    public:
        OnCollisionEndedEvent(ColliderComponent* receiver = nullptr, ColliderComponent* other = nullptr)
            : CollisionEvent(receiver, other, Ended) {}
    };

    // The receiving interface.
    class Listener
    {
    public:
        virtual ~Listener();
        // Receives every event broadcast under a name this listener subscribed to.
        virtual void HandleEvent(const Event* event) = 0;
    };

    // A handler owned by a HandlerMap.
    class HandlerFunction
    {
    public:
        virtual ~HandlerFunction();
        // Runs the handler on an event whose run-time class is the handler's event class.
        virtual void Call(const Event* event) = 0;
    };

    // Binds one member function of a listener to one event class.
    template <class L, class E>
    class MemberFunctionHandler : public HandlerFunction
    {
    public:
        using Member = void (L::*)(const E*);
        MemberFunctionHandler(L* listener, Member member) : mListener(listener), mMember(member) {}
        // The map dispatches by the exact run-time name, so the cast cannot be wrong.
        void Call(const Event* event) override { (mListener->*mMember)(static_cast<const E*>(event)); }

    private:
        L* mListener;
        Member mMember;
    };

    // Event name to handler; owns its handlers. Every Script has one.
    class HandlerMap
    {
    public:
        HandlerMap() = default;
        ~HandlerMap();
        HandlerMap(const HandlerMap&) = delete;
        HandlerMap& operator=(const HandlerMap&) = delete;

        // Adds a handler for E unless the map already has one (the first registration stays).
        template <class L, class E>
        void RegisterHandler(L* listener, void (L::*member)(const E*))
        {
            const std::string name = EventName<E>();
            if (mHandlers.count(name) == 0)
                mHandlers.emplace(name, new MemberFunctionHandler<L, E>(listener, member));
        }

        // Calls the handler registered under the event's run-time name, if any.
        void Dispatch(const Event* event) const;

    private:
        std::map<std::string, HandlerFunction*> mHandlers;
    };

    // Appends the listener under the name (no duplicate check).
    void Subscribe(Listener* listener, const std::string& eventName);
    // Removes the listener's first occurrence under the name, if any.
    void Unsubscribe(Listener* listener, const std::string& eventName);
    // Delivers the event at once to every listener of its run-time name, in subscription
    // order. Listeners added during the delivery receive it too.
    void Broadcast(const Event* event);

    // The name of event class E.
    template <class E>
    static std::string EventName() { return NameOf(typeid(E)); }
    // The name of the event object's run-time class.
    static std::string GetEventName(const Event& event) { return NameOf(typeid(event)); }

    // The instance every game event goes through.
    static EventSystem& Global();

private:
    static std::string NameOf(const std::type_info& type);

    std::map<std::string, std::vector<Listener*>> mListeners;
};
