/*
 * Directs the camera through the main menu, the walk into the level and the tutorial's set pieces.
 * SelectShot starts a glide towards one of mShots; Update advances it, records in mStepMoving
 * whether it is under way, and runs the step that AssignSteps gave the shot. Steps move the
 * camera, and several start the next shot when their glide ends, so the sequence links itself
 * together. The unshaken position is kept in mDesired: each frame starts from it and stores the
 * result back for the shake to use.
 */
#include "game/presentation/CameraForTutorial.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/levels/CinematicHold.h"
#include "game/presentation/CameraShake.h"
#include "game/presentation/Dialogue.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/Station.h"
#include "graphics/Camera.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"
#include "physics/ColliderComponent.h"
#include "physics/CollisionSystem.h"
#include "physics/Raycast.h"
#include "platform/InputActions.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>

DORVEL_REGISTER_COMPONENT(CameraForTutorial, Script)

namespace
{
    // Counted from the end of the glide, in the same time unit as DeltaTime.
    constexpr float MarketHold = 2.0f;
    constexpr float LevelSpotOffsetX = -1.3f;
    constexpr float LevelSpotOffsetY = -0.5f;
    constexpr float DeziraFarBelowRudder = 8.0f;
    constexpr float HouseDepth = 3.0f;
    const char* const HouseLayer = "Term1";

    GameObject* Find(const char* name, GameObject* start = nullptr)
    {
        return Manager::FindObject(name, start);
    }

    template <class T>
    T* ComponentOf(const char* name, GameObject* start = nullptr)
    {
        GameObject* object = Find(name, start);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // A missing object or transform gives the origin, which a caller cannot tell from an object
    // really standing there.
    glm::vec3 WorldPosition(const GameObject* object)
    {
        const Transform2D* transform = object ? object->GetComponent<Transform2D>() : nullptr;
        return transform ? transform->mWorldTransform.mPosition : glm::vec3(0.0f);
    }

    void OpenDialogue(const char* name, GameObject* start = nullptr)
    {
        if (Dialogue* dialogue = ComponentOf<Dialogue>(name, start))
            dialogue->Open();
    }

    void CloseDialogue(const char* name, bool chain)
    {
        if (Dialogue* dialogue = ComponentOf<Dialogue>(name))
            dialogue->Close(chain);
    }

    // The colour of every drawable on the object (sprite, skeleton, text).
    template <class F>
    void ForEachColor(GameObject* object, F change)
    {
        // Visits the object itself and then its whole subtree, so one call reaches nested
        // drawables too.
        if (SpriteComponent* sprite = object->GetComponent<SpriteComponent>())
            change(sprite->mColor);
        if (SpineAnimation* spine = object->GetComponent<SpineAnimation>())
            change(spine->mColor);
        if (TextComponent* text = object->GetComponent<TextComponent>())
            change(text->mColor);
        for (GameObject* child : object->mChildList)
            ForEachColor(child, change);
    }

    // Indexed by shot. An empty header means that OnEditor shows no panel for that shot.
    const char* const ShotHeaders[CameraForTutorial::ShotCount] = {
        "Dezira Camera", "Bridge Camera", "Market Camera", "DeziraXY Camera", "Ship Camera", "Shop Camera",
        "Main Menu", "Play", "Levels", "Options", "Credits", "Controls", "Exit", "", "Level Selector", ""};
}

CameraForTutorial::CameraForTutorial()
{
    // The level starts as a menu. FollowDezira or the walk to the level selector ends that.
    InMenu = true;
    GameEvents::Listen(this, &CameraForTutorial::OnCameraUpdate);
    GameEvents::Listen(this, &CameraForTutorial::OnCreditsEnded);
}

CameraForTutorial::~CameraForTutorial()
{
    // The shake may outlive the director (the editor removes one component at a time).
    if (mOwnerObj)
        if (CameraShake* shake = mOwnerObj->GetComponent<CameraShake>())
            shake->FollowDirector(nullptr);
    GameEvents::Unlisten<CameraUpdate>(this);
    GameEvents::Unlisten<CreditsEnded>(this);
}

void CameraForTutorial::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mCamera = mOwnerObj->GetComponent<Camera>();
    mDesired = mTransform->mLocalTransform.mPosition;
}

