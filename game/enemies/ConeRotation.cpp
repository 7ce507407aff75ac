/*
 * Draws one signed speed in Initialize and turns the local orientation by it, scaled by DeltaTime,
 * in Update.
 */
#include "game/enemies/ConeRotation.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Transform2D.h"

DORVEL_REGISTER_COMPONENT(ConeRotation, Script)

float ConeRotation::SpinSpeed(int parityDraw, float unitDraw)
{
    // A unitDraw of 0.5 gives 0.7 for an even parityDraw and -0.7 for an odd one.
    return parityDraw % 2 == 0 ? 0.4f + 0.6f * unitDraw : -1.0f + 0.6f * unitDraw;
}

void ConeRotation::Initialize()
{
    // Drawn in its own statement because C++ does not fix the order in which arguments are
    // evaluated.
    const int parity = Random::Next();
    mSpinSpeed = SpinSpeed(parity, Random::Unit());
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void ConeRotation::Update()
{
    mTransform->mLocalTransform.mOrientation += mSpinSpeed * DeltaTime;
}

void ConeRotation::ToJson(Json::Value& componentMap) const
{
    componentMap["ConeRotation"] = Json::Value(Json::objectValue);
}
