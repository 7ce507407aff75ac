/*
 * Loads the cannon, either while the player holds interact at the station or by itself. The
 * collision handler, Break, Repair and the state updates ask for a state through mMachine.mNext,
 * and the machine, run from Update, makes the change. Idle leads to one of the two loading states
 * while the cannon has room, or to Full when it has none. Both loading states count down the same
 * mReloadTimer, load one shot each time it runs out, and return to Idle once the cannon is full or
 * broken.
 */
#include "game/ship/StationReload.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/StationCannonUp.h"
#include "game/ship/StationInterface.h"
#include "graphics/SpineAnimation.h"
#include "platform/InputActions.h"

DORVEL_REGISTER_COMPONENT(StationReload, Station)

StationReload::StationReload()
{
    const auto bind = [this](void (StationReload::*member)()) -> State::Callback {
        if (!member)
            return {};
        return [this, member] { (this->*member)(); };
    };
    // The entries must come in the order of StateId, because the ids index the vector. The machine
    // holds raw pointers into it, so it must not grow once the first one is taken.
    mStates.reserve(StateCount);
    mStates.emplace_back(bind(&StationReload::IdleEnter), bind(&StationReload::IdleUpdate), nullptr);
    mStates.emplace_back(bind(&StationReload::ReloadingEnter), bind(&StationReload::ReloadingUpdate),
                         bind(&StationReload::ReloadingExit));
    mStates.emplace_back(bind(&StationReload::AutoEnter), bind(&StationReload::AutoUpdate),
                         bind(&StationReload::AutoExit));
    // There is no update here: the station waits in this state until Repair asks for Idle.
    mStates.emplace_back(bind(&StationReload::BrokenEnter), nullptr, nullptr);
    mStates.emplace_back(bind(&StationReload::FullEnter), bind(&StationReload::FullUpdate),
                         bind(&StationReload::FullExit));
    mMachine.mNext = &mStates[Idle];
}

StationReload::StateId StationReload::CurrentState() const
{
    return mMachine.mCurrent ? static_cast<StateId>(mMachine.mCurrent - mStates.data()) : Idle;
}

StationReload::StateId StationReload::NextState() const
{
    return mMachine.mNext ? static_cast<StateId>(mMachine.mNext - mStates.data()) : Idle;
}

bool StationReload::CanBeUsed() const
{
    const StateId state = CurrentState();
    // Reloading counts as usable, because the collision handler asks this before it can react to
    // the release of the key.
    return state != BrokenState && state != Full && !mOccupied && mEnabled;
}

void StationReload::ShowAmmo(bool show) const
{
    if (!mCannon)
        return;
    UpdateAmmoHUD counter;
    counter.count = mCannon->mAmmo;
    counter.show = show;
    GameEvents::Send(counter);
}

void StationReload::Break()
{
    SendOutline(OutlineReload, 0.2f);
    mMachine.mNext = &mStates[BrokenState];
}

void StationReload::Repair()
{
    SendOutline(OutlineReload, HoldHighlight);
    // Tests the requested state, not the current one, so a repair that follows a break before the
    // machine has switched still cancels it. A station that is not broken keeps its state.
    if (NextState() == BrokenState)
        mMachine.mNext = &mStates[Idle];
}

void StationReload::RestartAutoReload()
{
    // Starts the wait over; in AutoReloading the animation then stands still until the next shot
    // is loaded.
    mReloadTimer = mStartAutoReloadTime;
    if (mSpine)
        mSpine->mPaused = true;
}

bool StationReload::CannonFull() const
{
    // A missing cannon counts as full, which is why the updates can call mCannon->AddAmmo after
    // this test without a null check.
    return !mCannon || mCannon->Full();
}

bool StationReload::CannonBroken() const
{
    const Station* cannon = mShip ? mShip->mStations[Station::CannonUp] : nullptr;
    return cannon && cannon->IsBroken();
}

// The animation runs through once per shot: 0.6 of its length per that many seconds.
void StationReload::SetSpineSpeed(float speed, float per)
{
    // A time of 0.3 gives 0.6 / 0.3 = 2. Zero or less falls back to normal speed instead of being
    // divided by.
    if (mSpine)
        mSpine->mAnimSpeed = per > 0.0f ? speed / per : 1.0f;
}

void StationReload::Initialize()
{
    Station::Initialize();
    mSpine = mOwnerObj->GetComponent<SpineAnimation>();
}

void StationReload::OnAwake()
{
    if (!mPlayerMovement || !mShip || !mCannon)
    {
        GameObject* player = Manager::FindObject("Player");
        mPlayerMovement = player ? player->GetComponent<PlayerMovement>() : nullptr;
        mShip = player ? player->GetComponent<StationInterface>() : nullptr;
        GameObject* cannon = Manager::FindObject("SCannonUp");
        mCannon = cannon ? cannon->GetComponent<StationCannonUp>() : nullptr;
        if (!mCannon)
            Log::Error("StationReload", "OnAwake", "no object \"SCannonUp\" with its cannon: nothing to reload");
    }
    if (mSpine)
        mSpine->SetAnimation("Reload", true);
}

void StationReload::Update()
{
    RecoverSquash();
    mMachine.Update();
}