void CameraForTutorial::SelectShot(int shot)
{
    // Codes beyond the shots come from a stray sender: the camera stays on its course.
    if (shot < 0 || shot >= ShotCount || !mTransform)
        return;
    mShotIndex = shot;
    mHoldTimer = 0.0f;
    // The glide starts from mDesired and not from the transform, which may carry a shake offset. A
    // shot chosen halfway through another glide therefore continues from where the camera was
    // meant to be.
    mGlide.Start(mDesired, CameraWidth(mTransform), mShots[shot]);
}

void CameraForTutorial::OnCameraUpdate(const CameraUpdate* event)
{
    SelectShot(event->code);
}

void CameraForTutorial::OnCreditsEnded(const CreditsEnded*)
{
    CreditsActivation roll;
    roll.on = true;
    GameEvents::Send(roll);
}

float CameraForTutorial::FloorBelow(const glm::vec3& from) const
{
    // Returns how far the platform lies below the point, not the height of the platform. Callers
    // subtract it from the point's y, so the 0 given for a missing group keeps the point's own
    // height.
    const int group = CollisionSystem::FindGroup("platform");
    if (group < 0)
        return 0.0f;
    ColliderComponent* hit = nullptr;
    const float distance = RaycastColliders(from, glm::vec3(0.0f, -1.0f, 0.0f), hit, nullptr,
                                            CollisionSystem::GroupColliders[static_cast<std::size_t>(group)]);
    // Nothing below: the height is taken from where the ray started.
    return distance < 0.0f ? 0.0f : distance;
}

void CameraForTutorial::PlaceShotsOnObjects()
{
    const auto place = [this](int shot, const char* name) {
        // An object that is found replaces the position read from JSON; a missing one leaves that
        // position in force.
        if (GameObject* object = Find(name))
            mShots[shot].mPos = WorldPosition(object);
    };
    place(MainMenu, "Main");
    if (mPlayerTransform)
    {
        // For the two walks mPos is where Dezira sets out, not a place for the camera. WalkDezira
        // reads it as the start of her path.
        mShots[WalkToPlay].mPos = mPlayerTransform->mWorldTransform.mPosition;
        mShots[WalkToLevel].mPos = mPlayerTransform->mWorldTransform.mPosition;
    }
    if (GameObject* house = Find("DeactivateHouse"))
    {
        const glm::vec3 spot = WorldPosition(house);
        // With the spot at y 10, the floor 4 below it and a camera height of 3, the shot lies at y
        // 9.
        mShots[Play].mPos = glm::vec3(spot.x, spot.y - FloorBelow(spot) + mYDeziraCamera, 0.0f);
    }
    place(Levels, "Levels");
    place(Options, "Options");
    place(Credits, "Credits");
    place(Controls, "Controls");
    place(Exit, "ExitMain");
    // Must follow the Play shot, whose y it borrows so that both views sit at nearly the same
    // height.
    if (GameObject* change = Find("ChangeLevel"))
        mShots[LevelSelector].mPos =
            glm::vec3(WorldPosition(change).x + LevelSpotOffsetX, mShots[Play].mPos.y + LevelSpotOffsetY, 0.0f);
    // The walks last as long as Dezira takes at her run speed (her normal speed while she
    // has not moved yet), so she reaches the spot as the walk ends.
    const float speed = mPlayer ? (mPlayer->mCurrentSpeed > 0.0f ? mPlayer->mCurrentSpeed : mPlayer->mMoveNormalSpeed) : 0.0f;
    // A speed of zero would divide by zero, so the stored times stay. Otherwise 12 units at speed
    // 6 make a walk of 2, replacing the time read from JSON.
    if (speed > 0.0f)
    {
        mShots[WalkToPlay].mInterpolationTime = std::abs(mShots[Play].mPos.x - mShots[WalkToPlay].mPos.x) / speed;
        mShots[WalkToLevel].mInterpolationTime = std::abs(mShots[LevelSelector].mPos.x - mShots[WalkToLevel].mPos.x) / speed;
    }
}

