/*
 * Each update counts itself in total and per owner name, passes a pending restart request on and
 * moves its object; Reset clears the shared static counters.
 */
#include "level/TestProbe.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Transform2D.h"

DORVEL_REGISTER_COMPONENT(TestProbe, Script)

void TestProbe::Update()
{
    ++sUpdates;
    ++sUpdatesByName[mOwnerObj->mName];
    if (sRequestRestart)
    {
        RestartLevel = true;
        // Cleared at once, so one request causes one restart.
        sRequestRestart = false;
    }
    if (Transform2D* transform = mOwnerObj->GetComponent<Transform2D>())
        transform->mLocalTransform.mPosition.x += 1.0f;
}

void TestProbe::Reset()
{
    sUpdates = 0;
    sAwakes = 0;
    sCollisionsStarted = 0;
    sRequestRestart = false;
    sUpdatesByName.clear();
}
