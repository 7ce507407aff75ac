/*
 * Runs the end level's camera as a state machine whose states are built in the constructor. Game
 * events, and the fade to the hangar when it finishes, call Request, which only sets the machine's
 * next state; Update lets the machine act on it. Most steps begin with StartShot, which aims
 * mGlide from the camera's present place and width at a saved shot. The glide's timer also serves
 * as the clock of the fades, so a step that fades must not rely on it for movement as well.
 */
#include "game/presentation/CameraForEndGame.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/levels/CinematicHold.h"
#include "game/levels/Confetti.h"
#include "game/presentation/FadeLayer.h"
#include "graphics/Camera.h"
#include "graphics/Color.h"
#include "graphics/RenderLayer.h"
#include "platform/InputActions.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(CameraForEndGame, Script)

namespace
{
    // Indexed by Shot and used as the JSON keys. Shot and Step are ordered differently, so an
    // index of one must not be used for the other.
    const char* const ShotKeys[CameraForEndGame::ShotCount] = {"sIntro", "sFollowShip", "sFollowPlayer", "sHangar",
                                                                "sGoToMarket"};

    Transform2D* TransformOf(const char* name)
    {
        GameObject* object = Manager::FindObject(name);
        if (!object)
        {
            Log::Error("CameraForEndGame", "OnAwake", std::string("no object \"") + name + "\": the camera does not follow it");
            return nullptr;
        }
        return object->GetComponent<Transform2D>();
    }

    void StartConfetti(const char* name)
    {
        GameObject* object = Manager::FindObject(name);
        Confetti* confetti = object ? object->GetComponent<Confetti>() : nullptr;
        if (confetti)
            confetti->mPlaying = true;
        else
            Log::Error("CameraForEndGame", "Hangar", std::string("no \"") + name + "\" with a Confetti: no confetti there");
    }
}

// The states follow the order of Step, since Request uses the step as an index. The lambdas
// capture this and the machine points into mStates, so the object has to stay at the address where
// it was built.
CameraForEndGame::CameraForEndGame()
    : mStates{
          State([this] {
                    // The shot is started and then jumped to, so the camera stands on it from the
                    // first frame. The update never advances the glide; it hands the timer to
                    // FadeStep and treats 1 as the end.
                    StartShot(IntroShot);
                    JumpTo(IntroShot);
                    CinematicHold::SendCinematic(true);
                    const Color white(1.0f, 1.0f, 1.0f, 1.0f);
                    StartFade("FadeIn", &white);
                },
                [this] {
                    // The frame that reached the end was drawn through the fade, at the scene
                    // itself: from the next one the scene draws straight again.
                    if (mGlide.mTimer >= 1.0f)
                        EndFade("FadeIn");
                    else
                        FadeStep(mGlide.mTimer, IntroFadeSpeed, 3.0f, 1.0f);
                },
                nullptr),
          State([this] { StartShot(FollowShipShot); }, [this] { Follow(FollowShipShot, mShip); }, nullptr),
          State(
              [this] {
                  const Color black(0.0f, 0.0f, 0.0f, 1.0f);
                  StartFade("FadeOut", &black);
                  // The timer still holds what the ship's glide left in it, and a value of 1 or
                  // more would end this fade at once.
                  mGlide.mTimer = 0.0f;
              },
              [this] {
                  // At 1 the hangar is requested. The event that moves things there is sent as
                  // this step is left, when the fade has run its course.
                  if (mGlide.mTimer < 1.0f)
                      FadeStep(mGlide.mTimer, ToHangarFadeSpeed, 1.0f, 1.0f);
                  else
                      Request(Hangar);
              },
              [] { GameEvents::Send(TranslateToHangarEvent{}); }),
          State([this] { EnterHangar(); }, [this] { UpdateHangar(); }, nullptr),
          State([this] { StartShot(FollowPlayerShot); }, [this] { Follow(FollowPlayerShot, mPlayer); }, nullptr),
          State([this] { StartShot(MarketShot); },
                [this] {
                    // Once the glide stops, the camera is left where it arrived.
                    if (!mTransform || !mGlide.mMoving)
                        return;
                    mGlide.Advance(DeltaTime);
                    glm::vec3 at = mGlide.Position(mGlide.Eased());
                    at.z = 0.0f;
                    mTransform->mLocalTransform.mPosition = at;
                    SetCameraWidth(*mTransform, mGlide.Width(mGlide.Eased()));
                },
                nullptr)}
{
    // The first Update enters the intro; nothing of it runs during construction.
    Request(Intro);
    GameEvents::Listen(this, &CameraForEndGame::OnCameraChaseShip);
    GameEvents::Listen(this, &CameraForEndGame::OnGoToHangar);
    GameEvents::Listen(this, &CameraForEndGame::OnFollowPlayer);
    GameEvents::Listen(this, &CameraForEndGame::OnGoToMarket);
}

CameraForEndGame::~CameraForEndGame()
{
    GameEvents::Unlisten<CameraChaseShip>(this);
    GameEvents::Unlisten<GoToHangar>(this);
    GameEvents::Unlisten<FollowPlayerEndGame>(this);
    // The word struct is needed because the step named GoToMarket hides the event type inside this
    // class.
    GameEvents::Unlisten<struct GoToMarket>(this);
}

