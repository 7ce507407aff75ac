/*
 * Steers a bomber through two phases around a single drop. While mDropTimer runs, Update pins the
 * bomber to its spot; when it runs out, DropBomb places one bomb and switches on EnemyAction.
 * After that, WaitAtTarget paces the bomber about the route end using mTurnTimer, and LiveBomb
 * tells other components whether there is still a bomb to guard. The walking itself belongs to
 * EnemyPaths, whose state and speed are shared here.
 */
#include "game/enemies/Bomber.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/enemies/Bomb.h"
#include "game/enemies/BomberDefend.h"
#include "game/enemies/EnemyAction.h"
#include "game/enemies/EnemyPaths.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/Station.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"

DORVEL_REGISTER_COMPONENT(Bomber, Script)

void Bomber::Initialize()
{
    mEnemyPaths = mOwnerObj->GetOrAddComponent<EnemyPaths>();
    mEnemyAction = mOwnerObj->GetOrAddComponent<EnemyAction>();
    mBomberDefend = mOwnerObj->GetOrAddComponent<BomberDefend>();
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mCollider = mOwnerObj->GetOrAddComponent<BoxCollider>();
    // The names are matched to slots by position, so their order must follow the slot order of
    // EnemyPaths. A slot added there without a name here would receive a null pointer.
    const char* const names[EnemyPaths::AnimSlots] = {"Walk", "", "Idle", "Attack", "Attack Inside Boat", "Death",
                                                      "Death"};
    for (int slot = 0; slot < EnemyPaths::AnimSlots; ++slot)
        mEnemyPaths->mAnimNames[slot] = names[slot];
}

void Bomber::Update()
{
    if (mBombSpot)
        mBombSpotCollider = mBombSpot->GetDerivedComponent<ColliderComponent>();
    // The timer has three meanings: above zero it counts down, NoDrop means nothing is pending,
    // and any other value means the drop is due. With 0.01 left, a 0.016 second frame leaves
    // -0.006, and the next frame drops the bomb.
    if (mDropTimer > 0.0f)
    {
        mDropTimer -= DeltaTime;
        HoldOnSpot();
    }
    else if (mDropTimer != NoDrop)
    {
        DropBomb();
        // Reset even when DropBomb gave up, so each countdown makes one attempt; mDropped then
        // stays false and WaitAtTarget plans a new route.
        mDropTimer = NoDrop;
    }
}

void Bomber::HoldOnSpot()
{
    if (!mBombSpotCollider)
        return;
    const glm::vec3 spot = mBombSpotCollider->GetWorldCenter();
    const float spotHeight = mBombSpotCollider->GetWorldSize().y;
    const float ownHeight = mCollider->GetWorldSize().y;
    // Lines up the lower edges of both boxes. A spot centred at y 10 and 4 high has its floor at
    // 8; a bomber 6 high is then placed at 10 - 2 + 3 = 11.
    mTransform->SetWorldPos(glm::vec3(spot.x, spot.y - spotHeight * 0.5f + ownHeight * 0.5f, 0.0f));
}

void Bomber::DropBomb()
{
    // The station is checked first, so a bomb is never made where it has nothing to lie on.
    Station* station = mEnemyPaths->TargetStation();
    Archetype* source = FindArchetype("Bomb");
    if (!station || !source)
    {
        if (!source)
            Log::Error(__FILE__, __func__, "no archetype \"Bomb\": the bomber drops nothing");
        return;
    }
    GameObject* bomb = source->Instantiate(0.0f, 0.0f);
    Bomb* fuse = bomb ? bomb->GetComponent<Bomb>() : nullptr;
    if (!fuse)
    {
        // An archetype without a Bomb component has no fuse to remove it, so the new object is
        // discarded here.
        if (bomb)
            bomb->mAlive = false;
        return;
    }
    bomb->mTag.AddTag("DontSerialize");
    const CircleCollider* circle = bomb->GetComponent<CircleCollider>();
    const Transform2D* bombTransform = bomb->GetComponent<Transform2D>();
    const float radius =
        circle && bombTransform ? circle->mRadiusMultiplier * bombTransform->mWorldTransform.mScale.x : 0.0f;
    const glm::vec3 feet = mCollider->GetWorldCenter();
    // Starts from the bomber's lower edge and lifts the bomb by its radius so that it rests on the
    // floor. A bomber centred at 11 and 6 high has its feet at 8; a radius of 1 puts the bomb at
    // 9.
    fuse->Place(station, glm::vec3(feet.x, feet.y - mCollider->GetWorldSize().y * 0.5f + radius, 0.0f));
    mDropped = true;
    mBombId = bomb->mId;
    mEnemyAction->mActive = true;
}

GameObject* Bomber::LiveBomb() const
{
    if (!mDropped)
        return nullptr;
    GameObject* bomb = Manager::FindObjectById(mBombId);
    // An object marked dead may still be found by its id, so it counts as gone too.
    return bomb && bomb->mAlive ? bomb : nullptr;
}

void Bomber::WaitAtTarget(bool away, float dirX, float dirY)
{
    // During the countdown HoldOnSpot sets the position, and pacing would work against it.
    if (mDropTimer != NoDrop)
        return;
    if (!mDropped)
    {
        // The route end could not be used before a bomb was down.
        mEnemyPaths->Replan();
        return;
    }
    mEnemyPaths->mMoveState = mEnemyAction->Chasing() ? EnemyPaths::Flying : EnemyPaths::Walking;
    const float speed = mEnemyPaths->mCurrentSpeed;
    // Between turns it walks on only while it is away from the route end, and otherwise stands
    // still. The timer runs down only in this method, so it pauses whenever EnemyPaths is not
    // calling it.
    if (mTurnTimer > 0.0f)
    {
        if (away)
        {
            mTransform->mLocalTransform.mPosition.x += DeltaTime * dirX * speed;
            mEnemyPaths->MoveVertical(dirX, dirY);
        }
        mTurnTimer -= DeltaTime;
        return;
    }
    // It turns to its station and starts another round of pacing.
    mEnemyPaths->Face(dirX);
    // This step is taken even at the route end, unlike the ones above. With mTurnAroundTime at 2,
    // it faces its target and takes such a step about every two seconds.
    mTransform->mLocalTransform.mPosition.x += DeltaTime * dirX * speed;
    mEnemyPaths->MoveVertical(dirX, dirY);
    mTurnTimer = mTurnAroundTime;
}

void Bomber::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    if (mEnemyPaths->mMoveState != EnemyPaths::Dead && CollisionPartner::Named(event, "Player"))
        mTurnTimer = 0.0f;
}

void Bomber::OnEditor()
{
    GamePanel::Float(*this, "mDropTime", mDropTime);
    GamePanel::Float(*this, "mTurnAroundTime", mTurnAroundTime);
}

void Bomber::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["Bomber"];
    JsonWrite(mDropTime, member["mDropTime"]);
    JsonWrite(mTurnAroundTime, member["mTurnAroundTime"]);
}

void Bomber::FromJson(const Json::Value& value)
{
    JsonRead(mDropTime, JsonMember(value, "mDropTime"));
    JsonRead(mTurnAroundTime, JsonMember(value, "mTurnAroundTime"));
}
