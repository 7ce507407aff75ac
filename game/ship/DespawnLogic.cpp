/*
 * Removes objects by clearing mAlive, either for their position or at the end of a death started
 * by KillEnemy. All instances measure against one shared camera, which OnAwake looks up and
 * ForgetCamera drops. KillEnemy does its work once, at the moment of death, and sets mDead; Update
 * then fades the object and runs down the death timer. The position limits still apply to a dying
 * object, so it can be removed before the timer ends.
 */
#include "game/ship/DespawnLogic.h"

#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "game/GameSound.h"
#include "graphics/Camera.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"

#include <numbers>

DORVEL_REGISTER_COMPONENT(DespawnLogic, Script)

namespace
{
    constexpr float FallenBelow = -200.0f;
    // An object that starts opaque is invisible after 2 seconds, well before the default death
    // timer of 5 seconds removes it.
    constexpr float FadePerSecond = 0.5f;

    // Shared by every instance: the level's camera, taken by each OnAwake.
    Camera* SharedCamera = nullptr;
    Transform2D* SharedCameraTransform = nullptr;
    bool CameraMissingLogged = false;

    // Initialising this constant at program start installs the hook, so nothing has to call a
    // setup function.
    const bool CameraHookSet = [] {
        GameHooks::ResetDespawnCamera = &DespawnLogic::ForgetCamera;
        return true;
    }();

    // Finds the script by its class name, which spares this code the headers of the enemy scripts.
    // An object without that script is left as it is.
    void Deactivate(GameObject* object, const char* className)
    {
        if (Component* component = object->GetComponentByTypeName(className))
            component->mActive = false;
    }
}

void DespawnLogic::ForgetCamera()
{
    SharedCamera = nullptr;
    SharedCameraTransform = nullptr;
    CameraMissingLogged = false;
}

void DespawnLogic::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void DespawnLogic::OnAwake()
{
    if (GameObject* camera = Manager::FindObject("Camera"))
    {
        // These pointers do not own the camera and Update reads through them every frame, so
        // ForgetCamera has to run before the camera is destroyed.
        SharedCamera = camera->GetComponent<Camera>();
        SharedCameraTransform = camera->GetComponent<Transform2D>();
    }
    else if (!CameraMissingLogged)
    {
        Log::Error("DespawnLogic", "OnAwake", "no object \"Camera\": objects are removed only when they fall below the level");
        CameraMissingLogged = true;
    }
    mSprite = mOwnerObj->GetComponent<SpriteComponent>();
    // A sprite takes precedence: the Spine animation is looked up only when there is none, and
    // fading and depth changes then act on whichever was found.
    mUsesSprite = mSprite != nullptr;
    if (!mUsesSprite)
        mSpine = mOwnerObj->GetComponent<SpineAnimation>();
}

void DespawnLogic::Update()
{
    const glm::vec3& position = mTransform->mWorldTransform.mPosition;
    if (SharedCameraTransform)
    {
        const TransformData& view = SharedCameraTransform->mLocalTransform;
        // The camera's horizontal scale serves as the view width. For a camera at x 10 with a
        // scale of 20 the limit is 10 - 40 - 20 = -50.
        mLeftLimit = LeftLimit(view.mPosition.x, view.mScale.x);
        if (position.x <= mLeftLimit)
            mOwnerObj->mAlive = false;
    }
    if (position.y <= FallenBelow)
        mOwnerObj->mAlive = false;
    if (!mDead)
        return;
    SetAlphaDown(FadePerSecond * DeltaTime);
    mDeathTimer -= DeltaTime;
    if (mDeathTimer <= 0.0f)
        mOwnerObj->mAlive = false;
}

void DespawnLogic::SetAlphaDown(float amount)
{
    if (mUsesSprite && mSprite)
        mSprite->mColor.a -= amount;
    else if (mSpine)
        mSpine->mColor.a -= amount;
}

void DespawnLogic::KillEnemy()
{
    mDead = true;
    RigidBody* body = mOwnerObj->GetComponent<RigidBody>();
    // The body is made movable and given gravity whatever its settings were, so that even an enemy
    // that was static or floating falls.
    if (body)
    {
        body->mGravity = glm::vec3(0.0f, -30.0f, 0.0f);
        body->mIsStatic = false;
        body->mHasGrav = true;
    }
    if (mUsesSprite && mSprite)
        mSprite->SetZ(-25.0f);
    else if (mSpine)
        mSpine->SetZ(-25.0f);

    const auto throwAt = [body](const glm::vec3& velocity) {
        if (body)
            body->mVelocity = velocity;
    };
    BoxCollider* box = mOwnerObj->GetComponent<BoxCollider>();
    // Kinds are told apart by archetype, except the last, which goes by object name. An enemy
    // matching none of them still gets the common part: gravity, the new depth and the fade.
    const std::string& kind = mOwnerObj->mArchetype;
    if (kind == "Kamikaze")
    {
        GameSound::PlayOnce(mVoice, "sfx_kamikaze_explosion", 0.7f);
        throwAt(glm::vec3(2.0f, 3.0f, 0.0f));
        // With its box off, the exploding enemy no longer takes part in contacts while it fades.
        if (box)
            box->mActive = false;
        Deactivate(mOwnerObj, "Kamikaze");
        // Its trail and its wind-up sparks stop emitting.
        if (ParticleSystem* trail = mOwnerObj->GetComponent<ParticleSystem>())
            trail->mActive = false;
        if (GameObject* sparks = mOwnerObj->FindChild("ChargingParticle"))
            if (ParticleSystem* charging = sparks->GetComponent<ParticleSystem>())
                charging->mActive = false;
        if (mSpine)
        {
            // The colour is reset to opaque white so the explosion shows untinted and its fade
            // starts from full alpha.
            mSpine->mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
            mSpine->SetSpine("Explosionred");
            mSpine->SetAnimation("animation", false);
        }
        // The explosion is drawn at three times the enemy's size and turned by pi, half a turn.
        mTransform->mLocalTransform.mScale *= 3.0f;
        mTransform->mLocalTransform.mOrientation = std::numbers::pi_v<float>;
    }
    else if (kind == "Archer")
    {
        throwAt(glm::vec3(2.0f, 3.0f, 0.0f));
    }
    else if (kind == "Grunt")
    {
        for (const char* script : {"EnemyAttack", "EnemyPaths", "Grunt", "EnemyAction"})
            Deactivate(mOwnerObj, script);
    }
    else if (kind == "Bomber")
    {
        for (const char* script : {"Bomber", "BomberDefend", "EnemyPaths", "EnemyAction"})
            Deactivate(mOwnerObj, script);
    }
    else if (mOwnerObj->mName == "Scareed")
    {
        if (mSpine)
            mSpine->SetAnimation("Death", false);
        if (box)
            box->mActive = false;
        throwAt(glm::vec3(2.0f, 3.0f, 0.0f));
    }
}

void DespawnLogic::ToJson(Json::Value& componentMap) const
{
    componentMap["DespawnLogic"] = Json::Value(Json::nullValue);
}
