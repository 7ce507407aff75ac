/*
 * Turns a touch on the balloons into a burst and the fall of whatever hangs below. Contacts arrive
 * through OnCollisionStarted, while the flame and the player's attack call in through function
 * hooks set at program start; both routes end in Burst. The skeleton's visibility doubles as the
 * popped flag, so collisions after the first burst are ignored.
 */
#include "game/enemies/EnemyContacts.h"
#include "game/enemies/MineBalloons.h"

#include "core/GameObject.h"
#include "game/GameSound.h"
#include "game/enemies/Mine.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/FlameColScript.h"
#include "game/ship/PlayerAttack.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"

DORVEL_REGISTER_COMPONENT(MineBalloons, Script)

namespace
{

    void PopBalloon(GameObject& balloon)
    {
        // An object without this script is left alone.
        if (MineBalloons* balloons = balloon.GetComponent<MineBalloons>())
            balloons->Pop();
    }

    // The flame and Dezira's attack pop the balloons they touch.
    const bool PopHooksSet = [] {
        // Static initialization fills the hooks, so no scene object has to register them.
        FlameColScript::PopBalloon = &PopBalloon;
        PlayerAttack::PopBalloon = &PopBalloon;
        return true;
    }();
}

void MineBalloons::Burst()
{
    GameSound::PlayOnce(mBalloonVoice, "sfx_mine_balloon", 1.0f);
    GameObject* parent = mOwnerObj->mParent;
    // A parent without the Mine script still drops: its body stops being static and physics takes
    // over.
    if (Mine* mine = parent ? parent->GetComponent<Mine>() : nullptr)
        mine->SetNextState(Mine::Falling);
    else if (RigidBody* body = parent ? parent->GetComponent<RigidBody>() : nullptr)
        body->mIsStatic = false;
    if (SpineAnimation* spine = mOwnerObj->GetComponent<SpineAnimation>())
        spine->mVisible = false;
    // The first child holds the particles; the loop spawns the full amount in one call, not over
    // time.
    if (!mOwnerObj->mChildList.empty())
        if (ParticleSystem* particles = mOwnerObj->mChildList.front()->GetComponent<ParticleSystem>())
            for (int32_t i = 0; i < particles->mAmountOfParticles; ++i)
                particles->SpawnParticle();
}

void MineBalloons::Pop()
{
    Burst();
    if (BoxCollider* box = mOwnerObj->GetComponent<BoxCollider>())
        box->mActive = false;
}

void MineBalloons::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    const SpineAnimation* spine = mOwnerObj->GetComponent<SpineAnimation>();
    GameObject* other = CollisionPartner::Other(event);
    if (!other || !spine || !spine->mVisible)
        return;
    if (other->mArchetype == "Bullet")
        Pop();
    else if (EnemyContacts::IsHull(other))
        Burst(); // the hull leaves the collider on: invisible, it reacts to nothing more
    // The balloons' own mine cannot get here: it starts falling only after Burst has hidden the
    // skeleton.
    const Mine* falling = other->mArchetype == "Mine" ? other->GetComponent<Mine>() : nullptr;
    if (falling && falling->CurrentState() == Mine::Falling)
        Pop();
}

void MineBalloons::ToJson(Json::Value& componentMap) const
{
    componentMap["MineBalloons"] = Json::Value(Json::objectValue);
}
