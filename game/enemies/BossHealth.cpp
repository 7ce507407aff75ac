/*
 * Runs a health bar that is driven by events and animated in Update. OnAwake reads the maximum
 * health and saves the bar's full size, then HUD events wake Update to fade and fill the bar or to
 * fade it out. Update puts itself to sleep when its animation is done, so hits lay the bar out
 * directly instead of waiting for a frame. LayOut turns health into scale and position for both
 * paths.
 */
#include "game/enemies/BossHealth.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "graphics/SpriteComponent.h"

#include <algorithm>

DORVEL_REGISTER_COMPONENT(BossHealth, Script)

namespace
{
    constexpr float FadeOutTime = 1.0f;

    SpriteComponent* SpriteOf(GameObject* parent, const char* name)
    {
        GameObject* object = parent ? parent->FindChild(name) : nullptr;
        if (!object)
            Log::Error("BossHealth", "OnAwake", std::string("no object \"") + name + "\" beside the health bar");
        return object ? object->GetComponent<SpriteComponent>() : nullptr;
    }

    // Ease in and out over [0, 1].
    float Ease(float s)
    {
        // The input s runs from 0 to 2 and the result from 0 to 1. The halves meet at 0.5 for s =
        // 1, and s = 2 gives 0.5 + 0.5 * 1 * 1 = 1.
        return s < 1.0f ? 0.5f * s * s : 0.5f + 0.5f * (s - 1.0f) * (2.0f - (s - 1.0f));
    }
}

BossHealth::BossHealth()
{
    GameEvents::Listen(this, &BossHealth::OnActivateHUD);
    GameEvents::Listen(this, &BossHealth::OnDamage);
    GameEvents::Listen(this, &BossHealth::OnStartRush);
    GameEvents::Listen(this, &BossHealth::OnEndRush);
}

BossHealth::~BossHealth()
{
    GameEvents::Unlisten<ActivateHUD>(this);
    GameEvents::Unlisten<GetDamageBoss>(this);
    GameEvents::Unlisten<StartRushShip>(this);
    GameEvents::Unlisten<EndRushShip>(this);
}

void BossHealth::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mSprite = mOwnerObj->GetOrAddComponent<SpriteComponent>();
}

float BossHealth::ReadBossHealth() const
{
    // The director is read through its record, so the bar needs no more of it than its health.
    GameObject* boss = Manager::FindObject("FinalBoss");
    GameObject* head = boss ? boss->FindChild("Head") : nullptr;
    Component* director = head ? head->GetComponentByTypeName("FinalBoss") : nullptr;
    Json::Value record;
    if (director)
        director->ToJson(record);
    const Json::Value& health = JsonMember(JsonMember(record, "FinalBoss"), "mHealth");
    // Zero and negative values are refused because LayOut divides by the maximum health.
    if (health.isNumeric() && health.asFloat() > 0.0f)
        return health.asFloat();
    Log::Error("BossHealth", "OnAwake", "no positive \"mHealth\" on \"FinalBoss\"/\"Head\": the bar shows a health of 10");
    return FallbackHealth;
}

void BossHealth::OnAwake()
{
    mHealth = mMaxHealth = ReadBossHealth();
    mBackSprite = SpriteOf(mOwnerObj->mParent, "BossHealthBG");
    mFrontSprite = SpriteOf(mOwnerObj->mParent, "BossHealthFront");
    // Place and size are saved before the width is zeroed below; saved afterwards, the full width
    // would be 0 and LayOut could never show anything.
    mBarPosition = mTransform->mLocalTransform.mPosition;
    mBarScale = mTransform->mLocalTransform.mScale;
    mTransform->mLocalTransform.mScale.x = 0.0f;
    mActive = false;
    mFill = 0.0f;
}

void BossHealth::LayOut(float value)
{
    const float share = std::clamp(value, 0.0f, mMaxHealth) / mMaxHealth;
    TransformData& bar = mTransform->mLocalTransform;
    bar.mScale = glm::vec3(share * mBarScale.x, mBarScale.y, 1.0f);
    // Half the lost width is taken off the centre. With a full bar of width 4 at x = 10 and half
    // the health, the width is 2 and x is 10 - 2 + 1 = 9, so the left end stays at 8.
    bar.mPosition = glm::vec3(mBarPosition.x - 0.5f * mBarScale.x + 0.5f * share * mBarScale.x, mBarPosition.y, 0.0f);
}

void BossHealth::OnActivateHUD(const ActivateHUD* event)
{
    mShowing = event->on;
    mActive = true;
    mFill = 0.0f;
    // Fades start from the present alpha, so the bar does not jump when the HUD changes.
    mStartAlpha = mSprite ? mSprite->mColor.a : 0.0f;
}

void BossHealth::OnDamage(const GetDamageBoss* event)
{
    // Listening begins in the constructor, so a hit may come before Initialize has set mTransform.
    if (mRushing || !mTransform)
        return;
    mHealth = std::max(0.0f, mHealth - event->damage);
    LayOut(mHealth);
}

void BossHealth::OnStartRush(const StartRushShip*)
{
    mRushing = true;
}

void BossHealth::OnEndRush(const EndRushShip*)
{
    mRushing = false;
}

void BossHealth::SetAlpha(float alpha)
{
    for (SpriteComponent* sprite : {mSprite, mBackSprite, mFrontSprite})
        if (sprite)
            sprite->mColor.a = alpha;
}

void BossHealth::Update()
{
    if (!mShowing)
    {
        // While the bar hides, mFill counts seconds instead of health; OnActivateHUD zeroes it for
        // either use.
        mFill += DeltaTime;
        SetAlpha(mStartAlpha * (1.0f - std::min(mFill / FadeOutTime, 1.0f)));
        if (mFill >= FadeOutTime)
            mActive = false;
        return;
    }
    if (mAlphaTimer >= 0.0f)
    {
        mAlphaTimer += DeltaTime;
        const float s = std::min(mAlphaTimer / FadeInTime, 1.0f) * 2.0f;
        SetAlpha(mStartAlpha + (1.0f - mStartAlpha) * Ease(s));
        if (mAlphaTimer >= FadeInTime)
            mAlphaTimer = -1.0f;
    }
    mFill += FillSpeed * DeltaTime;
    // The lower of the two wins, so damage taken during the fill caps it. At 70 per second a
    // health of 10 fills in about 0.14 s, less than the 0.2 s fade-in.
    LayOut(std::min(mFill, mHealth));
    // A short bar fills before the fade-in ends: it rests only once both are done.
    if (mFill > mMaxHealth && mAlphaTimer < 0.0f)
        mActive = false;
}

void BossHealth::ToJson(Json::Value& componentMap) const
{
    componentMap["BossHealth"] = Json::Value(Json::objectValue);
}
