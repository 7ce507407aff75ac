/*
 * Turns contacts with one hit box into game events: the player's touch sends DamagePlayer, while a
 * bullet or flame sends GetDamageBoss with its damage and the mHead flag, followed by
 * ActivateBossBlink. The box that was hit does not tint itself directly; it listens for the blink
 * event like its siblings, which is how one hit tints them together. OnBlink sets the tint and the
 * timer, and Update counts down and restores the colour. The two rush events close and reopen the
 * blink only, not the damage.
 */
#include "game/enemies/FinalBossCollision.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/ship/BulletLogic.h"
#include "game/ship/CollisionPartner.h"
#include "graphics/SpineAnimation.h"

DORVEL_REGISTER_COMPONENT(FinalBossCollision, Script)

namespace
{
    constexpr float BlinkTime = 0.1f;
    constexpr float BlinkGreenBlue = 0.632f;
}

FinalBossCollision::FinalBossCollision()
{
    GameEvents::Listen(this, &FinalBossCollision::OnBlink);
    GameEvents::Listen(this, &FinalBossCollision::OnEndRushShipAnticip);
    GameEvents::Listen(this, &FinalBossCollision::OnEndRushShip);
}

FinalBossCollision::~FinalBossCollision()
{
    // Mirrors the constructor: an event type listened to there needs its own line here.
    GameEvents::Unlisten<ActivateBossBlink>(this);
    GameEvents::Unlisten<EndRushShipAnticip>(this);
    GameEvents::Unlisten<EndRushShip>(this);
}

void FinalBossCollision::Initialize()
{
    mSpine = mOwnerObj->GetOrAddComponent<SpineAnimation>();
    mActive = false;
}

float FinalBossCollision::DamageOf(const std::string& archetype)
{
    if (archetype == "Bullet")
        return BulletDamage;
    if (archetype == "FlameCol")
        return FlameDamage;
    return 0.0f;
}

void FinalBossCollision::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    GameObject* other = CollisionPartner::Other(event);
    if (!other)
        return;
    if (other->mArchetype == "Player")
    {
        GameEvents::Send(DamagePlayer{});
        return;
    }
    const float damage = DamageOf(other->mArchetype);
    // Archetypes that DamageOf does not know end here, so they cause neither a damage event nor a
    // blink.
    if (damage <= 0.0f)
        return;
    GetDamageBoss hit;
    hit.damage = damage;
    hit.head = mHead;
    GameEvents::Send(hit);
    // A bullet is spent on the boss: back to the cannon's pool, hidden and harmless.
    if (BulletLogic* bullet = other->GetComponent<BulletLogic>())
        bullet->ReturnToPool();
    GameEvents::Send(ActivateBossBlink{});
}

void FinalBossCollision::OnBlink(const ActivateBossBlink*)
{
    // A blink already running when the rush switches this off still ends normally in Update.
    if (!mBlinkEnabled || !mSpine)
        return;
    mActive = true;
    mSpine->mColor.r = 1.0f;
    mSpine->mColor.g = BlinkGreenBlue;
    mSpine->mColor.b = BlinkGreenBlue;
    // A hit during a blink restarts the time instead of adding to it.
    mBlinkTimer = BlinkTime;
}

void FinalBossCollision::Update()
{
    // With steps of 0.016 the timer stands at 0.004 after six updates and the seventh, at -0.012,
    // ends the blink.
    mBlinkTimer -= DeltaTime;
    if (mBlinkTimer >= 0.0f)
        return;
    mActive = false;
    mSpine->mColor.r = 1.0f;
    mSpine->mColor.g = 1.0f;
    mSpine->mColor.b = 1.0f;
}

void FinalBossCollision::OnEndRushShipAnticip(const EndRushShipAnticip*)
{
    mBlinkEnabled = false;
}

void FinalBossCollision::OnEndRushShip(const EndRushShip*)
{
    mBlinkEnabled = true;
}

void FinalBossCollision::OnEditor()
{
    GamePanel::Check(*this, "mHead", mHead);
}

void FinalBossCollision::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mHead, componentMap["FinalBossCollision"]["mHead"]);
}

void FinalBossCollision::FromJson(const Json::Value& value)
{
    JsonRead(mHead, JsonMember(value, "mHead"));
}
