/*
 * Holds the hook pointers; null is a constant initialiser, so it cannot overwrite a hook filled
 * during static initialisation.
 */
#include "core/EngineHooks.h"

namespace EngineHooks
{
    void (*AttachScriptToCollider)(Component& collider, Script& script) = nullptr;
    void (*DetachScriptFromCollider)(Component& collider, Script& script) = nullptr;
    void (*SetDrawableVisible)(Component& component, bool visible) = nullptr;
    void (*InitButtons)(GameObject* root) = nullptr;
}
