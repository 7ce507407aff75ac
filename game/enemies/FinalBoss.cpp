#include "game/enemies/FinalBoss.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/enemies/FinalBossPaths.h"
#include "graphics/SpineAnimation.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(FinalBoss, Script)

namespace
{
    State Idle() { return State(nullptr, nullptr, nullptr); }

    SpineAnimation* Effect(GameObject* head, const char* name, bool hide)
    {
        GameObject* object = head->FindChild(name);
        SpineAnimation* spine = object ? object->GetComponent<SpineAnimation>() : nullptr;
        if (spine && hide)
        {
            spine->mPaused = true;
            spine->mVisible = false;
        }
        return spine;
    }
}

FinalBoss::FinalBoss()
    : mStates{State([this] { EnterStart(); }, nullptr, nullptr),
              State([this] { EnterFightStart(); }, [this] { WaitForPath(BeforeFireAttack); }, nullptr),
              State([this] { EnterBeforeFireAttack(); }, [this] { WaitForPath(ChargingFireAttack); }, nullptr),
              Idle(), Idle(), Idle(), Idle(), Idle(), Idle(), Idle(), Idle(), Idle(), Idle(), Idle(), Idle(), Idle()}
{
    mStateMachine.mNext = &mStates[Start];
    GameEvents::Listen(this, &FinalBoss::OnMidBoss);
    GameEvents::Listen(this, &FinalBoss::OnDamage);
}

FinalBoss::~FinalBoss()
{
    GameEvents::Unlisten<ActivateMidBoss>(this);
    GameEvents::Unlisten<GetDamageBoss>(this);
}

