/*
 * Plays the ship's sinking as a sequence driven by Update: Start runs once, RampShader advances
 * the screen effect, and Sink moves the ship until mDeathTimer reaches mTimeToDeath, after which
 * the ship's speed is held at zero. mStarted separates the one-time setup from the frames that
 * follow, and OnAwake and Reset clear it so that the sequence can run again. The wheel station's
 * climb speed and limits drive the motion.
 */
#include "game/ship/ShipDeath.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/TagRegistry.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/presentation/CameraLogic.h"
#include "game/presentation/CameraShake.h"
#include "game/ship/Balancing.h"
#include "game/ship/StationInterface.h"
#include "game/ship/StationWheel.h"
#include "graphics/GraphicSys.h"
#include "graphics/RenderLayer.h"
#include "graphics/Shader.h"
#include "physics/ColliderComponent.h"

DORVEL_REGISTER_COMPONENT(ShipDeath, Script)

namespace
{
    constexpr float SinkAcceleration = 2.0f;
}

void ShipDeath::OnAwake()
{
    // Added if absent, so Sink can use mTransform without a null check.
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    if (GameObject* player = Manager::FindObject("Player"))
        mShip = player->GetComponent<StationInterface>();
    mBalancing = mOwnerObj->GetOrAddComponent<Balancing>();
    if (GameObject* camera = Manager::FindObject("Camera"))
    {
        mCameraLogic = camera->GetComponent<CameraLogic>();
        mCameraShake = camera->GetComponent<CameraShake>();
    }
    if (GameObject* wheel = Manager::FindObject("SWheel"))
        mWheel = wheel->GetComponent<StationWheel>();
    // The timer rests at its end value while the ship is afloat; Start sets it back to zero.
    mDeathTimer = mTimeToDeath;
    mActive = false;
    RenderLayer* source = GraphicSys::RenderToTextureSource;
    if (source && source->mShader)
    {
        SetShaderTime(0.0f);
        source->mRenderToTextureActive = false;
    }
    mShaderTime = 0.0f;
    mStarted = false;
}

// The shader time must return to zero along with mStarted: RampShader returns at once when it is
// above 1, so the next sinking would show no ramp.
void ShipDeath::Reset()
{
    mDeathTimer = mTimeToDeath;
    mActive = false;
    SetShaderTime(0.0f);
    mShaderTime = 0.0f;
    if (RenderLayer* source = GraphicSys::RenderToTextureSource)
        source->mRenderToTextureActive = false;
    mStarted = false;
    mRampDone = false;
    ShipLife = 12.0f;
}

void ShipDeath::SetShaderTime(float time) const
{
    RenderLayer* source = GraphicSys::RenderToTextureSource;
    // A program id of 0 is taken to mean that there is no usable shader. The shader is made
    // current before its value is set.
    if (source && source->mShader && source->mShader->GetProgram() != 0)
    {
        source->mShader->Use();
        source->mShader->SetFloat("time", time);
    }
}

void ShipDeath::Start()
{
    if (RenderLayer* source = GraphicSys::RenderToTextureSource)
    {
        source->mRenderToTextureActive = true;
        // The shader is chosen before the first RampShader call of the same frame, so that call
        // already sets the time on this one.
        source->SetShader("RivazUziv");
    }
    ActivateHUD hud;
    hud.on = false;
    GameEvents::Send(hud);
    // Using find leaves the registry unchanged when no object carries the tag.
    const auto tagged = TagRegistry.find("DeathDeactivate");
    if (tagged != TagRegistry.end())
        for (GameObject* object : tagged->second)
            if (ColliderComponent* collider = object ? object->GetDerivedComponent<ColliderComponent>() : nullptr)
                collider->mActive = false;
    mStarted = true;
    // The sinking runs from its start again.
    mDeathTimer = 0.0f;
}

// Raises the shader time by mVelocityLayer per second, so a rate of 0.5 needs about two seconds.
// The last value sent may lie slightly above 1; after that the shader is left alone and mRampDone
// stays set until Reset.
void ShipDeath::RampShader()
{
    if (mShaderTime > 1.0f)
        return;
    mShaderTime += mVelocityLayer * DeltaTime;
    SetShaderTime(mShaderTime);
    if (mShaderTime > 1.0f)
        mRampDone = true;
}

void ShipDeath::Sink()
{
    mDeathTimer += DeltaTime;
    if (mBalancing)
        mBalancing->mActive = false;
    // The camera mode also serves as a marker: the shake is added only on the frame that switches
    // it, not on every frame of the sinking.
    if (mCameraLogic && mCameraLogic->mMode != CameraLogic::ShipDead)
    {
        mCameraLogic->mMode = CameraLogic::ShipDead;
        if (mCameraShake)
            mCameraShake->AddShake(ShakeRecord::RampDown, mShakeMagnitude, mShakeTime);
    }
    // Without the wheel the ship neither sinks nor tilts, since the speed and both limits are read
    // from it.
    if (!mWheel)
        return;
    mWheel->mActive = false;
    // The sinking takes over the climb speed the ship had: one rising at 1 unit per second slows
    // to zero in half a second and then falls faster and faster, down to minus mMaxClimbSpeed.
    mWheel->mClimbSpeed -= SinkAcceleration * DeltaTime;
    if (mWheel->mClimbSpeed < -mWheel->mMaxClimbSpeed)
        mWheel->mClimbSpeed = -mWheel->mMaxClimbSpeed;
    mTransform->mLocalTransform.mPosition.y += mWheel->mClimbSpeed * DeltaTime;
    float& tilt = mTransform->mLocalTransform.mOrientation;
    // Tilts to about twice the wheel's limit: with mMaxTilt at 0.2 it stops near -0.4. The test
    // comes before the step, so the last step may go slightly past that.
    if (tilt > -2.0f * mWheel->mMaxTilt)
        tilt -= mWheel->mTiltRate * DeltaTime;
}

void ShipDeath::Update()
{
    if (!mStarted)
        Start();
    RampShader();
    // A mTimeToDeath of zero skips Sink altogether, because Start has just set the timer to 0 and
    // 0 < 0 is false.
    if (mDeathTimer < mTimeToDeath)
        Sink();
    else if (mShip)
    {
        // The controller works out the step from the speed, so both stop.
        mShip->mShipSpeed = 0.0f;
        mShip->mShipStep = 0.0f;
    }
}

void ShipDeath::OnEditor()
{
    GamePanel::Float(*this, "mShakeMagnitude", mShakeMagnitude);
    GamePanel::Float(*this, "mShakeTime", mShakeTime);
    GamePanel::Float(*this, "mTimeToDeath", mTimeToDeath, 1.0f);
    GamePanel::Float(*this, "mVelocityLayer", mVelocityLayer, 1.0f);
}

// Only the tuning values are stored; the timers and flags of a running sinking are set afresh in
// OnAwake.
void ShipDeath::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["ShipDeath"];
    JsonWrite(mShakeMagnitude, member["mShakeMagnitude"]);
    JsonWrite(mShakeTime, member["mShakeTime"]);
    JsonWrite(mTimeToDeath, member["mTimeToDeath"]);
    JsonWrite(mVelocityLayer, member["mVelocityLayer"]);
}

void ShipDeath::FromJson(const Json::Value& value)
{
    JsonRead(mShakeMagnitude, JsonMember(value, "mShakeMagnitude"));
    JsonRead(mShakeTime, JsonMember(value, "mShakeTime"));
    JsonRead(mTimeToDeath, JsonMember(value, "mTimeToDeath"));
    JsonRead(mVelocityLayer, JsonMember(value, "mVelocityLayer"));
}
