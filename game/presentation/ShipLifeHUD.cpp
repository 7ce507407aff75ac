/*
 * Draws the ship's life as a green bar with a trailing red bar and a row of markers, and shows the
 * death picture. The first Update builds the display through SetUp; later ones look after the
 * picture, match visibility to mShown, move the bars and advance the fade. Fade requests arrive as
 * flags from the ActivateHUD event and are worked off over several frames. The globals ShipLife
 * and ShipLifeThreshold feed the bars and markers, while the ship's StationInterface flags steer
 * the red one.
 */
#include "game/presentation/ShipLifeHUD.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/ship/ShipDeath.h"
#include "game/ship/StationInterface.h"
#include "graphics/Camera.h"
#include "graphics/SpriteComponent.h"
#include "platform/InputActions.h"

#include <algorithm>
#include <cmath>

DORVEL_REGISTER_COMPONENT(ShipLifeHUD, Script)

namespace
{
    // The life that fills the whole bar. It matches a threshold of 11 as set by ResetLife, since
    // the red bar counts threshold + 1.
    constexpr float FullLife = 12.0f;
    constexpr float GreenPositionSpeed = 0.25f;
    constexpr float GreenLengthSpeed = 0.5f;
    const glm::vec2 MarkerScale{0.075f, 0.03f};
    constexpr float MarkerZ = -24.0f;
    constexpr float SlowDeathTime = 8.0f;

    SpriteComponent* SpriteOf(GameObject* object)
    {
        return object ? object->GetComponent<SpriteComponent>() : nullptr;
    }

    // The transform of the camera the HUD hangs below (the owner itself or an ancestor).
    const Transform2D* ViewOf(GameObject* object)
    {
        for (; object; object = object->mParent)
            if (object->GetComponent<Camera>())
                return object->GetComponent<Transform2D>();
        return nullptr;
    }

    // Moves value one step toward target, only while it is more than one step away.
    // Returns whether it is within a step (arrived).
    bool StepToward(float& value, float target, float step)
    {
        // The value is not snapped to the target, so a rest of up to one step remains: from 1.0
        // toward 0.9 in steps of 0.03 it goes 0.97, 0.94, 0.91 and stays there.
        if (std::fabs(target - value) <= step)
            return true;
        value += target > value ? step : -step;
        return false;
    }
}

ShipLifeHUD::ShipLifeHUD()
{
    GameEvents::Listen(this, &ShipLifeHUD::OnActivateHUD);
}

ShipLifeHUD::~ShipLifeHUD()
{
    GameEvents::Unlisten<ActivateHUD>(this);
}

void ShipLifeHUD::OnActivateHUD(const ActivateHUD* event)
{
    // Only the wish is noted; Fade carries it out. If both flags are set, the fade-out is finished
    // first and the fade-in follows.
    if (event->on)
        mFadeInRequested = true;
    else
        mFadeOutRequested = true;
}

void ShipLifeHUD::ResetLife()
{
    // The bars are not touched: they climb back to full through their normal steps in Update.
    ShipLifeThreshold = 11;
    ShipLife = FullLife;
    for (GameObject* marker : mMarkers)
        if (SpriteComponent* sprite = SpriteOf(marker))
        {
            sprite->mColor.a = 1.0f;
            sprite->mVisible = true;
        }
}

void ShipLifeHUD::OnAwake()
{
    GameObject* ship = Manager::FindObject("Ship");
    if (!ship)
    {
        Log::Error("ShipLifeHUD", "OnAwake", "no object \"Ship\": no death picture");
        return;
    }
    mShipDeath = ship->GetOrAddComponent<ShipDeath>();
    mShipDeath->mDeathTimer = 0.0f;
}

void ShipLifeHUD::FindDeathPicture()
{
    // Set before the search, so a missing picture is looked for and logged once and not every
    // frame.
    mDeathPictureLooked = true;
    mDeathPicture = mOwnerObj->FindChild("YOU_DIED");
    if (!SpriteOf(mDeathPicture))
    {
        Log::Error("ShipLifeHUD", "Update", "\"" + mOwnerObj->mName + "\" lacks \"YOU_DIED\" with a sprite: no death picture");
        // Cleared when it has no sprite, so a non-null mDeathPicture can be used elsewhere without
        // testing its sprite.
        mDeathPicture = nullptr;
    }
}

