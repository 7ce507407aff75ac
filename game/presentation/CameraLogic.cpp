/*
 * Steps a wanted camera position and a view width towards targets chosen from the state of the
 * player and the ship. Update first has FindPartners look up both objects, then hands the frame to
 * FreeFollow or ShipFollow, depending on mShipActive. Both work through StepPosition, which
 * changes mCameraPos, and ZoomTo, which writes the width into the camera's own transform. They
 * share mTransMultiplier.y as the approach rate: it is set before any step of the frame, and the
 * two stepping methods fall back on it when given no usable rate. Init must run before Update,
 * because the width is written through the transform it fetches.
 */
#include "game/presentation/CameraLogic.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/ship/StationInterface.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

DORVEL_REGISTER_COMPONENT(CameraLogic, Component)

namespace
{
    // Each step covers only a fraction of the remaining distance, so without this tolerance the
    // position and the width would creep towards their targets without settling on them.
    constexpr float SnapDistance = 0.1f;
    constexpr float SmallRate = 0.004f;
    // Besides being the narrowest view, this guards the division by scale.x when the aspect is
    // worked out.
    constexpr float MinimumWidth = 0.01f;

    // Ship box, relative to the ship's y for its height and absolute in x.
    constexpr float BoxLeft = -8.0f;
    constexpr float BoxRightUpper = 12.0f;
    constexpr float BoxRightLower = 9.5f;
    constexpr float BoxTop = 0.0f;
    constexpr float BoxBottom = -8.0f;

    // One axis of a step: towards the target by distance x rate per second, snapping near it.
    float StepAxis(float value, float from, float to, float rate)
    {
        // The distance is measured from "from", but the step is applied to value, so the two may
        // differ. With from 10, to 4, rate 2 and a frame of 0.016 s, value drops by 6 x 2 x 0.016
        // = 0.192. When both are the same, the motion slows as it nears the target, and rate times
        // DeltaTime must stay below 1 or the step overshoots.
        const float step = std::fabs(to - from) * rate * DeltaTime;
        if (from > to + SnapDistance)
            return value - step;
        if (from < to - SnapDistance)
            return value + step;
        // Nearness is judged on from, so value lands on the target from wherever it is.
        return to;
    }

    // The order must match the offsets arrays in ToJson and FromJson, which pair key and offset by
    // index.
    const char* const OffsetKeys[] = {"mOutsideOffset", "mInsideOffset", "mDrivingOffset", "mDashingOffset",
                                      "mFlamingOffset"};
}

void CameraLogic::Init()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    const glm::vec3& scale = mTransform->mLocalTransform.mScale;
    // A collapsed scale gives no usable aspect, so the default of mAspect then stays.
    if (scale.x > MinimumWidth && scale.y > 0.0f)
        mAspect = scale.y / scale.x;
    mSettled = false;
}

float CameraLogic::ViewWidth() const
{
    return mTransform ? mTransform->mLocalTransform.mScale.x : 0.0f;
}

void CameraLogic::SetViewWidth(float width)
{
    // The aspect has to be read before scale.x is overwritten. Reading it on every call also picks
    // up a scale changed elsewhere; when the scale is too small, the last good aspect is used.
    glm::vec3& scale = mTransform->mLocalTransform.mScale;
    if (scale.x > MinimumWidth && scale.y > 0.0f)
        mAspect = scale.y / scale.x;
    width = std::max(width, MinimumWidth);
    scale.x = width;
    scale.y = width * mAspect;
}

void CameraLogic::StepPosition(float rate, float fromX, float fromY, float toX, float toY)
{
    if (rate > -SmallRate && rate < SmallRate)
        rate = mTransMultiplier.y;
    mCameraPos.x = StepAxis(mCameraPos.x, fromX, toX, rate);
    // x has already moved at this point; only y is held. In free follow mShipActive is false, so y
    // never steps there, whatever toY is passed.
    if (mPush != 0.0f || mPushLeft != 0.0f || mSettled || !mShipActive)
        return;
    // This is the same tolerance test as in StepAxis, so it is true exactly when the y step below
    // will land on its target. After the ship's death that landing is the last y move: mSettled
    // then blocks further ones until it is cleared, as Init does.
    const bool snaps = !(fromY > toY + SnapDistance) && !(fromY < toY - SnapDistance);
    if (snaps && mMode == ShipDead)
        mSettled = true;
    mCameraPos.y = StepAxis(mCameraPos.y, fromY, toY, rate);
}

