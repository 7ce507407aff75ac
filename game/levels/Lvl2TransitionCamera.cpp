/*
 * Directs the camera of level 2 as a state machine with one state per step of the story. An
 * Lvl2Event selects a step, and some steps pass on by themselves: MeetNPC leads to Explosion and
 * then FollowDezira, GruntEscape to BeforeLeaving and then FollowDezira. Entering a shot starts
 * mGlide from where the camera is, and the updates write the eased position into CameraLogic's
 * mCameraPos. The component sleeps after OnAwake until the first event wakes it and switches
 * CameraLogic off. The glide, timer and talk flags are shared between steps, so each step must
 * reset those it relies on.
 */
#include "game/levels/Lvl2TransitionCamera.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/levels/CinematicHold.h"
#include "game/levels/NPC.h"
#include "game/levels/ParallaxIsland.h"
#include "game/presentation/CameraLogic.h"
#include "game/presentation/Dialogue.h"
#include "game/ship/PlayerMovement.h"
#include "graphics/Camera.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"
#include "physics/CollisionSystem.h"
#include "physics/Raycast.h"
#include "physics/RigidBody.h"
#include "platform/InputActions.h"
#include "platform/NewAudioManager.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(Lvl2TransitionCamera, Script)

namespace
{
    // JSON order of the shots, and their editor labels in shot order.
    const Lvl2TransitionCamera::Shot JsonOrder[] = {
        Lvl2TransitionCamera::BigArcherShot, Lvl2TransitionCamera::ShipShot,       Lvl2TransitionCamera::OverallCityShot,
        Lvl2TransitionCamera::ShipInCityShot, Lvl2TransitionCamera::DeziraShot,    Lvl2TransitionCamera::NPCShot,
        Lvl2TransitionCamera::GruntEscapeShot, Lvl2TransitionCamera::BeforeLeavingShot};
    // Both this array and ShotLabels are indexed by Shot, so a new shot needs its entry at the
    // same position in each.
    const char* const ShotKeys[Lvl2TransitionCamera::ShotCount] = {"sShip",   "sBigArcher", "sOverallCity", "sShipInCity",
                                                                   "sDezira", "sNPC",       "sGruntEscape", "sBeforeLeaving"};
    const char* const ShotLabels[Lvl2TransitionCamera::ShotCount] = {"Ship",         "Big Arch", "Overall City", "Ship In City",
                                                                     "Dezira",       "NPC",      "Grunt Escape", "Before leaving"};
    // The step each event code selects.
    const Lvl2TransitionCamera::Step CodeSteps[] = {
        Lvl2TransitionCamera::BigArcher,   Lvl2TransitionCamera::FollowShip, Lvl2TransitionCamera::OverallCity,
        Lvl2TransitionCamera::ShipInCity,  Lvl2TransitionCamera::FollowDezira, Lvl2TransitionCamera::MeetNPC,
        Lvl2TransitionCamera::GruntEscape, Lvl2TransitionCamera::Leaving};

    // Logs on every failed call, so it belongs in entry code and one-time moments rather than in a
    // step's per-frame work.
    GameObject* Named(const char* name, const char* step)
    {
        GameObject* object = Manager::FindObject(name);
        if (!object)
            Log::Error("Lvl2TransitionCamera", step, std::string("no object \"") + name + "\": that part of the scene is left out");
        return object;
    }

    template <class T>
    T* ComponentOf(const char* name, const char* step)
    {
        // Only a missing object is logged; an object that lacks the component gives a silent null.
        GameObject* object = Named(name, step);
        return object ? object->GetComponent<T>() : nullptr;
    }

    void OpenDialogue(const char* name)
    {
        if (Dialogue* dialogue = ComponentOf<Dialogue>(name, "Dialogue"))
            dialogue->Open();
    }

