/*
 * The event handler starts the path and Update then watches its clock, mPathTime, against the
 * turning segment's start. The hand-over check runs every frame after the turn test.
 */
#include "game/enemies/FrontBoss.h"

#include "core/GameObject.h"
#include "game/GameEvents.h"
#include "game/enemies/BossHandOver.h"
#include "game/enemies/FinalBossPaths.h"

DORVEL_REGISTER_COMPONENT(FrontBoss, Script)

FrontBoss::FrontBoss()
{
    GameEvents::Listen(this, &FrontBoss::OnActivate);
}

FrontBoss::~FrontBoss()
{
    GameEvents::Unlisten<ActivateFrontBoss>(this);
}

void FrontBoss::Initialize()
{
    mPaths = mOwnerObj->GetOrAddComponent<FinalBossPaths>();
}

void FrontBoss::OnActivate(const ActivateFrontBoss*)
{
    mActive = true;
    mPaths->mActive = true;
    mPaths->SetVisible(true);
    mPaths->StartFrontBossPath();
    mPaths->PlayAnimation("Idle");
}

void FrontBoss::Update()
{
    // A path too short to reach the turning segment never turns the boss.
    const std::vector<PathSegment>& segments = mPaths->mCurrentPath.mSegments;
    // Index 8 needs at least nine segments, so the size is tested before the element is read. Once
    // mTurned is 1 the flip is not repeated.
    if (mTurned == 0.0f && segments.size() > TurnSegment && mPaths->mPathTime >= segments[TurnSegment].StartTime)
    {
        mTurned = 1.0f;
        mPaths->SetFlip(false);
    }
    BossHandOver::WhenPathEnds(*this, *mPaths);
}

void FrontBoss::ToJson(Json::Value& componentMap) const
{
    componentMap["FrontBoss"] = Json::Value(Json::objectValue);
}