void CameraLogic::ZoomTo(float current, float target, float rate)
{
    if (!mTransform)
        return;
    if (rate == 0.0f)
        rate = mTransMultiplier.y;
    // The current width serves as both value and from, so the zoom slows down as it approaches the
    // target.
    SetViewWidth(StepAxis(current, current, target, rate));
}

void CameraLogic::MoveTo(float x, float y, float rate)
{
    if (!mTransform)
        return;
    // The step length comes from where the camera object really is, while the step itself still
    // goes into mCameraPos.
    const glm::vec3& position = mTransform->mWorldTransform.mPosition;
    StepPosition(rate, position.x, position.y, x, y);
}

bool CameraLogic::InShipBox(const glm::vec3& player, float shipY)
{
    // The upper half of the box reaches further forward, over the bow.
    const float split = shipY + (BoxTop + BoxBottom) * 0.5f;
    // With shipY 10 the box spans y 2 to 10 and splits at 6: a player at x 11 is inside at y 7 but
    // outside at y 5. A player exactly on the split gets the shorter lower edge.
    const float right = player.y > split ? BoxRightUpper : BoxRightLower;
    return player.x >= BoxLeft && player.x <= right && player.y >= shipY + BoxBottom && player.y <= shipY + BoxTop;
}

bool CameraLogic::FindPartners()
{
    if (!mPlayer)
    {
        mPlayer = Manager::FindObject("Player");
        if (!mPlayer)
        {
            // The lookup is repeated every frame until it succeeds, so the flag keeps the error to
            // a single log entry.
            if (!mPlayerMissingLogged)
                Log::Error("CameraLogic", "Update", "no object \"Player\": the camera stands still until one exists");
            mPlayerMissingLogged = true;
            return false;
        }
        mPlayerTransform = mPlayer->GetOrAddComponent<Transform2D>();
        // The result may be null, which is why ShipFollow tests mShip before each read.
        mShip = mPlayer->GetComponent<StationInterface>();
        // The view starts at the outside width at once instead of zooming there from the scale the
        // camera was placed with.
        SetViewWidth(mOutsideMultiplier * mPlayerTransform->mWorldTransform.mScale.y);
    }
    if (!mShipObject)
    {
        mShipObject = Manager::FindObject("Ship");
        if (mShipObject)
        {
            mShipTransform = mShipObject->GetOrAddComponent<Transform2D>();
            // The position starts on the outside target, so the first frames show no travel
            // towards the ship. This happens whenever the ship is first found, even in free
            // follow.
            mCameraPos = glm::vec2(mOutsideOffset.x, mOutsideOffset.y + mShipTransform->mLocalTransform.mPosition.y);
        }
        else if (mShipActive && !mShipMissingLogged)
        {
            Log::Error("CameraLogic", "Update", "no object \"Ship\": the camera does not follow the ship until one exists");
            mShipMissingLogged = true;
        }
    }
    // A missing ship does not fail the call, since free follow needs only the player; Update
    // checks mShipTransform itself before following the ship.
    return true;
}

void CameraLogic::Update()
{
    if (!FindPartners())
        return;
    if (!mShipActive)
        FreeFollow();
    else if (mShipTransform)
        ShipFollow();
}

void CameraLogic::FreeFollow()
{
    // This must come before the steps below, which use it when mNoShipTransMultiplier is close to
    // 0.
    mTransMultiplier.y = mReNoShipMultiplier;
    const float width = ViewWidth();
    const float centre = mCameraPos.x;
    const glm::vec3& player = mPlayerTransform->mLocalTransform.mPosition;
    // The camera rests while the player is within half a view width of the centre. Beyond that,
    // the distance is taken from a quarter width out on his side: with centre 0, width 40 and the
    // player at 24, it is 24 - 10 = 14.
    if (player.x > centre + width / 2.0f)
        StepPosition(mNoShipTransMultiplier * 0.5f, centre + width / 4.0f, mCameraPos.y, player.x, player.y);
    else if (player.x < centre - width / 2.0f)
        StepPosition(mNoShipTransMultiplier * 0.5f, centre - width / 4.0f, mCameraPos.y, player.x, player.y);
    ZoomTo(width, mNoShipMultiplier * mPlayerTransform->mWorldTransform.mScale.y, mTransMultiplier.y);
}