void FinalBoss::Initialize()
{
    mPaths = mOwnerObj->GetOrAddComponent<FinalBossPaths>();
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void FinalBoss::OnAwake()
{
    mCharge = Effect(mOwnerObj, "Charge", true);
    mGrowl = Effect(mOwnerObj, "Growl", true);
    mExplosion = Effect(mOwnerObj, "Explosion", false);
    mRootTransform = mOwnerObj->mParent ? mOwnerObj->mParent->GetComponent<Transform2D>() : nullptr;
}

void FinalBoss::Update()
{
    if (mStartTimer > mStartDelay)
    {
        mStateMachine.Update();
        return;
    }
    // The first moment holds the boss where its paths were drawn.
    mStartTimer += DeltaTime;
    if (mRootTransform)
        mRootTransform->mLocalTransform.mPosition = glm::vec3(0.0f);
    if (mStartTimer > mStartDelay)
        mPaths->mActive = true;
}

void FinalBoss::OnMidBoss(const ActivateMidBoss*)
{
    mActive = true;
    mPaths->mActive = true;
    mPaths->SetVisible(true);
}

void FinalBoss::OnDamage(const GetDamageBoss* event)
{
    if (IsIn(RushShip))
        return;
    mHealth -= event->damage;
    if (IsIn(ChargingFireAttack) && event->head)
        mHeadHits += 1.0f;
    if (mHealth < 0.0f)
        GoTo(Death);
}

void FinalBoss::EnterStart()
{
    GoTo(FightStart);
    GameEvents::Send(ActivateHUD{});
    mActive = false;
    mPaths->mActive = false;
    mPaths->SetVisible(false);
    GameEvents::Send(ActivateFrontBoss{});
}

void FinalBoss::SetAllFlips(bool flip)
{
    for (SpineAnimation* spine : mPaths->mBodySpines)
        spine->mFlip = flip;
    if (SpineAnimation* head = mOwnerObj->GetComponent<SpineAnimation>())
        head->mFlip = flip;
}

void FinalBoss::EnterFightStart()
{
    SetAllFlips(true);
    ActivateHUD on;
    on.on = true;
    GameEvents::Send(on);
    mPaths->StartPath(FinalBossPaths::FightStart);
    mPaths->SnapBodyTo(mPaths->mCurrentPath.GetPositionAtTime(0.0f));
    mPaths->PlayAnimation("Idle");
}

void FinalBoss::EnterBeforeFireAttack()
{
    mPaths->SetFlip(false);
    mPaths->StartPath(FinalBossPaths::BeforeFireAttack);
}

void FinalBoss::WaitForPath(StateId next)
{
    if (mPaths->mPathFinished)
        GoTo(next);
}

void FinalBoss::OnEditor()
{
    GamePanel::Float(*this, "Range start spawn (x)", mSpawnOffsetXS);
    GamePanel::Float(*this, "Range end spawn (x)", mSpawnOffsetXE);
    GamePanel::Float(*this, "Range start spawn (y)", mSpawnOffsetYS);
    GamePanel::Float(*this, "Range end spawn (y)", mSpawnOffsetYE);
    ImGui::Separator();
    struct Range { const char* label; int32_t& start; int32_t& end; };
    for (const Range& range : {Range{"Grunt", mGruntRangeS, mGruntRangeE}, Range{"Kamikaze", mKamikazeRangeS, mKamikazeRangeE},
                               Range{"Archer", mArcherRangeS, mArcherRangeE}, Range{"Bomber", mBomberRangeS, mBomberRangeE}})
    {
        if (!ImGui::TreeNode(range.label))
            continue;
        GamePanel::Int(*this, "Start", range.start);
        GamePanel::Int(*this, "End", range.end);
        ImGui::TreePop();
    }
    ImGui::Separator();
    GamePanel::Float(*this, "Health ", mHealth);
    GamePanel::Float(*this, "Dash reaction time ", mDashReactionTime);
}

void FinalBoss::ToJson(Json::Value& componentMap) const
{
    Json::Value& object = componentMap["FinalBoss"];
    JsonWrite(mSpawnOffsetXS, object["mSpawnOffsetXS"]);
    JsonWrite(mSpawnOffsetXE, object["mSpawnOffsetXE"]);
    JsonWrite(mSpawnOffsetYS, object["mSpawnOffsetYS"]);
    JsonWrite(mSpawnOffsetYE, object["mSpawnOffsetYE"]);
    JsonWrite(mGruntRangeS, object["mGruntRangeS"]);
    JsonWrite(mGruntRangeE, object["mGruntRangeE"]);
    JsonWrite(mArcherRangeS, object["mArcherRangeS"]);
    JsonWrite(mArcherRangeE, object["mArcherRangeE"]);
    JsonWrite(mKamikazeRangeS, object["mKamikazeRangeS"]);
    JsonWrite(mKamikazeRangeE, object["mKamikazeRangeE"]);
    JsonWrite(mBomberRangeS, object["mBomberRangeS"]);
    JsonWrite(mBomberRangeE, object["mBomberRangeE"]);
    JsonWrite(mHealth, object["mHealth"]);
    JsonWrite(mDashReactionTime, object["mDashReactionTime"]);
}

void FinalBoss::FromJson(const Json::Value& value)
{
    JsonRead(mSpawnOffsetXS, JsonMember(value, "mSpawnOffsetXS"));
    JsonRead(mSpawnOffsetXE, JsonMember(value, "mSpawnOffsetXE"));
    JsonRead(mSpawnOffsetYS, JsonMember(value, "mSpawnOffsetYS"));
    JsonRead(mSpawnOffsetYE, JsonMember(value, "mSpawnOffsetYE"));
    JsonRead(mGruntRangeS, JsonMember(value, "mGruntRangeS"));
    JsonRead(mGruntRangeE, JsonMember(value, "mGruntRangeE"));
    JsonRead(mArcherRangeS, JsonMember(value, "mArcherRangeS"));
    JsonRead(mArcherRangeE, JsonMember(value, "mArcherRangeE"));
    JsonRead(mKamikazeRangeS, JsonMember(value, "mKamikazeRangeS"));
    JsonRead(mKamikazeRangeE, JsonMember(value, "mKamikazeRangeE"));
    JsonRead(mBomberRangeS, JsonMember(value, "mBomberRangeS"));
    JsonRead(mBomberRangeE, JsonMember(value, "mBomberRangeE"));
    JsonRead(mHealth, JsonMember(value, "mHealth"));
    JsonRead(mDashReactionTime, JsonMember(value, "mDashReactionTime"));
}
