/*
 * Collision callbacks look up the trigger's name and act on it at once, while the sail-out is a
 * small state machine run by Update. OnCollisionPersisted checks the conditions at the wheel,
 * StartSailOut sets mSailingOut, Update moves ship and player each frame, and ArriveAtSea clears
 * the flag. Several steps set the global InputBlocked, but within this class only ArriveAtSea
 * releases it. Triggers meant to work once switch off their own collider.
 */
#include "game/levels/UpdateCameraTutorial.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "game/GameEvents.h"
#include "game/levels/ChickenAI.h"
#include "game/levels/CinematicHold.h"
#include "game/levels/LevelLinks.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/Station.h"
#include "game/ship/StationInterface.h"
#include "graphics/GraphicSys.h"
#include "graphics/RenderLayer.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/BoxCollider.h"
#include "platform/InputActions.h"

DORVEL_REGISTER_COMPONENT(UpdateCameraTutorial, Script)

namespace
{
    const char* const Source = "UpdateCameraTutorial";
    // The shopkeeper's box after the shop's opening: the market around the stall, in the
    // keeper's own scale (a box seventy of them wide would take in the whole harbour, and
    // every talk key pressed anywhere in it would reach the shopkeeper).
    const glm::vec2 ShopTalkArea{7.0f, 2.0f};
}

void UpdateCameraTutorial::Initialize()
{
    mSailingOut = false;
    mSailOutSpeed = 0.0f;
}

void UpdateCameraTutorial::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    GameObject* other = CollisionPartner::Other(event);
    if (!other || !event->mOther)
        return;
    // The tag chooses which list of names is tried, so a trigger with a known name but the wrong
    // tagging has no effect.
    if (other->mTag.HasTag("CameraUpdate"))
        CameraTrigger(*other, *event->mOther);
    else
        PlainTrigger(*other, *event->mOther);
}

void UpdateCameraTutorial::CameraTrigger(GameObject& trigger, ColliderComponent& collider)
{
    const std::string& name = trigger.mName;
    if (name == "BridgeCamera")
        CinematicHold::SendShot(1);
    else if (name == "DeziraCamera")
        CinematicHold::SendShot(0);
    else if (name == "SeeMarket")
    {
        CinematicHold::SendShot(2);
        CinematicHold::SendCinematic(true);
        InputBlocked = true;
        // Switched off so that walking back through the box does not replay the scene and block
        // input again.
        collider.mActive = false;
    }
    else if (name == "TalkShopKeeper")
    {
        // The enlarged box has no offset any more, so the talk's opening plays once.
        BoxCollider* box = dynamic_cast<BoxCollider*>(&collider);
        // A collider that is not a box is turned away here too, since only a box has the offset
        // that tells whether the talk was already opened.
        if (!box || (box->mOffset.x == 0.0f && box->mOffset.y == 0.0f))
            return;
        CinematicHold::SendShot(5);
        CinematicHold::SendCinematic(true);
        if (SpineAnimation* look = trigger.GetComponent<SpineAnimation>())
            look->SetAnimation("talk", true);
        InputBlocked = true;
        box->mSizeMultiplier = ShopTalkArea;
        box->mOffset = {0.0f, 0.0f};
        // Called after both the size and the offset are written, so the collider is told of the
        // finished shape.
        box->ShapeChanged();
        LevelLinks::Open("MarketText1", Source);
    }
    else if (name == "DeziraCameraXY")
    {
        CinematicHold::SendShot(3);
        GameEvents::Send(ChangeRenderLayer());
    }
    else if (name == "ShipCamera")
    {
        CinematicHold::SendShot(4);
        if (ChickenAI* chicken = LevelLinks::Get<ChickenAI>("Chicken", Source))
            chicken->BoardShip();
        InputBlocked = true;
        // With input blocked she cannot be steered, so the run is started directly through her
        // movement state.
        if (PlayerMovement* player = mOwnerObj->GetComponent<PlayerMovement>())
            player->SetNextState(PlayerMovement::Run);
        // Dezira boards once; running back through the trigger must not send her off again.
        collider.mActive = false;
    }
}

void UpdateCameraTutorial::PlainTrigger(GameObject& trigger, ColliderComponent& collider)
{
    const std::string& name = trigger.mName;
    // The counterpart is in OnCollisionEnded, which sends ShowFront when she leaves the same
    // trigger.
    if (name == "Inside")
        GameEvents::Send(HideFront());
    else if (name == "BlockingDoor1")
    {
        if (RenderLayer* clouds = GraphicSys::FindRenderLayer("CloudsFront"))
            clouds->mVisible = false;
    }
    else if (name == "DiaFly")
    {
        LevelLinks::Close("Jumping", true, Source);
        LevelLinks::Close("Flying", true, Source);
        collider.mActive = false;
    }
}