void CameraLogic::ShipFollow()
{
    const glm::vec3 player = mPlayerTransform->mWorldTransform.mPosition;
    const glm::vec3 playerScale = mPlayerTransform->mWorldTransform.mScale;
    const float shipY = mShipTransform->mWorldTransform.mPosition.y;
    const glm::vec2* offsets[] = {&mOutsideOffset, &mInsideOffset, &mDrivingOffset, &mDashingOffset, &mFlamingOffset};
    // Offsets are absolute in x and relative to the ship in y: an offset of (5, 3) with the ship
    // at y 10 gives (5, 13). The array order must follow the Mode values 0 to 4, because mMode
    // indexes the result.
    for (int m = 0; m < 5; ++m)
        mModeTargets[m] = glm::vec2(offsets[m]->x, offsets[m]->y + shipY);

    const bool driving = mShip && (mShip->mWheelManned || mShip->mCannonManned);
    const bool dashing = mShip && (mShip->mDashCharging || mShip->mDashing);
    const bool flaming = mShip && mShip->mFlaming;
    // ShipDead is kept once set; otherwise the station flags or the player's position would
    // replace it on the next frame. Among the rest, the first match wins: driving, dashing,
    // flaming, then the box test.
    if (mMode != ShipDead)
    {
        if (driving)
            mMode = Driving;
        else if (dashing)
            mMode = Dashing;
        else if (flaming)
            mMode = Flaming;
        else
            mMode = InShipBox(player, shipY) ? Inside : Outside;
    }

    // The rate is chosen apart from the mode. Dashing while the wheel is manned keeps the Driving
    // target but uses the dash rate, and flaming speeds up the approach only if the wheel is
    // unmanned; a manned cannon does not prevent it.
    if (dashing)
        mTransMultiplier.y = mReDashMultiplier;
    else if (flaming && !(mShip && mShip->mWheelManned))
        mTransMultiplier.y = mReFlamerMultiplier;
    else
        mTransMultiplier.y = mReNormalMultiplier;

    // Indexed by mMode like mModeTargets, so the order must follow the enum. ShipDead has no entry
    // and borrows the Outside values.
    const float multipliers[] = {mOutsideMultiplier, mInsideMultiplier, mDrivingMultiplier, mDashingMultiplier,
                                 mFlamingMultiplier};
    switch (mMode)
    {
    case Inside:
    case Driving:
    case Dashing:
    case Flaming:
        // Widths are given in player heights: a multiplier of 20 with a player scale of 2 asks for
        // a view 40 wide.
        ZoomTo(ViewWidth(), multipliers[mMode] * playerScale.y, mTransMultiplier.y);
        StepPosition(mTransMultiplier.y, mCameraPos.x, mCameraPos.y, mModeTargets[mMode].x, mModeTargets[mMode].y);
        break;
    case ShipDead:
        // Replaces the rate chosen above, so the return to the outside view runs at the dash rate
        // whatever the stations report.
        mTransMultiplier.y = mReDashMultiplier;
        ZoomTo(ViewWidth(), mOutsideMultiplier * playerScale.y, mTransMultiplier.y);
        StepPosition(mTransMultiplier.y, mCameraPos.x, mCameraPos.y, mModeTargets[Outside].x, mModeTargets[Outside].y);
        break;
    default:
        FollowOutside(player, playerScale, shipY);
        break;
    }
}

