#include "core/EditorHooks.h"

namespace
{
    void Nothing() {}
    void RecordNothing(Component&) {}
}

namespace EditorHooks
{
    // Plain function addresses are constant initialisers, so an editor file that fills a
    // hook during static initialisation can never be overwritten by these defaults.
    void (*Play)() = Nothing;
    void (*Pause)() = Nothing;
    void (*Stop)() = Nothing;
    void (*Restart)() = Nothing;
    void (*SetUpGui)() = Nothing;
    void (*BeginGuiFrame)() = Nothing;
    void (*UpdateEditor)() = Nothing;
    void (*DrawGui)() = Nothing;
    void (*DeleteEditor)() = Nothing;
    void (*ClearSpawnPreviews)() = Nothing;
    void (*ShutDownGui)() = Nothing;
    void (*RecordComponentEdit)(Component&) = RecordNothing;
}