void ShipLifeHUD::SwapDeathPicture()
{
    if (!IsKeyState(KeyStates::Pressed, SDLK_LCTRL) || !IsKeyState(KeyStates::Pressed, SDLK_RCTRL))
        return;
    if (mDeathPicture)
        SpriteOf(mDeathPicture)->SetSprite("Assets\\Sprites\\you_died2.png");
    // Both values become 8, so the picture's fade in ShowDeathPicture, which divides by
    // mTimeToDeath, also stretches to 8 s.
    if (mShipDeath)
        mShipDeath->mTimeToDeath = mShipDeath->mDeathTimer = SlowDeathTime;
}

void ShipLifeHUD::ShowDeathPicture()
{
    // Until the ship's death ramp is done, neither the picture nor the restart key below does
    // anything.
    if (!mShipDeath || !mShipDeath->mRampDone)
        return;
    if (mDeathPicture)
    {
        // The picture hangs in the middle of the view, wherever the bar's frame sits.
        Transform2D* picture = mDeathPicture->GetComponent<Transform2D>();
        const Transform2D* camera = ViewOf(mOwnerObj);
        if (picture && camera)
        {
            // Only x and y come from the camera; the picture keeps its own depth.
            picture->SetWorldPos(glm::vec3(glm::vec2(camera->mWorldTransform.mPosition), picture->mWorldTransform.mPosition.z));
            picture->UpdateWorldTransform();
        }
        SpriteComponent* sprite = SpriteOf(mDeathPicture);
        sprite->mVisible = true;
        // With mTimeToDeath at 8 and a frame of 0.016 s the alpha grows by 0.002. A time of zero
        // or less skips the division and shows the picture at full strength at once.
        if (sprite->mColor.a < 1.0f && mShipDeath->mTimeToDeath > 0.0f)
            sprite->mColor.a = std::min(1.0f, sprite->mColor.a + DeltaTime / mShipDeath->mTimeToDeath);
        else if (sprite->mColor.a < 1.0f)
            sprite->mColor.a = 1.0f;
    }
    // Stands outside the picture's block, so the level can be restarted even when there is no
    // picture.
    if (IsKeyState(KeyStates::Pressed, SDLK_SPACE))
    {
        RestartLevel = true;
        Paused = false;
    }
}

bool ShipLifeHUD::SetUp()
{
    mShown = false;
    mFrame = mOwnerObj->FindChild("HUD");
    mBar = mOwnerObj->FindChild("HUD_Bar");
    mRedBar = mOwnerObj->FindChild("HUD_RedBar");
    // All three parts are required. Update remembers a failure and returns early from then on, so
    // the code past that point can use them without null checks.
    if (!mFrame || !mBar || !mRedBar)
    {
        Log::Error("ShipLifeHUD", "Update", "\"" + mOwnerObj->mName + "\" lacks one of \"HUD\", \"HUD_Bar\", \"HUD_RedBar\": no life bar");
        return false;
    }
    // The bars leave the frame so that the frame's children are only its decorations.
    mOwnerObj->AttachChild(mBar);
    mOwnerObj->AttachChild(mRedBar);
    // Read after the bars have changed parent, so the start values are in the same space as the
    // later moves.
    const TransformData& bar = mBar->GetComponent<Transform2D>()->mLocalTransform;
    mBarStartPosition = glm::vec2(bar.mPosition);
    mBarStartScale = glm::vec2(bar.mScale);

    Archetype* milestone = FindArchetype("Milestone");
    if (!milestone)
        Log::Error("ShipLifeHUD", "Update", "no archetype \"Milestone\": the bar has no markers");
    // A threshold of 11 gives 12 markers. The lower bound keeps the count at 1 or more, so the
    // division in the placement is not by zero.
    const int markerCount = std::max(ShipLifeThreshold, 0) + 1;
    const float length = BarStartLength();
    for (int m = 1; milestone && m <= markerCount; ++m)
    {
        GameObject* marker = milestone->Instantiate(0.0f, 0.0f);
        if (!marker)
            break;
        mOwnerObj->AttachChild(marker);
        marker->mTag.AddTag("DontSerialize");
        Transform2D* transform = marker->GetOrAddComponent<Transform2D>();
        transform->mLocalTransform.mScale = glm::vec3(MarkerScale, 1.0f);
        // Markers sit at the upper end of each equal share: with the bar centred on 0, a length of
        // 1.2 and 12 markers, the first is at -0.5 and the last at 0.6.
        transform->mLocalTransform.mPosition =
            glm::vec3(mBarStartPosition.x, mBarStartPosition.y - length / 2.0f + length * m / markerCount, 0.0f);
        SpriteComponent* sprite = marker->GetOrAddComponent<SpriteComponent>();
        sprite->SetSprite("Assets\\Sprites\\HUD\\hud_life.png");
        sprite->SetRenderLayer("HUD");
        sprite->SetZ(MarkerZ);
        mMarkers.push_back(marker);
    }
    // Takes everything to alpha 0 so the first fade-in starts from nothing. It must follow the
    // loop, because it also covers the markers just created.
    AddAlpha(-1.0f);
    return true;
}