void CameraForTutorial::OnAwake()
{
    if (GameObject* player = Find("Player"))
    {
        mPlayerTransform = player->GetComponent<Transform2D>();
        mPlayer = player->GetComponent<PlayerMovement>();
    }
    if (!mMenu)
        mMenu = Find("Menu");
    mHouse = ComponentOf<SpriteComponent>("HouseRecortada");
    // The shots have to be placed before the glide starts, as the glide is given the chosen shot
    // and would otherwise aim at its old position.
    PlaceShotsOnObjects();
    // The level opens with the glide to the main window from wherever the camera stands.
    mGlide.Start(mTransform->mLocalTransform.mPosition, CameraWidth(mTransform), mShots[mShotIndex]);
    // She stays inactive during the menu. The two walks and the end of the ship pan make her
    // active again.
    if (mPlayer)
        mPlayer->mActive = false;
    AssignSteps();
    mDesired = mTransform->mLocalTransform.mPosition;
    mShake = mOwnerObj->GetComponent<CameraShake>();
}

void CameraForTutorial::EasedMove(const glm::vec3& target, bool linearWidth)
{
    // The target is set again on each call, so a glide can chase something that moves. The timer
    // is capped at the glide's length to keep the last frame from overshooting.
    mGlide.mTarget = target;
    const float timer = std::min(mGlide.mTimer, mGlide.mTime);
    const float eased = EaseInOutQuad(timer, mGlide.mTime);
    const glm::vec3 position = mGlide.Position(eased);
    mTransform->mLocalTransform.mPosition = glm::vec3(position.x, position.y, 0.0f);
    // The width can run at an even pace while the position is still eased; the Levels and Options
    // shots ask for this.
    SetCameraWidth(*mTransform, mGlide.Width(linearWidth ? std::min(mGlide.Linear(), 1.0f) : eased));
}

glm::vec3 CameraForTutorial::DeziraTarget() const
{
    const glm::vec3 dezira = mPlayerTransform->mWorldTransform.mPosition;
    // Subtracting the drop cancels her jumps: at y 6 with the floor 2 below, or y 7 with it 3
    // below, the result is 4 plus the camera height. With no floor found, the camera follows her
    // own height. The caller must have checked mPlayerTransform.
    return glm::vec3(dezira.x, dezira.y - FloorBelow(dezira) + mYDeziraCamera, 0.0f);
}

void CameraForTutorial::FadeMenu()
{
    if (!mMenu)
        return;
    // The pace comes from the Play shot's time even when the level selector's step calls this.
    const float fade = EaseInOutQuad(std::min(mGlide.mTimer, mShots[Play].mInterpolationTime), mShots[Play].mInterpolationTime);
    // Each frame takes a share of the alpha that is left, so the fade compounds: from 1, a fade of
    // 0.1 gives 0.9 and then 0.2 gives 0.72, not 0.8. A fade of 1 brings it to 0. The menu
    // object's own colour is not touched, only those below it.
    for (GameObject* child : mMenu->mChildList)
        ForEachColor(child, [fade](Color& color) { color.a -= color.a * fade; });
}

void CameraForTutorial::WalkDezira(int from, int to)
{
    if (!mPlayerTransform || !mPlayer)
        return;
    const glm::vec3 start = mShots[from].mPos;
    // Progress is linear to match a steady run: from x 2 to x 14, a quarter of the way puts her at
    // 5. Her y stays that of the start. The camera is not moved here, so it waits at the spot
    // while she comes to it.
    const float along = std::min(mGlide.Linear(), 1.0f);
    mPlayerTransform->SetWorldPos(glm::vec3(start.x + (mShots[to].mPos.x - start.x) * along, start.y, 0.0f));
    mPlayer->SetNextState(PlayerMovement::Run);
}

void CameraForTutorial::ArriveFromWalk()
{
    // Shared end of both walks: control returns to the player, the first dialogue opens, the house
    // changes depth and layer, and the Dezira shot takes over.
    InputBlocked = false;
    if (mPlayer)
    {
        mPlayer->mActive = true;
        mPlayer->SetNextState(PlayerMovement::Idle);
    }
    OpenDialogue("Moving", mOwnerObj);
    if (mHouse)
    {
        mHouse->SetZ(HouseDepth);
        mHouse->SetRenderLayer(HouseLayer);
    }
    CinematicHold::SendShot(DeziraCamera);
}

