#include "core/EventSystem.h"

#include <cxxabi.h>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

EventSystem::Event::~Event() = default;
EventSystem::Listener::~Listener() = default;
EventSystem::HandlerFunction::~HandlerFunction() = default;

EventSystem::HandlerMap::~HandlerMap()
{
    for (auto& entry : mHandlers)
        delete entry.second;
}

void EventSystem::HandlerMap::Dispatch(const Event* event) const
{
    if (event == nullptr)
        return;
    const auto found = mHandlers.find(GetEventName(*event));
    if (found != mHandlers.end())
        found->second->Call(event);
}

void EventSystem::Subscribe(Listener* listener, const std::string& eventName)
{
    mListeners[eventName].push_back(listener);
}

void EventSystem::Unsubscribe(Listener* listener, const std::string& eventName)
{
    const auto found = mListeners.find(eventName);
    if (found == mListeners.end())
        return;
    std::vector<Listener*>& listeners = found->second;
    for (auto it = listeners.begin(); it != listeners.end(); ++it)
    {
        if (*it == listener)
        {
            listeners.erase(it);
            return;
        }
    }
}

void EventSystem::Broadcast(const Event* event)
{
    if (event == nullptr)
        return;
    const auto found = mListeners.find(GetEventName(*event));
    if (found == mListeners.end())
        return;
    // Index and length are read again at every step: handlers may subscribe or
    // unsubscribe while the event is being delivered, which may also move the storage.
    std::vector<Listener*>& listeners = found->second;
    for (std::size_t i = 0; i < listeners.size(); ++i)
        listeners[i]->HandleEvent(event);
}

EventSystem& EventSystem::Global()
{
    static EventSystem instance;
    return instance;
}

std::string EventSystem::NameOf(const std::type_info& type)
{
    // The compiler's type names are mangled; names are demangled once per class and kept,
    // spelt like the type names of the TypeRecords ("class EventSystem::OnCollisionStartedEvent").
    static std::unordered_map<std::type_index, std::string> names;
    const auto known = names.find(std::type_index(type));
    if (known != names.end())
        return known->second;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = "class ";
    name += (status == 0 && demangled != nullptr) ? demangled : type.name();
    std::free(demangled);
    names.emplace(std::type_index(type), name);
    return name;
}