void StationReload::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    if (!CollisionPartner::Named(event, "Player") || !mPlayerMovement || !mCannon)
        return;
    if (mPlayerMovement->CurrentState() == PlayerMovement::Stunned || !CanBeUsed())
        return;
    const StateId state = CurrentState();
    if (!CannonFull())
    {
        // Holding the key also takes over from AutoReloading. Once Reloading is current the state
        // test fails, so Squash does not start again in each frame of the hold.
        if (ActionInteract(KeyStates::Held) && (state == Idle || state == AutoReloading))
        {
            mMachine.mNext = &mStates[Reloading];
            Squash();
        }
        else if (ActionInteract(KeyStates::Released) && state == Reloading)
            mMachine.mNext = &mStates[CannonFull() ? Idle : AutoReloading];
    }
    else if (ActionInteract(KeyStates::Held) && state == Idle)
        mMachine.mNext = &mStates[Full];
}

void StationReload::IdleEnter()
{
    if (mSpine)
        mSpine->mPaused = true;
}

void StationReload::IdleUpdate()
{
    // AutoUpdate loads under the same two cannon conditions, so the states do not swap back and
    // forth over a full or broken cannon.
    if (mAutoReload && !CannonFull() && !CannonBroken())
        mMachine.mNext = &mStates[AutoReloading];
}

void StationReload::ReloadingEnter()
{
    if (mSpine)
        mSpine->mPaused = false;
    SetSpineSpeed(0.6f, mReloadTime);
    mReloadTimer = mReloadTime;
    ShowAmmo(true);
    SendOutline(OutlineReload, -1.0f);
}

void StationReload::ReloadingUpdate()
{
    mReloadTimer -= DeltaTime;
    if (mReloadTimer >= 0.0f)
        return;
    if (!CannonFull() && !CannonBroken())
    {
        // With mReloadTime 0.5 and two shots missing, they load after about 0.5 and 1 second. The
        // state then lasts one more interval with the animation paused and asks for Idle at about
        // 1.5.
        mCannon->AddAmmo();
        if (CannonFull() && mSpine)
            mSpine->mPaused = true;
        mReloadTimer = mReloadTime;
    }
    else
        mMachine.mNext = &mStates[Idle];
}

void StationReload::ReloadingExit()
{
    // mNext already names the coming state here. AutoReloading shows the counter as well, so it
    // stays up on the way there.
    if (NextState() != AutoReloading)
        ShowAmmo(false);
    SendOutline(OutlineReload, HoldHighlight);
    if (mSpine)
        mSpine->mAnimSpeed = 1.0f;
}

void StationReload::AutoEnter()
{
    if (mSpine)
        mSpine->mPaused = true;
    SetSpineSpeed(0.6f, mStartAutoReloadTime);
    // The first shot waits mStartAutoReloadTime, the later ones mAutoReloadTime: with 2 and 1 they
    // load after about 2, 3 and 4 seconds.
    mReloadTimer = mStartAutoReloadTime;
    ShowAmmo(true);
}

void StationReload::AutoUpdate()
{
    mReloadTimer -= DeltaTime;
    if (mReloadTimer >= 0.0f)
        return;
    if (!CannonFull() && !CannonBroken())
    {
        if (mSpine)
            mSpine->mPaused = false;
        mCannon->AddAmmo();
        if (CannonFull() && mSpine)
            mSpine->mPaused = true;
        mReloadTimer = mAutoReloadTime;
        SetSpineSpeed(0.6f, mAutoReloadTime);
    }
    else
        mMachine.mNext = &mStates[Idle];
}

void StationReload::AutoExit()
{
    // While the cannon is manned the counter stays up when loading ends.
    if (!mShip || !mShip->mCannonManned)
        ShowAmmo(false);
    if (mSpine)
        mSpine->mAnimSpeed = 1.0f;
}

void StationReload::BrokenEnter()
{
    if (mSpine)
        mSpine->mPaused = true;
}

void StationReload::FullEnter()
{
    ShowAmmo(true);
    mFullTimer = mFullHoldTime;
}

void StationReload::FullUpdate()
{
    mFullTimer -= DeltaTime;
    // The counter stays for at least mFullHoldTime and as long as the key is held. Leaving with
    // the key still down would let the collision handler ask for Full again from Idle.
    if (mFullTimer < 0.0f && !ActionInteract(KeyStates::Held))
        mMachine.mNext = &mStates[Idle];
}

void StationReload::FullExit()
{
    ShowAmmo(false);
    mFullTimer = -20.0f;
}

void StationReload::OnEditor()
{
    GamePanel::Float(*this, "Reloading Time", mReloadTime, 0.1f);
    GamePanel::Check(*this, "Autoreload", mAutoReload);
    GamePanel::Float(*this, "Start AutoReloading Time", mStartAutoReloadTime, 0.1f);
    GamePanel::Float(*this, "Auto Reloading Time", mAutoReloadTime, 0.1f);
    GamePanel::Int(*this, "mWeight", mWeight);
}

void StationReload::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["StationReload"];
    JsonWrite(mReloadTime, member["mReloadTime"]);
    JsonWrite(mAutoReload, member["mAutoReload"]);
    JsonWrite(mStartAutoReloadTime, member["mStartAutoReloadTime"]);
    JsonWrite(mAutoReloadTime, member["mAutoReloadTime"]);
    JsonWrite(mWeight, member["mWeight"]);
}

void StationReload::FromJson(const Json::Value& value)
{
    JsonRead(mReloadTime, JsonMember(value, "mReloadTime"));
    JsonRead(mAutoReload, JsonMember(value, "mAutoReload"));
    JsonRead(mStartAutoReloadTime, JsonMember(value, "mStartAutoReloadTime"));
    JsonRead(mAutoReloadTime, JsonMember(value, "mAutoReloadTime"));
    JsonRead(mWeight, JsonMember(value, "mWeight"));
}