void CameraForTutorial::FollowDezira(bool moving)
{
    // The cursor call is made only on a frame that still finds InMenu set, not on each frame of
    // the shot.
    if (InMenu)
        SDL_ShowCursor(SDL_DISABLE);
    InMenu = false;
    if (!mPlayerTransform)
        return;
    const glm::vec3 target = DeziraTarget();
    if (moving)
    {
        EasedMove(target);
        return;
    }
    // Cleared on every frame of the chase, so a block set elsewhere does not last while this shot
    // is following her.
    InputBlocked = false;
    glm::vec3& position = mTransform->mLocalTransform.mPosition;
    // Covers a share of the remaining distance, so the camera slows as it closes in. With a speed
    // of 2, a frame of 0.016 and 10 units to go, it moves 0.32.
    position.x += mSpeedX * DeltaTime * (target.x - position.x);
    position.y += mSpeedY * DeltaTime * (target.y - position.y);
    position.z = 0.0f;
}

void CameraForTutorial::HoldAtMarket(bool moving)
{
    if (moving)
    {
        EasedMove(mShots[MarketCamera].mPos);
        return;
    }
    // SelectShot set this to zero, so the wait is counted afresh on each visit.
    mHoldTimer += DeltaTime;
    if (mHoldTimer <= MarketHold)
        return;
    CinematicHold::SendShot(DeziraCamera);
    CinematicHold::SendCinematic(false);
    OpenDialogue("Jumping");
    OpenDialogue("Flying");
}

void CameraForTutorial::GlueToDezira(bool moving)
{
    if (!mPlayerTransform)
        return;
    // After the glide the camera copies her position outright, without the smoothing of
    // FollowDezira.
    if (moving)
        EasedMove(mPlayerTransform->mWorldTransform.mPosition);
    else
        mTransform->mLocalTransform.mPosition = mPlayerTransform->mLocalTransform.mPosition;
}

void CameraForTutorial::PanAlongShip(bool moving)
{
    GameObject* ship = Find("Ship");
    const Transform2D* shipTransform = ship ? ship->GetComponent<Transform2D>() : nullptr;
    if (moving && mPlayer && mPlayerTransform && shipTransform)
    {
        mPlayer->SetNextState(PlayerMovement::Run);
        // The step itself carries her forward during the pan, at her current speed.
        mPlayerTransform->mLocalTransform.mPosition.x += mPlayer->mCurrentSpeed * DeltaTime;
        // The pan is purely horizontal. EasedMove also writes y from the glide's start, so the
        // height is saved before the call and put back after it.
        const float y = mTransform->mLocalTransform.mPosition.y;
        EasedMove(glm::vec3(shipTransform->mLocalTransform.mPosition.x + mShots[ShipCamera].mPos.x, y, 0.0f));
        mTransform->mLocalTransform.mPosition.y = y;
    }
    GameObject* rudderObject = Find("SRudder");
    Station* rudder = rudderObject ? rudderObject->GetDerivedComponent<Station>() : nullptr;
    // InputBlocked doubles as the mark that the arrival has not been handled yet; clearing it
    // makes this block run once. That matters for the dialogue box, whose y changes sign: a second
    // pass would put it back where it was.
    if (!moving && InputBlocked)
    {
        if (mPlayer)
            mPlayer->mActive = true;
        InputBlocked = false;
        if (Transform2D* box = ComponentOf<Transform2D>("DialogueBox"))
            box->mLocalTransform.mPosition.y = -box->mLocalTransform.mPosition.y;
        if (rudder && rudder->IsBroken())
        {
            OpenDialogue("Fixing");
            if (SpineAnimation* mechanic = ComponentOf<SpineAnimation>("Mecanica"))
                mechanic->SetAnimation("talk", true);
        }
    }
    // Checked on each frame of the shot, during the pan as well, so the dialogue closes as soon as
    // the rudder is whole.
    if (rudder && !rudder->IsBroken())
    {
        CloseDialogue("Fixing", true);
        const float rudderY = WorldPosition(rudderObject).y;
        // With the rudder at y 20 the "Down" dialogue closes once she is below 12.
        if (mPlayerTransform && mPlayerTransform->mWorldTransform.mPosition.y < rudderY - DeziraFarBelowRudder)
            CloseDialogue("Down", true);
    }
    SpriteComponent* arrow = ComponentOf<SpriteComponent>("ArrowHangar");
    const TextComponent* interacting = ComponentOf<TextComponent>("Iteracting");
    // The arrow copies the visibility of the interaction text, so it shows and hides together with
    // it.
    if (arrow && interacting)
        arrow->mVisible = interacting->mVisible;
}

