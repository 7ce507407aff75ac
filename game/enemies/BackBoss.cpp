/*
 * Pairs its event subscription between constructor and destructor, so no ActivateBackBoss reaches
 * a destroyed boss; the event switches on the path component that Initialize fetched, and Update
 * polls that path for its end through BossHandOver.
 */
#include "game/enemies/BackBoss.h"

#include "core/GameObject.h"
#include "game/GameEvents.h"
#include "game/enemies/BossHandOver.h"
#include "game/enemies/FinalBossPaths.h"

DORVEL_REGISTER_COMPONENT(BackBoss, Script)

BackBoss::BackBoss()
{
    GameEvents::Listen(this, &BackBoss::OnActivate);
}

BackBoss::~BackBoss()
{
    GameEvents::Unlisten<ActivateBackBoss>(this);
}

void BackBoss::Initialize()
{
    // Has to run before the event arrives, because OnActivate uses mPaths unchecked.
    mPaths = mOwnerObj->GetOrAddComponent<FinalBossPaths>();
}

void BackBoss::OnActivate(const ActivateBackBoss*)
{
    mActive = true;
    mPaths->mActive = true;
    mPaths->SetVisible(true);
    mPaths->StartBackBossPath();
    mPaths->PlayAnimation("Idle");
}

void BackBoss::Update()
{
    BossHandOver::WhenPathEnds(*this, *mPaths);
}

void BackBoss::ToJson(Json::Value& componentMap) const
{
    componentMap["BackBoss"] = Json::Value(Json::objectValue);
}