    // Every ParallaxIsland below the object (the object before its children) starts following
    // the camera from where the camera is now, so the layer does not jump.
    void StartIslands(GameObject* object, const glm::vec3& camera)
    {
        for (GameObject* child : object->mChildList)
        {
            if (ParallaxIsland* island = child->GetComponent<ParallaxIsland>())
            {
                // The qualified name reaches the flag of the Component base even if the island
                // class declares an mActive of its own, so both are on.
                island->mActive = true;
                island->Component::mActive = true;
                island->mLastCameraX = camera.x;
                island->mLastCameraY = camera.y;
            }
            StartIslands(child, camera);
        }
    }
}

// The states stand in the order of Step, because Current turns a position in mStates back into a
// Step. Their lambdas capture this object's address, so the states are only good for the instance
// that built them.
Lvl2TransitionCamera::Lvl2TransitionCamera()
    : mStates{
          // BigArcher
          State([this] {
                    StartShot(BigArcherShot);
                    // StepGlide adds the ship's height to the shot, so the arch is brought to that
                    // height too and keeps its place in the picture.
                    if (GameObject* arch = Named("BigArch", "BigArcher"))
                        arch->GetComponent<Transform2D>()->mLocalTransform.mPosition.y = ShipY();
                    Hold(true);
                },
                [this] { StepGlide(); }, nullptr),
          // FollowShip
          State([this] { StartShot(ShipShot); }, [this] { FollowShipUpdate(); }, nullptr),
          // OverallCity
          State([this] { EnterOverallCity(); }, [this] { StepGlide(); }, nullptr),
          // ShipInCity
          State(
              [this] {
                  // Read before StartShot overwrites mCurrentShot. Coming back from Dezira uses
                  // QuickReturnTime, which has to be set after StartShot has set up the glide.
                  const int previous = mCurrentShot;
                  StartShot(ShipInCityShot);
                  if (previous == DeziraShot)
                      mGlide.mTime = QuickReturnTime;
              },
              [this] {
                  // Comparing the flag before and after the step finds the one frame in which the
                  // glide ends, so the hold is released once and not on every later frame.
                  const bool wasMoving = mGlide.mMoving;
                  StepGlide();
                  if (wasMoving && !mGlide.mMoving)
                      Hold(false);
              },
              nullptr),
          // FollowDezira
          State([this] { StartShot(DeziraShot); }, [this] { FollowDeziraUpdate(); }, nullptr),
          // MeetNPC
          State([this] { EnterMeetNPC(); }, [this] { UpdateMeetNPC(); }, nullptr),
          // Explosion
          State([this] { EnterExplosion(); }, [this] { UpdateExplosion(); }, [this] { ExitExplosion(); }),
          // GruntEscape
          State(
              [this] {
                  StartShot(GruntEscapeShot);
                  Hold(true);
              },
              [this] { UpdateGruntEscape(); }, nullptr),
          // BeforeLeaving
          State([this] { EnterBeforeLeaving(); },
                [this] {
                    // BeforeLeaving has no event code; UpdateGruntEscape enters it, and the end of
                    // its talk gives the camera back to Dezira.
                    if (TalkAtGlideEnd("LeavingDialogueStart"))
                        Go(FollowDezira);
                },
                [this] { ExitBeforeLeaving(); }),
          // Leaving
          State([this] { EnterLeaving(); }, [this] { StepGlide(); }, nullptr)}
{
    // This runs before Initialize has looked up the transform, so entering FollowShip must cope
    // without one, as StartShot does by testing it.
    Go(FollowShip);
    GameEvents::Listen(this, &Lvl2TransitionCamera::OnLvl2Event);
}

Lvl2TransitionCamera::~Lvl2TransitionCamera()
{
    // The listener was registered with this object's address, so it has to be removed before the
    // object is gone.
    GameEvents::Unlisten<Lvl2Event>(this);
}

void Lvl2TransitionCamera::OnLvl2Event(const Lvl2Event* event)
{
    // Codes index CodeSteps directly, so those outside 0 to 7 are dropped here. Code 5, for
    // instance, selects MeetNPC, while Explosion has no code and is reached only from that step.
    if (event->code < 0 || event->code >= static_cast<int>(std::size(CodeSteps)))
        return;
    Go(CodeSteps[event->code]);
    // From here on this component steers. CameraLogic stops its own work but still holds the
    // mCameraPos that the shots write to.
    mActive = true;
    if (mCameraLogic)
        mCameraLogic->mActive = false;
}

