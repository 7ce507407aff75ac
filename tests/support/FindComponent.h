#pragma once
// The component of a level object found by name, for tests that drive a running level:
// a missing object or component ends the test with its name rather than a null access.
#include "core/GameObject.h"
#include "core/Manager.h"

#include <stdexcept>
#include <string>

namespace TestObjects
{
    template <class T>
    T& Find(const char* object)
    {
        GameObject* found = Manager::FindObject(object);
        T* component = found ? found->GetComponent<T>() : nullptr;
        if (!component)
            throw std::runtime_error(std::string("missing ") + object);
        return *component;
    }
}