std::vector<GameObject*> ShipLifeHUD::FrameParts() const
{
    // The frame comes and goes with what it holds: a frame without its bar reads as an
    // empty life bar.
    std::vector<GameObject*> parts = mFrame->mChildList;
    parts.push_back(mFrame);
    return parts;
}

void ShipLifeHUD::ShowMarkers()
{
    for (std::size_t m = 0; m < mMarkers.size(); ++m)
        if (SpriteComponent* sprite = SpriteOf(mMarkers[m]))
        {
            sprite->mVisible = true;
            // Marker indices start at 0: with a threshold of 5, markers 0 to 4 keep their alpha
            // and the rest turn transparent. Alpha is not raised again here; that is left to
            // ResetLife and the fade.
            if (static_cast<int>(m) >= ShipLifeThreshold)
                sprite->mColor.a = 0.0f;
        }
}

void ShipLifeHUD::SetVisible(bool visible, bool withMarkers)
{
    for (GameObject* part : {mBar, mRedBar})
        if (SpriteComponent* sprite = SpriteOf(part))
            sprite->mVisible = visible;
    // Callers that show the HUD pass false, because ShowMarkers has already dealt with the
    // markers.
    if (withMarkers)
        for (GameObject* marker : mMarkers)
            if (SpriteComponent* sprite = SpriteOf(marker))
                sprite->mVisible = visible;
    for (GameObject* part : FrameParts())
        if (SpriteComponent* sprite = SpriteOf(part))
            sprite->mVisible = visible;
}

float ShipLifeHUD::AddAlpha(float delta)
{
    auto add = [delta](GameObject* part) {
        // The clamp lets callers pass any amount, such as the -1 in SetUp, without leaving the
        // range 0 to 1.
        if (SpriteComponent* sprite = SpriteOf(part))
            sprite->mColor.a = std::clamp(sprite->mColor.a + delta, 0.0f, 1.0f);
    };
    add(mBar);
    add(mRedBar);
    for (GameObject* marker : mMarkers)
        add(marker);
    for (GameObject* part : FrameParts())
        add(part);
    // The green bar's alpha stands for the progress of the whole fade; without a sprite on the bar
    // the result is 0.
    const SpriteComponent* bar = SpriteOf(mBar);
    return bar ? bar->mColor.a : 0.0f;
}

void ShipLifeHUD::MoveGreenBar()
{
    const float length = BarStartLength();
    const float target = ShipLife / FullLife * length;
    // Keeps the lower end fixed while the bar shrinks: with a length of 1.2 centred on 0 and a
    // life of 6, the target length is 0.6 and the centre -0.3, so the bottom stays at -0.6.
    const float centre = mBarStartPosition.y - length / 2.0f + target / 2.0f;
    TransformData& bar = mBar->GetComponent<Transform2D>()->mLocalTransform;
    // The centre moves at half the speed of the length, because it has half the distance to cover;
    // this holds the lower end still during the change.
    StepToward(bar.mPosition.y, centre, DeltaTime * GreenPositionSpeed);
    StepToward(bar.mScale.y, target, DeltaTime * GreenLengthSpeed);
}