Lvl2TransitionCamera::Step Lvl2TransitionCamera::Current() const
{
    for (int step = 0; step < StepCount; ++step)
        if (mMachine.mCurrent == &mStates[step])
            return static_cast<Step>(step);
    // StepCount means that the machine's current state is none of the ones in mStates.
    return StepCount;
}

void Lvl2TransitionCamera::Initialize()
{
    mCameraLogic = mOwnerObj->GetComponent<CameraLogic>();
    mCamera = mOwnerObj->GetOrAddComponent<Camera>();
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void Lvl2TransitionCamera::OnAwake()
{
    if (GameObject* ship = Named("Ship", "OnAwake"))
        mShip = ship->GetComponent<Transform2D>();
    if (GameObject* player = Named("Player", "OnAwake"))
        mPlayer = player->GetComponent<Transform2D>();
    // The city's talks wait for the dialogue box to close.
    mBox = ComponentOf<SpriteComponent>("DialogueBox", "OnAwake");
    if (!mCameraLogic)
        Log::Error("Lvl2TransitionCamera", "OnAwake", "\"" + mOwnerObj->mName + "\" has no CameraLogic: the shots have no camera to move");
    // Asleep until OnLvl2Event sets it again, so CameraLogic keeps the camera for the start of the
    // level.
    mActive = false;
}

void Lvl2TransitionCamera::Update()
{
    mMachine.Update();
}

float Lvl2TransitionCamera::ShipY() const
{
    // Without a ship the height is zero, which leaves the shots at their stored positions.
    return mShip ? mShip->mLocalTransform.mPosition.y : 0.0f;
}

glm::vec3 Lvl2TransitionCamera::PlayerAt() const
{
    return mPlayer ? mPlayer->mLocalTransform.mPosition : glm::vec3(0.0f);
}

// Input and the cinematic signal change together. The hold may outlast a step: the one begun in
// MeetNPC ends in ExitExplosion, and the one begun in GruntEscape ends in ExitBeforeLeaving.
void Lvl2TransitionCamera::Hold(bool held)
{
    InputBlocked = held;
    CinematicHold::SendCinematic(held);
}

// The glide starts from the camera's present position and width, so a shot that interrupts another
// goes on from wherever that one had got to.
void Lvl2TransitionCamera::StartShot(Shot shot)
{
    mCurrentShot = shot;
    if (mTransform)
        mGlide.Start(mTransform->mLocalTransform.mPosition, CameraWidth(mTransform), mShots[shot]);
}

void Lvl2TransitionCamera::StepGlide()
{
    // Once the glide has finished nothing is written, so the camera rests where the last step put
    // it.
    if (!mCameraLogic || !mGlide.Advance(DeltaTime))
        return;
    const float e = mGlide.Eased();
    glm::vec2& at = mCameraLogic->mCameraPos;
    at.x = mGlide.mStart.x + (mGlide.mTarget.x - mGlide.mStart.x) * e;
    // The ship's height is added on each frame, so a ship that rises or sinks during the glide is
    // still met. With start 2, target 3, ship at 5 and e at 0.5 this gives 2 + (3 + 5 - 2) * 0.5 =
    // 5.
    at.y = mGlide.mStart.y + (mGlide.mTarget.y + ShipY() - mGlide.mStart.y) * e;
    SetCameraWidth(*mTransform, mGlide.Width(e));
}

void Lvl2TransitionCamera::FollowShipUpdate()
{
    if (!mCameraLogic)
        return;
    const CameraState& shot = mShots[ShipShot];
    glm::vec2& at = mCameraLogic->mCameraPos;
    const float shipX = mShip ? mShip->mLocalTransform.mPosition.x : 0.0f;
    if (mGlide.Advance(DeltaTime))
    {
        const float e = mGlide.Eased();
        at.x = mGlide.mStart.x + (shot.mPos.x + shipX - mGlide.mStart.x) * e;
        at.y = mGlide.mStart.y + (ShipY() - mGlide.mStart.y) * e;
        // The shot's mZoom is used as a camera width: e of 0 gives the starting width and e of 1
        // gives mZoom.
        SetCameraWidth(*mTransform, mGlide.mStartWidth + (shot.mZoom - mGlide.mStartWidth) * e);
    }
    else
        at = glm::vec2(shot.mPos.x, shot.mPos.y + ShipY());
}

// Keeps the camera at a fixed height above the floor under Dezira rather than above Dezira
// herself. When she jumps, her height and the distance to the floor grow together, so the target
// stays level.
void Lvl2TransitionCamera::FollowDeziraUpdate()
{
    if (!mCameraLogic)
        return;
    const glm::vec3 player = PlayerAt();
    float distance = -1.0f;
    const int floors = CollisionSystem::FindGroup("platform");
    // FindGroup's result is checked against both ends of the list before it is used as an index;
    // without a usable group the distance stays at -1.
    if (floors >= 0 && floors < static_cast<int>(CollisionSystem::GroupColliders.size()))
    {
        ColliderComponent* hit = nullptr;
        distance = RaycastColliders(player, glm::vec3(0.0f, -1.0f, 0.0f), hit, nullptr, CollisionSystem::GroupColliders[floors]);
    }
    // With the player at 10 and the floor 3 below, the target is 7 plus AboveFloor.
    const float targetY = player.y - distance + AboveFloor;
    glm::vec2& at = mCameraLogic->mCameraPos;
    if (mGlide.Advance(DeltaTime))
    {
        const float e = mGlide.Eased();
        at.x = mGlide.mStart.x + (player.x - mGlide.mStart.x) * e;
        at.y = mGlide.mStart.y + (targetY - mGlide.mStart.y) * e;
        SetCameraWidth(*mTransform, mGlide.Width(e));
    }
    else
    {
        // Each frame closes a DeltaTime share of the gap, so the camera trails softly: at 0.02
        // seconds a gap of 10 shrinks by 0.2.
        at.x += (player.x - at.x) * DeltaTime;
        at.y += (targetY - at.y) * DeltaTime;
    }
}

void Lvl2TransitionCamera::EnterOverallCity()
{
    StartShot(OverallCityShot);
    GameObject* city = Named("City", "OverallCity");
    // Moved before the islands below are started, so their parallax begins with the city already
    // in place.
    if (city)
        city->GetComponent<Transform2D>()->mLocalTransform.mPosition.y = ShipY();
    Hold(true);
    // The matching ActivateShipEvent is sent by Lvl2CollisionEvent when the ship leaves the quay.
    GameEvents::Send(DeactivateShipEvent{});
    CinematicHold::SendHUD(false);
    if (city && mTransform)
        StartIslands(city, mTransform->mLocalTransform.mPosition);
}

void Lvl2TransitionCamera::EnterMeetNPC()
{
    StartShot(NPCShot);
    Hold(true);
    // BeforeLeaving uses the same two flags, so they are cleared on entry to both steps; otherwise
    // TalkAtGlideEnd would skip the glide and the dialogue.
    mTalking = mTalkSeen = false;
    if (GameObject* dash = Named("BrokenDash", "MeetNPC"))
    {
        if (SpriteComponent* sprite = dash->GetComponent<SpriteComponent>())
            sprite->mVisible = true;
        for (const char* smoke : {"SmokeParticle1", "SmokeParticle2"})
        {
            GameObject* child = dash->FindChild(smoke);
            if (ParticleSystem* particles = child ? child->GetComponent<ParticleSystem>() : nullptr)
                particles->mVisible = particles->mActive = true;
        }
    }
    // The working dash is moved far out of view instead of being removed, so a search for "SDash"
    // still finds it while "BrokenDash" shows in the scene.
    if (GameObject* dash = Named("SDash", "MeetNPC"))
        dash->GetComponent<Transform2D>()->mLocalTransform.mPosition = glm::vec3(-10000.0f, -1000.0f, 0.0f);
}

bool Lvl2TransitionCamera::BoxShown() const
{
    // A missing box counts as closed, so a talk ends instead of holding the step forever.
    return mBox && mBox->mVisible;
}

// Called every frame, it runs the glide, opens the dialogue on the frame the glide ends, and
// returns true once the box is hidden again. The calling step must have cleared mTalking and
// mTalkSeen and started a glide, since only a glide that ends opens the dialogue.
bool Lvl2TransitionCamera::TalkAtGlideEnd(const char* dialogue)
{
    if (!mTalking)
    {
        const bool wasMoving = mGlide.mMoving;
        StepGlide();
        if (wasMoving && !mGlide.mMoving)
        {
            OpenDialogue(dialogue);
            mTalking = true;
        }
        return false;
    }
    // The box is looked at from the frame after the one that opened it.
    if (!mTalkSeen)
    {
        mTalkSeen = true;
        return false;
    }
    return !BoxShown();
}

void Lvl2TransitionCamera::UpdateMeetNPC()
{
    // Stops any sideways speed she still had when the hold began. Only x is cleared, so a fall can
    // still finish.
    if (mPlayer)
        if (RigidBody* body = mPlayer->mOwnerObj->GetComponent<RigidBody>())
            body->mVelocity.x = 0.0f;
    if (TalkAtGlideEnd("NPCDialogueStart"))
        Go(Explosion);
}

void Lvl2TransitionCamera::EnterExplosion()
{
    CameraShakeEvent shake;
    shake.magnitude = 5.0f;
    shake.time = 2.0f;
    shake.type = 1;
    GameEvents::Send(shake);
    mTimer = 0.0f;
    // UpdateExplosion reads this flag as "dialogue opened", so it must start out false for the
    // delay to run.
    mGlide.mMoving = false;
    // A voice that is still playing is left alone, so entering the step again does not stack a
    // second sound on it.
    if (!IsPlaying(mExplosionVoice))
    {
        mExplosionVoice = Play2DSound("sfx_kamikaze_explosion", 0, "SoundEffect");
        if (mExplosionVoice)
            mExplosionVoice->SetVolume(1.0f);
    }
}

void Lvl2TransitionCamera::UpdateExplosion()
{
    // The glide's moving flag marks the dialogue as opened here.
    if (!mGlide.mMoving)
    {
        mTimer += DeltaTime;
        if (mTimer >= ExplosionDelay)
        {
            if (mPlayer)
                if (SpriteComponent* sprite = mPlayer->mOwnerObj->GetComponent<SpriteComponent>())
                    sprite->mFlip = true;
            OpenDialogue("ExplosionDialogueStart");
            mGlide.mMoving = true;
            // The talk in MeetNPC left this flag true. Without clearing it, the box would be
            // tested one frame too early.
            mTalkSeen = false;
        }
        return;
    }
    if (!mTalkSeen)
    {
        mTalkSeen = true;
        return;
    }
    if (!BoxShown())
        Go(FollowDezira);
}

void Lvl2TransitionCamera::ExitExplosion()
{
    // The flag was borrowed as a marker and must not pass for a running glide. This has to happen
    // before the next step's StartShot, or that glide would be cancelled.
    mGlide.mMoving = false;
    Hold(false);
    if (GameObject* npc = Named("CityNPC", "Explosion"))
    {
        if (NPC* character = npc->GetComponent<NPC>())
        {
            character->mActivated = true;
            // The stored height is relative to the ship until now: 2 with the ship at 5 becomes 7.
            // It is added once, as the step is left.
            character->mYPos += ShipY();
        }
        GameObject* snack = npc->FindChild("Bocata");
        if (SpineAnimation* spine = snack ? snack->GetComponent<SpineAnimation>() : nullptr)
            spine->mPaused = false;
    }
}

void Lvl2TransitionCamera::UpdateGruntEscape()
{
    // The first phase is the glide. The grunts are released on the frame it ends, so the camera is
    // in place before they run, and the timer counts from that same frame.
    if (mGlide.mMoving)
    {
        StepGlide();
        if (!mGlide.mMoving)
        {
            GameEvents::Send(ActivateEscapingGrunts{});
            mTimer = 0.0f;
        }
        return;
    }
    mTimer += DeltaTime;
    // The input hold from GruntEscape stays on through this change; the next step ends it.
    if (mTimer > EscapeWatchTime)
        Go(BeforeLeaving);
}

void Lvl2TransitionCamera::EnterBeforeLeaving()
{
    StartShot(BeforeLeavingShot);
    mTalking = mTalkSeen = false;
    const glm::vec3 player = PlayerAt();
    if (GameObject* npc = Named("CityNPC", "BeforeLeaving"))
    {
        // The character is put beside her wherever she stands: a player at (20, 4) gives (25,
        // 3.5).
        npc->GetComponent<Transform2D>()->SetWorldPos(glm::vec3(player.x + 5.0f, player.y - 0.5f, 0.0f));
        // The character keeps a height of its own in mYPos, so it is given the same value as the
        // transform.
        if (NPC* character = npc->GetComponent<NPC>())
            character->mYPos = player.y - 0.5f;
    }
}

void Lvl2TransitionCamera::ExitBeforeLeaving()
{
    // Placed in the exit rather than after the talk, so control comes back however the step is
    // left.
    Hold(false);
    if (TextComponent* text = ComponentOf<TextComponent>("NPCText", "BeforeLeaving"))
        text->SetText(TextComponent::English, "Good luck!");
}

void Lvl2TransitionCamera::EnterLeaving()
{
    // Shares the ship's shot but is updated by StepGlide, not FollowShipUpdate, so the camera
    // stays put once the glide ends while the ship sails on.
    StartShot(ShipShot);
    if (!mPlayer)
        return;
    if (PlayerMovement* movement = mPlayer->mOwnerObj->GetComponent<PlayerMovement>())
        movement->mActive = false;
    // A static body keeps physics from moving her while her movement script is off.
    if (RigidBody* body = mPlayer->mOwnerObj->GetComponent<RigidBody>())
        body->mIsStatic = true;
}

void Lvl2TransitionCamera::OnEditor()
{
    for (int shot = 0; shot < ShotCount; ++shot)
    {
        CameraState& state = mShots[shot];
        CameraShotPanel(*this, ShotLabels[shot], state, [this, shot, &state] {
            bool changed = false;
            // Only this shot has a character position to edit, so the extra field shows in its
            // panel alone.
            if (shot == BeforeLeavingShot)
            {
                float npc[2] = {mNewPosOfNPC.x, mNewPosOfNPC.y};
                if (ImGui::InputFloat2("Pos of NPC", npc, "%.1f"))
                {
                    mNewPosOfNPC.x = npc[0];
                    mNewPosOfNPC.y = npc[1];
                    changed = true;
                }
            }
            float xy[2] = {state.mPos.x, state.mPos.y};
            if (ImGui::InputFloat2("Pos", xy, "%.1f"))
            {
                state.mPos.x = xy[0];
                state.mPos.y = xy[1];
                changed = true;
            }
            // Tells the shared panel whether one of these fields was edited in this frame.
            return changed;
        });
    }
}

void Lvl2TransitionCamera::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["Lvl2TransitionCamera"];
    // Shots are saved under their key names, so renumbering Shot does not break saved levels as
    // long as ShotKeys is kept in step.
    for (Shot shot : JsonOrder)
        member[ShotKeys[shot]] = mShots[shot].ToJson();
    JsonWrite(mNewPosOfNPC, member["mNewPosOfNPC"]);
}

void Lvl2TransitionCamera::FromJson(const Json::Value& value)
{
    // Uses the same keys as ToJson, and every shot is replaced, not merged with its earlier
    // values.
    for (Shot shot : JsonOrder)
        mShots[shot] = CameraState::FromJson(JsonMember(value, ShotKeys[shot]));
    JsonRead(mNewPosOfNPC, JsonMember(value, "mNewPosOfNPC"));
}
