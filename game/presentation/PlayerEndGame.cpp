/*
 * Reacts to events and contacts during the end level, and uses its Update only for the final wait
 * and fade. Initialize switches the script off, so Update has no work until OnCreditsEnded
 * switches it on. From there mWaiting selects the phase and mFadeTimer is reused: first as seconds
 * waited, then as fade progress from 0 to 1. Leaving a doorway sends the events that move the
 * camera and the credits along, and mLeaving ends the sequence once the hub has been requested.
 */
#include "game/presentation/PlayerEndGame.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "data/ResourceManager.h"
#include "game/GameEvents.h"
#include "game/levels/ChickenAI.h"
#include "game/presentation/FadeLayer.h"
#include "game/ship/ShipCoverVisibility.h"
#include "graphics/Color.h"
#include "graphics/RenderLayer.h"
#include "graphics/SpriteComponent.h"
#include "physics/ColliderComponent.h"
#include "platform/InputActions.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(PlayerEndGame, Script)

namespace
{
    constexpr int BlackLoadingScreen = 3;
}

PlayerEndGame::PlayerEndGame()
{
    GameEvents::Listen(this, &PlayerEndGame::OnTranslateToHangar);
    GameEvents::Listen(this, &PlayerEndGame::OnCreditsEnded);
}

PlayerEndGame::~PlayerEndGame()
{
    // Both subscriptions are dropped here, so no event is delivered to a destroyed object.
    GameEvents::Unlisten<TranslateToHangarEvent>(this);
    GameEvents::Unlisten<CreditsEnded>(this);
}

void PlayerEndGame::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mActive = false;
}

void PlayerEndGame::OnAwake()
{
    InputBlocked = true;
    mFadeTimer = 0.0f;
}

void PlayerEndGame::OnTranslateToHangar(const TranslateToHangarEvent*)
{
    // Written as a local position, the same space in which LeftThrough later compares her with a
    // doorway.
    mTransform->mLocalTransform.mPosition = mPosOnHangar;
    if (SpriteComponent* sprite = mOwnerObj->GetComponent<SpriteComponent>())
        sprite->SetRenderLayer("Default");
}

bool PlayerEndGame::LeftThrough(const EventSystem::CollisionEvent* event) const
{
    const Transform2D* doorway = event->mOther->mOwnerObj->GetComponent<Transform2D>();
    // She counts as out only while the doorway lies to her right: doorway at x 10 and player at 8
    // closes it, player at 12 does not and it stays open. The caller must have checked mOther and
    // its owner.
    if (!doorway || doorway->mLocalTransform.mPosition.x <= mTransform->mLocalTransform.mPosition.x)
        return false;
    event->mOther->mGhost = false;
    return true;
}

void PlayerEndGame::HoldCover(const EventSystem::CollisionEvent* event, bool shown)
{
    // Contacts with no other object, or with anything but the front cover, are ignored here, so
    // both collision handlers can pass every event on.
    GameObject* other = event->mOther ? event->mOther->mOwnerObj : nullptr;
    if (!other || other->mName != "FrontOfShip")
        return;
    ShipCoverVisibility* cover = other->GetComponent<ShipCoverVisibility>();
    if (!cover)
    {
        Log::Error("PlayerEndGame", "HoldCover", "\"FrontOfShip\" has no ShipCoverVisibility: the cover stays as it is");
        return;
    }
    cover->mMode = shown ? ShipCoverVisibility::Shown : ShipCoverVisibility::Hidden;
}

void PlayerEndGame::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    HoldCover(event, false);
}

void PlayerEndGame::OnCollisionEnded(const EventSystem::CollisionEvent* event)
{
    if (!event->mOther || !event->mOther->mOwnerObj)
        return;
    const std::string& name = event->mOther->mOwnerObj->mName;
    // Runs for every ended contact before the doorway tests; it acts on the cover's name alone, so
    // it does not disturb them.
    HoldCover(event, true);
    if (name == "HangarEntrance" && LeftThrough(event))
        GameEvents::Send(FollowPlayerEndGame{});
    else if (name == "MarketEntrance" && LeftThrough(event))
    {
        GameEvents::Send(GoToMarket{});
        CreditsActivation credits;
        credits.on = true;
        GameEvents::Send(credits);
        WakeChickens();
    }
}

void PlayerEndGame::WakeChickens() const
{
    GameObject* flock = Manager::FindObject("Chickens");
    if (!flock)
        return;
    for (GameObject* chicken : flock->mChildList)
        if (ChickenAI* ai = chicken->GetComponent<ChickenAI>())
        {
            ai->mActive = true;
            // A draw of 0.5 gives speed 1.25 and distance 3.25; the constant part keeps both at
            // 0.5 or more for any draw from 0 up.
            ai->mSpeedX = 0.5f + 1.5f * Random::Unit();
            ai->mDist = 0.5f + 5.5f * Random::Unit();
        }
}

void PlayerEndGame::OnCreditsEnded(const CreditsEnded*)
{
    // Update starts running from here on; mWaiting makes it count the pause before it touches the
    // fade.
    mActive = true;
    mWaiting = true;
    mFadeTimer = 0.0f;
    // The fade is made ready now and switched on after the wait, so the market stays in
    // view until then.
    if (RenderLayer* layer = FadeLayer())
    {
        layer->SetShader("FadeOut");
        layer->mColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    }
    SetFadeUniform("intensityStart", 1.0f);
    SetFadeUniform("intensityEnd", 1.0f);
    SetFadeUniform("time", 0.0f);
}

void PlayerEndGame::Update()
{
    if (mLeaving)
        return;
    if (mWaiting)
    {
        mFadeTimer += DeltaTime;
        if (mFadeTimer >= WaitAfterCredits)
        {
            mWaiting = false;
            // The timer is cleared because the fade reuses it as its progress; left at 6 it would
            // end the fade on its first frame.
            mFadeTimer = 0.0f;
            if (RenderLayer* layer = FadeLayer())
                layer->mRenderToTextureActive = true;
        }
        return;
    }
    // Progress grows by 0.3 per second, so the fade takes about 3.3 s and the hub is requested
    // roughly 9.3 s after the credits end.
    mFadeTimer += DeltaTime * FadeSpeed;
    SetFadeUniform("time", mFadeTimer);
    if (mFadeTimer >= 1.0f)
    {
        // Home once: the switch happens at the end of this frame.
        mLeaving = true;
        LoadingScreenMode = BlackLoadingScreen;
        GoToLevel("Tutorial");
    }
}

void PlayerEndGame::OnEditor()
{
    float xy[2] = {mPosOnHangar.x, mPosOnHangar.y};
    // Only x and y can be edited here; z keeps its value.
    if (ImGui::InputFloat2("Pos On Hangar", xy, "%.1f"))
    {
        mPosOnHangar.x = xy[0];
        mPosOnHangar.y = xy[1];
    }
}

void PlayerEndGame::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mPosOnHangar, componentMap["PlayerEndGame"]["mPosOnHangar"]);
}

void PlayerEndGame::FromJson(const Json::Value& value)
{
    JsonRead(mPosOnHangar, JsonMember(value, "mPosOnHangar"));
}