void CameraLogic::FollowOutside(const glm::vec3& player, const glm::vec3& playerScale, float shipY)
{
    // The ceiling rises with the camera: with mBaseWidth 60 and the camera at y 10 it is (120 +
    // 10) / 2 = 65.
    const float cap = (2.0f * mBaseWidth + mTransform->mLocalTransform.mPosition.y) * 0.5f;
    const float height = std::min(cap, player.y);
    // A push is the distance past a limit, scaled: with limit 12, the player at 20 and a
    // multiplier of 0.5 it is 4. The upper limit moves with the ship, the side limits are
    // absolute.
    mPushRight = player.x > mPlayerLimit.x ? (player.x - mPlayerLimit.x) * mSizeMultiplier.x : 0.0f;
    mPushUp = height > mPlayerLimit.y + shipY ? (height - (mPlayerLimit.y + shipY)) * mSizeMultiplier.y : 0.0f;
    // Only the larger of the right and upward pushes counts, so a diagonal move does not widen the
    // view twice. The left push stays separate because it shifts the view without widening it.
    mPush = std::max(mPushUp, mPushRight);
    mPushLeft = player.x < mPlayerLimitLeft ? (mPlayerLimitLeft - player.x) * mSizeMultiplier.x : 0.0f;
    // std::min returns one of its operands unchanged, so this equality is exact and means the
    // player is at or above the ceiling. The view then goes to the base width and mCameraPos stays
    // as it is.
    if (height == cap)
    {
        ZoomTo(ViewWidth(), mBaseWidth, mTransMultiplier.y);
        return;
    }
    ZoomTo(ViewWidth(), mOutsideMultiplier * playerScale.y + mPush, mTransMultiplier.y);
    // A push of 4 with a factor of 0.5 moves the target 2 to the right. An upward push shifts x as
    // well, while StepPosition holds y as long as any push remains.
    const float shift = (mPush - mPushLeft) * mTransMultiplier.x;
    StepPosition(mTransMultiplier.y, mCameraPos.x, mCameraPos.y, mModeTargets[Outside].x + shift,
                 mModeTargets[Outside].y);
}

void CameraLogic::OnEditor()
{
    glm::vec2* offsets[] = {&mOutsideOffset, &mInsideOffset, &mDrivingOffset, &mDashingOffset, &mFlamingOffset};
    const char* const offsetLabels[][2] = {{"Outside Offset [x]", "Outside Offset [y]"},
                                           {"Inside Offset [x]", "Inside Offset [y]"},
                                           {"Driving Offset [x]", "Driving Offset [y]"},
                                           {"Dashing Offset [x]", "Dashing Offset [y]"},
                                           {"Flaming Offset [x]", "Flaming Offset [y]"}};
    if (ImGui::TreeNode("Offsets"))
    {
        for (int m = 0; m < 5; ++m)
        {
            GamePanel::FloatOf(*this, offsetLabels[m][0], *offsets[m], 0, 3.0f);
            GamePanel::FloatOf(*this, offsetLabels[m][1], *offsets[m], 1, 3.0f);
        }
        ImGui::TreePop();
    }
    GamePanel::FloatOf(*this, "Player Limit [x]", mPlayerLimit, 0, 3.0f);
    GamePanel::FloatOf(*this, "Player Limit [y]", mPlayerLimit, 1, 3.0f);
    if (ImGui::TreeNode("Size Multipliers"))
    {
        GamePanel::Float(*this, "Outside Size Multiplier", mOutsideMultiplier, 3.0f);
        GamePanel::Float(*this, "Inside Size Multiplier", mInsideMultiplier, 3.0f);
        GamePanel::Float(*this, "Driving Size Multiplier", mDrivingMultiplier, 3.0f);
        GamePanel::Float(*this, "Dashing Size Multiplier", mDashingMultiplier, 3.0f);
        GamePanel::Float(*this, "Flaming Size Multiplier", mFlamingMultiplier, 3.0f);
        GamePanel::Float(*this, "mNoShipMultiplier", mNoShipMultiplier, 3.0f);
        GamePanel::FloatOf(*this, "Size Multiplier [x]", mSizeMultiplier, 0, 3.0f);
        GamePanel::FloatOf(*this, "Size Multiplier [y]", mSizeMultiplier, 1, 3.0f);
        // Only x can be edited, because y is overwritten each frame with the chosen rate.
        GamePanel::FloatOf(*this, "Trans Multiplier [x]", mTransMultiplier, 0, 3.0f);
        GamePanel::Float(*this, "Re Multiplier Normal", mReNormalMultiplier, 3.0f);
        GamePanel::Float(*this, "Re Multiplier Dash", mReDashMultiplier, 3.0f);
        GamePanel::Float(*this, "Re Flaming Dash", mReFlamerMultiplier, 3.0f);
        GamePanel::Float(*this, "Re Multiplier NoShip", mReNoShipMultiplier, 3.0f);
        GamePanel::Float(*this, "mNoShipTransMultiplier", mNoShipTransMultiplier, 3.0f);
        ImGui::TreePop();
    }
    GamePanel::Float(*this, "Player Limit Left", mPlayerLimitLeft, 3.0f);
    GamePanel::Check(*this, "Active", mActive);
    GamePanel::Check(*this, "ShipActive", mShipActive);
}