void CameraForTutorial::WaitForShop(bool moving)
{
    if (moving)
    {
        EasedMove(mShots[ShopCamera].mPos);
        return;
    }
    const TextComponent* first = ComponentOf<TextComponent>("MarketText1", mOwnerObj);
    const TextComponent* second = ComponentOf<TextComponent>("MarketText2", mOwnerObj);
    // The shop scene lasts while either text is visible. A text that cannot be found counts as
    // hidden, so its absence does not hold the camera here.
    if ((first && first->mVisible) || (second && second->mVisible))
        return;
    SelectShot(DeziraCamera);
    CinematicHold::SendCinematic(false);
    if (SpineAnimation* keeper = ComponentOf<SpineAnimation>("TalkShopKeeper"))
        keeper->SetAnimation("idle", true);
    InputBlocked = false;
}

void CameraForTutorial::AssignSteps()
{
    // Builds the step of a shot that glides to its place and then stands still. The shot number
    // and the width choice are captured by value because the step runs long after this call has
    // returned.
    const auto fixed = [this](int shot, bool linearWidth = false) {
        mShots[shot].mStep = [this, shot, linearWidth] {
            if (mStepMoving)
                EasedMove(mShots[shot].mPos, linearWidth);
        };
    };
    mShots[DeziraCamera].mStep = [this] { FollowDezira(mStepMoving); };
    fixed(BridgeCamera);
    mShots[MarketCamera].mStep = [this] { HoldAtMarket(mStepMoving); };
    mShots[DeziraXYCamera].mStep = [this] { GlueToDezira(mStepMoving); };
    mShots[ShipCamera].mStep = [this] { PanAlongShip(mStepMoving); };
    mShots[ShopCamera].mStep = [this] { WaitForShop(mStepMoving); };
    // Input is blocked again on each frame that the main window is the current shot, so the player
    // cannot steer Dezira from the menu.
    mShots[MainMenu].mStep = [this] {
        InputBlocked = true;
        if (mStepMoving)
            EasedMove(mShots[MainMenu].mPos);
    };
    mShots[Play].mStep = [this] {
        // The glide is over, so the walk shot follows. Its own glide is then used only as the
        // clock for her run.
        if (!mStepMoving)
        {
            CinematicHold::SendShot(WalkToPlay);
            return;
        }
        EasedMove(mShots[Play].mPos);
        FadeMenu();
    };
    fixed(Levels, true);
    fixed(Options, true);
    fixed(Credits);
    fixed(Controls);
    fixed(Exit);
    mShots[WalkToPlay].mStep = [this] {
        if (mStepMoving)
            WalkDezira(WalkToPlay, Play);
        else
            ArriveFromWalk();
    };
    // The same pattern as Play, with the camera going to the level selector and its own walk after
    // it.
    mShots[LevelSelector].mStep = [this] {
        if (!mStepMoving)
        {
            CinematicHold::SendShot(WalkToLevel);
            return;
        }
        FadeMenu();
        EasedMove(mShots[LevelSelector].mPos);
    };
    mShots[WalkToLevel].mStep = [this] {
        if (!mStepMoving)
        {
            ArriveFromWalk();
            return;
        }
        // This walk leaves the menu while it is still going on, so shakes can already reach the
        // camera. The walk to Play leaves InMenu set until FollowDezira clears it.
        InMenu = false;
        if (mPlayer)
            mPlayer->mActive = true;
        WalkDezira(WalkToLevel, LevelSelector);
    };
}

void CameraForTutorial::Update()
{
    // The menu answers the mouse: the pointer shows while it is up.
    if (InMenu && !Paused)
        SDL_ShowCursor(SDL_ENABLE);
    // True also on the frame in which the glide finishes, so the step gets one last move that
    // lands on the target. The test below picks out that frame: moving as it began, stopped after
    // the advance.
    mStepMoving = mGlide.Advance(DeltaTime);
    if (mStepMoving && !mGlide.mMoving && mShotIndex == ShipCamera)
    {
        // The pan is over: Dezira stops and the door closes behind her.
        if (mPlayer)
            mPlayer->SetNextState(PlayerMovement::Idle);
        if (GameObject* door = Find("BlockingDoor2"))
            if (ColliderComponent* collider = door->GetDerivedComponent<ColliderComponent>())
                collider->mGhost = false;
    }
    // The steps work from where the director put the camera, not from last frame's shake.
    mTransform->mLocalTransform.mPosition = mDesired;
    // The index is checked, and a shot without a step leaves the camera where it is. The steps are
    // assigned in OnAwake.
    if (mShotIndex >= 0 && mShotIndex < ShotCount && mShots[mShotIndex].mStep)
        mShots[mShotIndex].mStep();
    mDesired = mTransform->mLocalTransform.mPosition;
    // Out of the menu, shakes reach the camera: it goes where the director wants it, shaken.
    // The menu's windows stand still.
    if (mShake)
        mShake->FollowDirector(InMenu ? nullptr : &mDesired);
}