void UpdateCameraTutorial::OnCollisionEnded(const EventSystem::CollisionEvent* event)
{
    if (CollisionPartner::Named(event, "Inside"))
        GameEvents::Send(ShowFront());
}

bool UpdateCameraTutorial::RudderWorks() const
{
    // The object must carry a StationInterface as well; without one the rudder counts as not
    // working, whatever its state.
    if (!mOwnerObj->GetComponent<StationInterface>())
        return false;
    GameObject* rudderObject = Manager::FindObject("SRudder");
    const Station* rudder = rudderObject ? rudderObject->GetDerivedComponent<Station>() : nullptr;
    return rudder && !rudder->IsBroken();
}

void UpdateCameraTutorial::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    // The contact and key tests come first, so the objects below are looked up only on the frame
    // interact is pressed. A sail-out under way cannot be started twice.
    if (!CollisionPartner::Named(event, "tutoWheel") || !event->mOther || mSailingOut || !ActionInteract(KeyStates::Pressed))
        return;
    GameObject* door = LevelLinks::Find("HangarMid", Source);
    const ColliderComponent* doorCollider = door ? door->GetDerivedComponent<ColliderComponent>() : nullptr;
    // The hangar counts as open when the collider of its middle door is a ghost. A missing door or
    // collider keeps the ship in.
    if (doorCollider && doorCollider->mGhost && RudderWorks())
        StartSailOut(*event->mOther);
}

void UpdateCameraTutorial::StartSailOut(ColliderComponent& wheelTrigger)
{
    mSailingOut = true;
    LevelLinks::Close("Leaving", true, Source);
    if (SpriteComponent* arrow = LevelLinks::Get<SpriteComponent>("ArrowWheel", Source))
        arrow->mVisible = false;
    wheelTrigger.mActive = false;
    if (SpriteAnimation* look = mOwnerObj->GetComponent<SpriteAnimation>())
        look->SetAnimation("a_dezira_pose");
    InputBlocked = true;
    // This only reports: the sail-out still begins, but without a post Update has no place at
    // which to end it.
    if (!Manager::FindObject("SeaPost"))
        LevelLinks::ReportMissing("no object \"SeaPost\": the ship sails on for good", Source);
}

void UpdateCameraTutorial::Update()
{
    if (!mSailingOut)
        return;
    Transform2D* ship = LevelLinks::Get<Transform2D>("Ship", Source);
    const Transform2D* wheel = LevelLinks::Get<Transform2D>("tutoWheel", Source);
    Transform2D* player = LevelLinks::Get<Transform2D>("Player", Source);
    // The speed gains one unit per second every second and grows before the move. With frames of
    // 0.1 the first steps are 0.01 and 0.02; after 3 seconds the speed is 3.
    mSailOutSpeed += DeltaTime;
    if (ship)
        ship->mLocalTransform.mPosition.x += DeltaTime * mSailOutSpeed;
    if (player && wheel)
    {
        // Repeated each frame so that she stays at the wheel while the ship moves away.
        player->mLocalTransform.mPosition.x = wheel->mWorldTransform.mPosition.x;
        player->mLocalTransform.mPosition.y = wheel->mWorldTransform.mPosition.y;
    }
    if (SpriteAnimation* look = player ? player->mOwnerObj->GetComponent<SpriteAnimation>() : nullptr)
    {
        look->SetAnimation("a_dezira_idle");
        // Holds her on the idle pose for the voyage; ArriveAtSea lets the animation play again.
        look->mbAnimPlaying = false;
    }
    GameObject* post = Manager::FindObject("SeaPost");
    const Transform2D* postAt = post ? post->GetComponent<Transform2D>() : nullptr;
    // A step can jump past the post, so the test is for reaching or passing it. With the post at
    // 50, a ship going from 49.9 to 50.3 arrives and is set back to exactly 50.
    if (ship && postAt && ship->mLocalTransform.mPosition.x >= postAt->mLocalTransform.mPosition.x)
        ArriveAtSea(postAt->mLocalTransform.mPosition.x);
}

void UpdateCameraTutorial::ArriveAtSea(float postX)
{
    mSailingOut = false;
    if (Transform2D* ship = LevelLinks::Get<Transform2D>("Ship", Source))
        ship->mLocalTransform.mPosition.x = postX;
    if (SpriteAnimation* look = mOwnerObj->GetComponent<SpriteAnimation>())
        look->mbAnimPlaying = true;
    InputBlocked = false;
    CinematicHold::SendShot(0);
}

void UpdateCameraTutorial::ToJson(Json::Value& componentMap) const { componentMap["UpdateCameraTutorial"] = Json::Value(); }