void CameraLogic::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["CameraLogic"];
    const glm::vec2* offsets[] = {&mOutsideOffset, &mInsideOffset, &mDrivingOffset, &mDashingOffset, &mFlamingOffset};
    for (int m = 0; m < 5; ++m)
        JsonWrite(*offsets[m], member[OffsetKeys[m]]);
    JsonWrite(mPlayerLimit, member["mPlayerLimit"]);
    JsonWrite(mSizeMultiplier, member["mSizeMultiplier"]);
    JsonWrite(mPlayerLimitLeft, member["mPlayerLimitLeft"]);
    JsonWrite(mOutsideMultiplier, member["mOutsideMultiplier"]);
    JsonWrite(mInsideMultiplier, member["mInsideMultiplier"]);
    JsonWrite(mDrivingMultiplier, member["mDrivingMultiplier"]);
    JsonWrite(mDashingMultiplier, member["mDashingMultiplier"]);
    JsonWrite(mFlamingMultiplier, member["mFlamingMultiplier"]);
    JsonWrite(mNoShipMultiplier, member["mNoShipMultiplier"]);
    // Stored as a single number, not a vector, so FromJson must read it back into x alone.
    JsonWrite(mTransMultiplier.x, member["mTransMultiplier"]);
    JsonWrite(mReNormalMultiplier, member["mReNormalMultiplier"]);
    JsonWrite(mReDashMultiplier, member["mReDashMultiplier"]);
    JsonWrite(mReFlamerMultiplier, member["mReFlamerMultiplier"]);
    JsonWrite(mReNoShipMultiplier, member["mReNoShipMultiplier"]);
    JsonWrite(mNoShipTransMultiplier, member["mNoShipTransMultiplier"]);
    JsonWrite(mActive, member["mActive"]);
    JsonWrite(mShipActive, member["mShipActive"]);
}

// Reads the keys directly from value, without the "CameraLogic" level that ToJson adds. Each key
// must be spelled the same in both methods, or a saved setting is not found again.
void CameraLogic::FromJson(const Json::Value& value)
{
    glm::vec2* offsets[] = {&mOutsideOffset, &mInsideOffset, &mDrivingOffset, &mDashingOffset, &mFlamingOffset};
    for (int m = 0; m < 5; ++m)
        JsonRead(*offsets[m], JsonMember(value, OffsetKeys[m]));
    JsonRead(mPlayerLimit, JsonMember(value, "mPlayerLimit"));
    JsonRead(mSizeMultiplier, JsonMember(value, "mSizeMultiplier"));
    JsonRead(mPlayerLimitLeft, JsonMember(value, "mPlayerLimitLeft"));
    JsonRead(mOutsideMultiplier, JsonMember(value, "mOutsideMultiplier"));
    JsonRead(mInsideMultiplier, JsonMember(value, "mInsideMultiplier"));
    JsonRead(mDrivingMultiplier, JsonMember(value, "mDrivingMultiplier"));
    JsonRead(mDashingMultiplier, JsonMember(value, "mDashingMultiplier"));
    JsonRead(mFlamingMultiplier, JsonMember(value, "mFlamingMultiplier"));
    JsonRead(mNoShipMultiplier, JsonMember(value, "mNoShipMultiplier"));
    JsonRead(mTransMultiplier.x, JsonMember(value, "mTransMultiplier"));
    JsonRead(mReNormalMultiplier, JsonMember(value, "mReNormalMultiplier"));
    JsonRead(mReDashMultiplier, JsonMember(value, "mReDashMultiplier"));
    JsonRead(mReFlamerMultiplier, JsonMember(value, "mReFlamerMultiplier"));
    JsonRead(mReNoShipMultiplier, JsonMember(value, "mReNoShipMultiplier"));
    JsonRead(mNoShipTransMultiplier, JsonMember(value, "mNoShipTransMultiplier"));
    JsonRead(mActive, JsonMember(value, "mActive"));
    JsonRead(mShipActive, JsonMember(value, "mShipActive"));
}