void CameraForTutorial::OnEditor()
{
    for (int shot = 0; shot < ShotCount; ++shot)
    {
        if (ShotHeaders[shot][0] == '\0')
            continue;
        // The panels repeat widget labels such as "Pos", so each needs its own ID scope for ImGui
        // to tell them apart.
        ImGui::PushID(shot);
        // These shots can be placed by hand. For the ship only x has an effect, as a distance from
        // the ship's position.
        const bool positioned = shot == BridgeCamera || shot == MarketCamera || shot == ShopCamera || shot == ShipCamera;
        CameraShotPanel(*this, ShotHeaders[shot], mShots[shot], [this, shot, positioned] {
            bool changed = false;
            if (positioned)
            {
                glm::vec2 position(mShots[shot].mPos);
                if (GamePanel::Float2(*this, shot == ShipCamera ? "Offset" : "Pos", position))
                {
                    mShots[shot].mPos = glm::vec3(position, 0.0f);
                    changed = true;
                }
            }
            if (shot == DeziraCamera)
            {
                // The combined assignment evaluates its right side even when changed is already
                // true, so the remaining fields are still drawn.
                changed |= GamePanel::Float(*this, "Y Camera", mYDeziraCamera, 1.0f);
                ImGui::Text("Torvik's code:");
                changed |= GamePanel::Float(*this, "Speed X", mSpeedX, 0.25f);
                changed |= GamePanel::Float(*this, "Speed Y", mSpeedY, 0.25f);
            }
            return changed;
        });
        ImGui::PopID();
    }
}

void CameraForTutorial::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["CameraForTutorial"];
    // Three parallel arrays, with one entry per shot in enum order. A new shot in the middle of
    // the enum would shift the entries of saved levels.
    Json::Value positions(Json::arrayValue), zooms(Json::arrayValue), times(Json::arrayValue);
    for (const CameraState& shot : mShots)
    {
        Json::Value position, zoom, time;
        JsonWrite(shot.mPos, position);
        JsonWrite(shot.mZoom, zoom);
        JsonWrite(shot.mInterpolationTime, time);
        positions.append(position);
        zooms.append(zoom);
        times.append(time);
    }
    member["mPos"] = positions;
    member["mZoom"] = zooms;
    member["mInterpolationTime"] = times;
    JsonWrite(mYDeziraCamera, member["mYDeziraCamera"]);
    JsonWrite(mSpeedX, member["mSpeedX"]);
    JsonWrite(mSpeedY, member["mSpeedY"]);
}

void CameraForTutorial::FromJson(const Json::Value& value)
{
    const Json::Value& positions = JsonMember(value, "mPos");
    const Json::Value& zooms = JsonMember(value, "mZoom");
    const Json::Value& times = JsonMember(value, "mInterpolationTime");
    for (int shot = 0; shot < ShotCount; ++shot)
    {
        const Json::ArrayIndex i = static_cast<Json::ArrayIndex>(shot);
        // Each array is checked separately, so a short or missing one leaves the remaining shots
        // with the values they had. Positions and walk times read here may still be replaced by
        // PlaceShotsOnObjects.
        if (positions.isArray() && i < positions.size())
            JsonRead(mShots[shot].mPos, positions[i]);
        if (zooms.isArray() && i < zooms.size())
            JsonRead(mShots[shot].mZoom, zooms[i]);
        if (times.isArray() && i < times.size())
            JsonRead(mShots[shot].mInterpolationTime, times[i]);
    }
    JsonRead(mYDeziraCamera, JsonMember(value, "mYDeziraCamera"));
    JsonRead(mSpeedX, JsonMember(value, "mSpeedX"));
    JsonRead(mSpeedY, JsonMember(value, "mSpeedY"));
}