CameraForEndGame::Step CameraForEndGame::Current() const
{
    // The step is recognised by the address of its state, so no separate index has to be kept in
    // line with the machine.
    for (int step = 0; step < StepCount; ++step)
        if (mMachine.mCurrent == &mStates[step])
            return static_cast<Step>(step);
    return StepCount;
}

void CameraForEndGame::Initialize()
{
    mOwnerObj->GetOrAddComponent<Camera>();
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    // The level opens on the intro's own fade, not on a leftover one.
    if (RenderLayer* layer = FadeLayer())
        layer->mRenderToTextureActive = false;
}

void CameraForEndGame::OnAwake()
{
    mShip = TransformOf("ShipMoving");
    mPlayer = TransformOf("Player");
}

void CameraForEndGame::Update()
{
    mMachine.Update();
}

void CameraForEndGame::StartShot(Shot shot)
{
    if (mTransform)
        mGlide.Start(mTransform->mLocalTransform.mPosition, CameraWidth(mTransform), mShots[shot]);
}

void CameraForEndGame::JumpTo(Shot shot)
{
    if (!mTransform)
        return;
    mTransform->mLocalTransform.mPosition = mShots[shot].mPos;
    SetCameraWidth(*mTransform, mShots[shot].mZoom);
}

void CameraForEndGame::Follow(Shot shot, const Transform2D* followed)
{
    if (!mTransform)
        return;
    // The goal is worked out anew each frame: a shot x of 5 with the ship at 40 gives 45. Without
    // a followed object the shot's x stands alone.
    const float goalX = mShots[shot].mPos.x + (followed ? followed->mLocalTransform.mPosition.x : 0.0f);
    glm::vec3& at = mTransform->mLocalTransform.mPosition;
    if (mGlide.mMoving)
    {
        mGlide.Advance(DeltaTime);
        const float e = mGlide.Eased();
        // Start and eased progress stay fixed to the glide while the goal may move, so the camera
        // meets the object at progress 1. From 10 towards 45, progress 0.5 gives 27.5.
        at = glm::vec3(mGlide.mStart.x + (goalX - mGlide.mStart.x) * e, mGlide.mStart.y + (mShots[shot].mPos.y - mGlide.mStart.y) * e,
                       0.0f);
        SetCameraWidth(*mTransform, mGlide.Width(e));
    }
    else
        at.x = goalX;
}

void CameraForEndGame::EnterHangar()
{
    // This is a cut rather than a glide, made under the fade. The timer and mMoving are set by
    // hand afterwards because UpdateHangar uses them for the fade alone.
    StartShot(HangarShot);
    JumpTo(HangarShot);
    StartFade("FadeIn");
    mGlide.mTimer = 0.0f;
    mGlide.mMoving = true;
    CinematicHold::SendCinematic(false);
    StartConfetti("Confetti1");
    StartConfetti("Confetti2");
}

void CameraForEndGame::UpdateHangar()
{
    if (mGlide.mTimer < 1.0f)
        FadeStep(mGlide.mTimer, HangarFadeSpeed, 1.0f, 1.0f);
    else if (mGlide.mMoving)
    {
        // Runs once: clearing mMoving closes this branch, so input is released a single time and a
        // later block would not be undone here.
        InputBlocked = false;
        mGlide.mMoving = false;
        EndFade("FadeIn");
    }
}

void CameraForEndGame::OnEditor()
{
    // The returned function keeps a reference to the shot, which is valid because the shots are
    // members of this object. Only x and y are edited; z keeps its value.
    auto pos = [this](CameraState& shot) {
        return [this, &shot] {
            float xy[2] = {shot.mPos.x, shot.mPos.y};
            if (!ImGui::InputFloat2("Pos", xy, "%.1f"))
                return false;
            shot.mPos.x = xy[0];
            shot.mPos.y = xy[1];
            return true;
        };
    };
    auto posX = [this](CameraState& shot) {
        return [&shot] { return ImGui::InputFloat("PosX", &shot.mPos.x, 1.0f, 0.0f, "%.3f"); };
    };
    CameraShotPanel(*this, "Intro", mShots[IntroShot], pos(mShots[IntroShot]));
    CameraShotPanel(*this, "Follow Ship", mShots[FollowShipShot], posX(mShots[FollowShipShot]));
    CameraShotPanel(*this, "Follow Player", mShots[FollowPlayerShot], pos(mShots[FollowPlayerShot]));
    CameraShotPanel(*this, "Hangar", mShots[HangarShot], pos(mShots[HangarShot]));
    CameraShotPanel(*this, "Market", mShots[MarketShot], pos(mShots[MarketShot]));
}

void CameraForEndGame::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["CameraForEndGame"];
    for (int shot = 0; shot < ShotCount; ++shot)
        member[ShotKeys[shot]] = mShots[shot].ToJson();
}

void CameraForEndGame::FromJson(const Json::Value& value)
{
    for (int shot = 0; shot < ShotCount; ++shot)
        mShots[shot] = CameraState::FromJson(JsonMember(value, ShotKeys[shot]));
}