void ShipLifeHUD::MoveRedBar()
{
    // Without a positive rate the trail has no speed: the red bar stays where it is, and
    // the life-change flag is left for the ship to clear.
    if (mRedBarRate <= 0.0f)
        return;
    TransformData& red = mRedBar->GetComponent<Transform2D>()->mLocalTransform;
    // Again half the length step, for the same reason as in the green bar. A rate of 1 gives the
    // green bar's speeds, and a larger rate makes the trail slower.
    const float positionStep = DeltaTime / (4.0f * mRedBarRate);
    const float lengthStep = DeltaTime / (2.0f * mRedBarRate);
    if (mShip && mShip->mLifeChanged)
    {
        const float length = BarStartLength();
        // Here the bar heads for the threshold and not for the current life: a threshold of 5
        // gives 6/12, half the length.
        const float target = (ShipLifeThreshold + 1) / FullLife * length;
        const float centre = mBarStartPosition.y - length / 2.0f + target / 2.0f;
        const bool placed = StepToward(red.mPosition.y, centre, positionStep);
        const bool sized = StepToward(red.mScale.y, target, lengthStep);
        // One of the two arriving is enough to clear the flag; from the next frame the red bar can
        // follow the green one.
        if (placed || sized)
            mShip->mLifeChanged = false;
        return;
    }
    // In a frame with a hit the red bar holds still, so the loss shows as a gap between the two
    // bars.
    if (mShip && mShip->mHitThisFrame)
        return;
    const TransformData& bar = mBar->GetComponent<Transform2D>()->mLocalTransform;
    // Follows the green bar's present place and size, not its target, so it trails a bar that may
    // itself still be moving.
    StepToward(red.mPosition.y, bar.mPosition.y, positionStep);
    StepToward(red.mScale.y, bar.mScale.y, lengthStep);
}

void ShipLifeHUD::Fade()
{
    if (mFadeOutRequested)
    {
        // Alpha changes by the frame time, so a full fade lasts one second. mShown stays set until
        // the end, which keeps the parts visible while they fade.
        if (AddAlpha(-DeltaTime) <= 0.0f)
        {
            mShown = false;
            mFadeOutRequested = false;
        }
    }
    else if (mFadeInRequested)
    {
        ShowMarkers();
        // Needed every frame of the fade-in: mShown is still false, so Update has just hidden the
        // parts again before calling Fade.
        SetVisible(true, false);
        const float alpha = AddAlpha(DeltaTime);
        // Markers past the threshold stay transparent while the rest comes in.
        ShowMarkers();
        if (alpha >= 1.0f)
        {
            mShown = true;
            mFadeInRequested = false;
        }
    }
}

void ShipLifeHUD::Update()
{
    if (mSetUpFailed)
        return;
    if (!mDeathPictureLooked)
        FindDeathPicture();
    if (!mSetUpDone)
    {
        // Set before the attempt, so SetUp runs once whether it succeeds or not and the markers
        // are not created twice.
        mSetUpDone = true;
        if (!SetUp())
        {
            mSetUpFailed = true;
            return;
        }
    }
    // Searched again each frame until found, since the player may appear later than the HUD; the
    // error is logged for the first miss only.
    if (!mShip)
    {
        GameObject* player = Manager::FindObject("Player");
        mShip = player ? player->GetComponent<StationInterface>() : nullptr;
        if (!mShip && !mShipMissingLogged)
            Log::Error("ShipLifeHUD", "Update", "no \"Player\" with a StationInterface: the red bar trails without the ship's hit flags");
        mShipMissingLogged = true;
    }

    SwapDeathPicture();
    ShowDeathPicture();

    const SpriteComponent* bar = SpriteOf(mBar);
    if (mShown)
    {
        ShowMarkers();
        // Visibility is written only when it differs from mShown, and the green bar's sprite
        // stands for the whole HUD in that test.
        if (bar && !bar->mVisible)
            SetVisible(true, false);
    }
    else if (bar && bar->mVisible)
        SetVisible(false, true);

    MoveGreenBar();
    MoveRedBar();
    // Has to come after the visibility check above, or a running fade-in would be hidden again
    // before the frame is drawn.
    Fade();
}

void ShipLifeHUD::OnEditor()
{
    GamePanel::Check(*this, "Active", mShown);
    GamePanel::Float(*this, "mRedBarRate", mRedBarRate, 1.0f);
}

void ShipLifeHUD::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["ShipLifeHUD"];
    JsonWrite(mRedBarRate, member["mRedBarRate"]);
    // Stored under the key "mActive", although the value is mShown; FromJson reads the same key,
    // so both must change together.
    JsonWrite(mShown, member["mActive"]);
}

void ShipLifeHUD::FromJson(const Json::Value& value)
{
    JsonRead(mRedBarRate, JsonMember(value, "mRedBarRate"));
    JsonRead(mShown, JsonMember(value, "mActive"));
}
