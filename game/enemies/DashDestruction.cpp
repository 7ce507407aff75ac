#include "game/enemies/DashDestruction.h"

#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "graphics/SpineAnimation.h"

DORVEL_REGISTER_COMPONENT(DashDestruction, Script)

void DashDestruction::Initialize()
{
    mSpine = mOwnerObj->GetOrAddComponent<SpineAnimation>();
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void DashDestruction::OnAwake()
{
    // The skeleton's own program draws it; the blast's program is never put on.
    mSpine->mProgram = nullptr;
    mActive = false;
}

void DashDestruction::ToJson(Json::Value& componentMap) const
{
    componentMap["DashDestruction"] = Json::Value(Json::objectValue);
}
