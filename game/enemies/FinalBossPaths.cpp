/*
 * Plays a copy of one path on the head and lets the body trail it in timed steps. A Start method
 * fills mCurrentPath, adapts it if needed and resets the clock; Update then places the head, turns
 * it along its motion, and runs TailStep and Interpolate for the body. Because the adaptations
 * touch only the copy, the edited paths in mPaths stay as they were saved. Callers watch
 * mPathFinished, which is also set when a path could not start. OnAwake must have collected the
 * body pieces before any of this moves them.
 */
#include "game/enemies/FinalBossPaths.h"

#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/enemies/SegmentsPaths.h"
#include "graphics/SpineAnimation.h"
#include "physics/OBBCollider.h"

#include <imgui.h>

#include <cmath>
#include <numbers>
#include <string>

DORVEL_REGISTER_COMPONENT(FinalBossPaths, Script)

namespace
{
    constexpr float Pi = std::numbers::pi_v<float>;
    // Below this much movement per frame the head keeps its heading.
    constexpr float HeadingThreshold = 0.004f;
    // Where the rush anticipation leaves the head: this far below the ship.
    constexpr float RushBelowShip = 5.0f;
    constexpr float GoBackSpeed = 20.0f;
    constexpr float DeathLength = 100.0f;
    constexpr float DeathTime = 20.0f;
    constexpr float ExplosionHeight = 1.0f;
    constexpr float ExplosionSpread = 10.0f;
    constexpr float FastestInterval = 0.3f;
    constexpr float IntervalStep = 0.2f;

    // The order must match PathId, since the index is the only link: Keys[9] is "pFireAttack"
    // because FireAttack is 9. The spellings, "Atack" included, are the keys in saved data, so
    // changing one would leave that path unread. A new path needs an entry here as well as in the
    // enum, or its key would be a null pointer.
    const char* const Keys[FinalBossPaths::PathCount] = {
        "pFightStart", "pBeforeFireAtack", "pChargingFireAtack", "pAfterFireAtack", "pBeforeEnemyCalling",
        "pEnemyCalling", "pAfterEnemyCalling", "pRushHull", "pDeathPath", "pFireAttack", "pGoBack", "pIdle1",
        "pIdle2", "pIdle3", "pBeforeRushShip", "pRushShipAnticip", "pRushShip", "pBackToFightStart",
        "pBackBossPath", "pFrontBossPath", "pDashReactionL", "pDashReactionR", "pDashDestruction"};

    // The panel's groups of paths, with their labels; the idle paths have none.
    struct PanelEntry
    {
        int index;
        const char* label;
    };
    // The order here affects only the display; each entry's index decides which path it edits.
    const std::vector<std::vector<PanelEntry>> PanelGroups = {
        {{FinalBossPaths::FightStart, "Path Start"}},
        {{FinalBossPaths::BeforeFireAttack, "Path Before Fire Attack"},
         {FinalBossPaths::ChargingFireAttack, "Path Charging Fire Attack"},
         {FinalBossPaths::FireAttack, "Path Fire Attack"},
         {FinalBossPaths::GoBack, "Go Back path"},
         {FinalBossPaths::AfterFireAttack, "Path After Fire Attack"}},
        {{FinalBossPaths::BeforeEnemyCalling, "Path Before Calling Enemies"},
         {FinalBossPaths::EnemyCalling, "Path Calling Enemies"},
         {FinalBossPaths::AfterEnemyCalling, "Path afher Calling Enemies"}},
        {{FinalBossPaths::RushHull, "Path Rush Hull"},
         {FinalBossPaths::BeforeRushShip, "Before Rush ship"},
         {FinalBossPaths::RushShipAnticip, "Rush ship anticip"},
         {FinalBossPaths::RushShip, "Rush ship path"},
         {FinalBossPaths::BackToFightStart, "Back to start"},
         {FinalBossPaths::DeathPath, "Death path"}},
        {{FinalBossPaths::DashReactionL, "Dash reaction looking left"},
         {FinalBossPaths::DashReactionR, "Dash reaction looking right"},
         {FinalBossPaths::DashDestruction, "Dash Destruction"}},
        {{FinalBossPaths::BackBossPath, "Back boss"}, {FinalBossPaths::FrontBossPath, "Front boss"}},
    };

    // Moves every point by the same amount, so the segment keeps its shape.
    void MoveSegment(PathSegment& segment, const glm::vec3& by)
    {
        for (glm::vec3& point : segment.pos)
            point += by;
    }

    bool SamePath(const Path& a, const Path& b)
    {
        // Compares what would be saved, so a difference that is not written to JSON does not count
        // as an edit.
        Json::Value left, right;
        a.ToJson(left);
        b.ToJson(right);
        return left == right;
    }
}

const char* FinalBossPaths::PathKey(int index)
{
    return index >= 0 && index < PathCount ? Keys[index] : "";
}

float FinalBossPaths::TotalTime(const Path& path)
{
    // The last segment gives only its StartTime, and its own duration is not added: starts of 0, 2
    // and 5 give a total of 5.
    return path.mSegments.empty() ? 0.0f : path.mSegments.back().StartTime;
}

void FinalBossPaths::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mSpine = mOwnerObj->GetOrAddComponent<SpineAnimation>();
    mCollider = mOwnerObj->GetOrAddComponent<OBBCollider>();
}

void FinalBossPaths::OnAwake()
{
    mBodyTransforms.clear();
    mBodySpines.clear();
    mBodyColliders.clear();
    mTailLinks.clear();
    GameObject* root = mOwnerObj->mParent;
    if (!root)
        Log::Error("FinalBossPaths", "OnAwake", "the head \"" + mOwnerObj->mName + "\" has no parent: the boss has no body");
    for (size_t i = 1; root && i <= MaxBodyPieces; ++i)
    {
        // Runs from "Segment1" to "Segment10", and the eleventh turn looks for "SegmentEnd".
        const std::string name = i < MaxBodyPieces ? "Segment" + std::to_string(i) : std::string("SegmentEnd");
        GameObject* piece = root->FindChild(name);
        // Missing pieces leave no gap in the lists. Without "Segment3", "Segment4" takes index 2
        // and follows "Segment2", so an index is a place in the chain and not a number in a name.
        if (!piece)
            continue;
        mBodyTransforms.push_back(piece->GetOrAddComponent<Transform2D>());
        mBodySpines.push_back(piece->GetOrAddComponent<SpineAnimation>());
        mBodyColliders.push_back(piece->GetOrAddComponent<OBBCollider>());
        mBodySegmentsPaths.push_back(piece->GetOrAddComponent<SegmentsPaths>());
    }
    mSnap = true;
    mFlipPending.fill(false);
    // This copy alone starts nothing: Update does not move the boss while mPathIndex is NoPath.
    mCurrentPath = mPaths[FightStart];
    mTailLinks.resize(mBodyTransforms.size());
    // mDefaultDistance serves as a time here, until an update without a snap takes the period from
    // the running path.
    mTailPeriod = mDefaultDistance;
    mTailTimer = mTimeForTakingPos + 1.0f;
}

void FinalBossPaths::Update()
{
    if (mPathIndex == NoPath)
        return;
    TransformData& head = mTransform->mLocalTransform;
    mPathTime += DeltaTime;
    if (mPathTime >= TotalTime(mCurrentPath))
    {
        // The finishing frame still turns the head and moves the tail. From the next one, head and
        // body stand still until another path starts.
        mPathFinished = true;
        mPathIndex = NoPath;
    }
    else
    {
        float bossTime = -1.0f;
        head.mPosition = mCurrentPath.GetPositionAtTime(mPathTime, &bossTime);
        // The -1 set above survives when the path gives no tail time of its own, and then the
        // component's general time applies. The period is refreshed before the step test below, so
        // a change of pace takes effect within the same frame.
        if (!mSnap)
            mTailPeriod = bossTime < -0.5f ? mTimeForTakingPos : bossTime;
    }

    const glm::vec3 ahead = mCurrentPath.GetPositionAtTime(mPathTime + DeltaTime) - head.mPosition;
    const float length = std::sqrt(ahead.x * ahead.x + ahead.y * ahead.y + ahead.z * ahead.z);
    if (length >= HeadingThreshold)
    {
        glm::vec3 direction = ahead / length;
        // The unflipped head faces left, so its angle is measured from the opposite direction:
        // moving along (-1, 0) becomes (1, 0) and gives 0, not pi. A flipped head moving right
        // gets 0 too.
        if (!mSpine->mFlip)
            direction = -direction;
        head.mOrientation = std::atan2(direction.y, direction.x);
    }

    // The step comes before the interpolation and the timer advances after both, so a new step is
    // first drawn at its very start and the fraction stays below 1 for a positive period.
    if (mTailTimer >= mTailPeriod || mSnap)
        TailStep();
    Interpolate();
    mTailTimer += DeltaTime;
    mSnap = false;
}

TailLink FinalBossPaths::LinkTo(const Transform2D* piece, const Transform2D* leader) const
{
    const TransformData& own = piece->mLocalTransform;
    const TransformData& lead = leader->mLocalTransform;
    TailLink link;
    link.from = {own.mPosition.x, own.mPosition.y};
    link.to = {lead.mPosition.x, lead.mPosition.y};
    link.fromAngle = own.mOrientation;
    link.toAngle = lead.mOrientation;
    // Turn the short way round: through pi rather than through 0.
    if (std::fabs(link.toAngle - link.fromAngle) >= Pi)
    {
        // From 2.97 to -2.97 the plain difference is 5.94, almost a full circle. Adding 2 pi to
        // the smaller angle makes the target about 3.31, a turn of only 0.34. The stored angles
        // may therefore lie beyond pi, which is harmless to the interpolation.
        if (link.toAngle > link.fromAngle)
            link.fromAngle += 2.0f * Pi;
        else
            link.toAngle += 2.0f * Pi;
    }
    return link;
}

void FinalBossPaths::TailStep()
{
    // Lands each piece exactly on the end of its old link, since the last frame usually stopped
    // short of it. After a snap the old links are stale and would pull the pieces back, so this is
    // skipped.
    for (size_t i = 0; i < mBodyTransforms.size() && !mSnap; ++i)
    {
        TransformData& piece = mBodyTransforms[i]->mLocalTransform;
        piece.mPosition = glm::vec3(mTailLinks[i].to, 0.0f);
        piece.mOrientation = mTailLinks[i].toAngle;
        TurnTest(i);
    }
    // With the head at x 10 and pieces at 8 and 6, the new links run from 8 to 10 and from 6 to 8.
    // The targets stay fixed for the whole step, even though the head moves on.
    for (size_t i = 0; i < mBodyTransforms.size(); ++i)
        mTailLinks[i] = LinkTo(mBodyTransforms[i], i == 0 ? mTransform : mBodyTransforms[i - 1]);
    mTailTimer = 0.0f;
}

void FinalBossPaths::Interpolate()
{
    // A step without duration is over at once.
    const float k = mTailPeriod > 0.0f ? mTailTimer / mTailPeriod : 1.0f;
    for (size_t i = 0; i < mBodyTransforms.size(); ++i)
    {
        const TailLink& link = mTailLinks[i];
        TransformData& piece = mBodyTransforms[i]->mLocalTransform;
        // A period of 0.2 with the timer at 0.05 gives k = 0.25, a quarter of the way. The body is
        // kept at z 0.
        piece.mPosition = glm::vec3(link.from + (link.to - link.from) * k, 0.0f);
        piece.mOrientation = link.fromAngle + (link.toAngle - link.fromAngle) * k;
        TurnTest(i);
    }
}

void FinalBossPaths::TurnTest(size_t piece)
{
    if (piece >= MaxBodyPieces || !mFlipPending[piece])
        return;
    const float y = mBodyTransforms[piece]->mLocalTransform.mPosition.y;
    // The test is strict on both sides, so a piece exactly at the flip height waits until it has
    // passed it.
    if ((y > mFlipHeight && mFlipFromBelow) || (y < mFlipHeight && !mFlipFromBelow))
    {
        mBodyColliders[piece]->mOffset.x = -mBodyColliders[piece]->mOffset.x;
        mBodyColliders[piece]->ShapeChanged();
        mBodySpines[piece]->mFlip = mFlipValue;
        // Clearing the flag makes the mirroring happen once; otherwise the offset would change
        // sign again on each later call.
        mFlipPending[piece] = false;
    }
}

void FinalBossPaths::SetFlip(bool flip)
{
    // Asking for the present side must do nothing, because the lines below negate the collider
    // values and would mirror the box the wrong way.
    if (mSpine->mFlip == flip)
        return;
    mCollider->mOffset.x = -mCollider->mOffset.x;
    mCollider->mOrientation = -mCollider->mOrientation;
    mCollider->ShapeChanged();
    mSpine->mFlip = flip;
    mFlipValue = flip;
    mFlipHeight = mTransform->mLocalTransform.mPosition.y;
    mFlipPending.fill(true);
    // The first body piece decides the crossing direction for the whole body. With the head at y 4
    // and that piece at y 1, each piece turns once its own y exceeds 4.
    mFlipFromBelow = !mBodyTransforms.empty() && mBodyTransforms.front()->mLocalTransform.mPosition.y <= mFlipHeight;
}

bool FinalBossPaths::PathIsEmpty(int index) const
{
    // Also rejects indices out of range, NoPath among them, before mPaths is read.
    return index < 0 || index >= PathCount || mPaths[index].RealCount() == 0;
}

void FinalBossPaths::StartPath(int index)
{
    if (PathIsEmpty(index))
    {
        Log::Error("FinalBossPaths", "StartPath",
                   std::string("the path \"") + PathKey(index) + "\" is empty: the boss stays where it is");
        // The path is reported as finished at once, so a script waiting for its end is not held
        // up. The cleared copy also gives the adapting methods nothing to shift.
        mPathIndex = NoPath;
        mCurrentPath = Path();
        mPathTime = 0.0f;
        mPathFinished = true;
        return;
    }
    mPathIndex = index;
    mCurrentPath = mPaths[index];
    mPathTime = 0.0f;
    mPathFinished = false;
}

void FinalBossPaths::StartPathRelative(int index)
{
    StartPath(index);
    for (PathSegment& segment : mCurrentPath.mSegments)
        MoveSegment(segment, mTransform->mLocalTransform.mPosition);
}

void FinalBossPaths::SnapBodyTo(const glm::vec3& p)
{
    for (Transform2D* piece : mBodyTransforms)
        piece->mLocalTransform.mPosition = p;
    mTransform->mLocalTransform.mPosition = p;
    // Without this the next tail step would land the pieces on their old link ends and undo the
    // move.
    mSnap = true;
}

void FinalBossPaths::PlayAnimation(const std::string& name)
{
    for (SpineAnimation* spine : mBodySpines)
        spine->SetAnimation(name, true);
    mSpine->SetAnimation(name, true);
}

void FinalBossPaths::SetVisible(bool visible)
{
    for (SpineAnimation* spine : mBodySpines)
        spine->mVisible = visible;
    mSpine->mVisible = visible;
}

bool FinalBossPaths::ShipY(float& y)
{
    GameObject* ship = Manager::FindObject("Ship");
    Transform2D* transform = ship ? ship->GetComponent<Transform2D>() : nullptr;
    if (!transform)
    {
        // Logged once per component, however often paths are started. On failure y is left
        // untouched.
        if (!mShipMissingLogged)
            Log::Error("FinalBossPaths", "ShipY", "no object \"Ship\": the boss's paths keep their edited heights");
        mShipMissingLogged = true;
        return false;
    }
    y = transform->mWorldTransform.mPosition.y;
    return true;
}

void FinalBossPaths::StartRushAnticipPath()
{
    StartPathRelative(RushShipAnticip);
    float shipY = 0.0f;
    if (mPathIndex == NoPath || !ShipY(shipY))
        return;
    // With the ship at y 12 and the head at 2, dy is 12 - 2 - 5 = 5. At a velocity of 2.5 the
    // first segment then takes 5 / 2.5 = 2. A head above the goal gives a negative dy, which is
    // why the time uses absolute values.
    const float dy = shipY - mTransform->mWorldTransform.mPosition.y - RushBelowShip;
    std::vector<PathSegment>& segments = mCurrentPath.mSegments;
    segments[0].pos[1].y += dy;
    // A speed of 0 would never arrive: the edited time stands then.
    if (mVelocityRushAnticip != 0.0f)
        segments[0].SegmentTime = std::fabs(dy) / std::fabs(mVelocityRushAnticip);
    mCurrentPath.RecomputeStarts();
    // The later segments move by the same dy, so they still join the stretched first one.
    for (size_t i = 1; i < segments.size(); ++i)
        MoveSegment(segments[i], glm::vec3(0.0f, dy, 0.0f));
}

void FinalBossPaths::StartGoBackPath()
{
    const glm::vec3 p = mTransform->mLocalTransform.mPosition;
    StartPath(GoBack);
    std::vector<PathSegment>& segments = mCurrentPath.mSegments;
    if (mPathIndex == NoPath)
        return;
    if (mCurrentPath.RealCount() < 4)
        Log::Error("FinalBossPaths", "StartGoBackPath", "the path \"pGoBack\" has fewer than four segments: only those present are placed");
    const size_t real = mCurrentPath.RealCount();
    if (real > 0)
        MoveSegment(segments[0], p);
    if (real > 1)
    {
        // The start is relative to the head, but the end takes only its x from there and keeps its
        // edited height. With the head at (3, 5), a segment from (0, 2) to (0, 42) becomes (3, 7)
        // to (3, 42) and takes 35 / 20 = 1.75.
        segments[1].pos[0] += p;
        segments[1].pos[1].x += p.x;
        segments[1].SegmentTime = std::fabs(segments[1].pos[1].y - segments[1].pos[0].y) / GoBackSpeed;
    }
    if (real > 2)
        for (glm::vec3& point : segments[2].pos)
            point.x += p.x;
    if (real > 3)
    {
        // Here the end keeps its edited x, so the path returns to a fixed place from wherever the
        // head began. The time must be computed after the start has moved, as it depends on the
        // new distance.
        segments[3].pos[0].x += p.x;
        segments[3].SegmentTime = std::fabs(segments[3].pos[1].x - segments[3].pos[0].x) / GoBackSpeed;
    }
    // Segment times changed above, so the start times that TotalTime and the playback rely on have
    // to be rebuilt.
    mCurrentPath.RecomputeStarts();
}

void FinalBossPaths::StartBackToFightStartPath()
{
    StartPath(BackToFightStart);
    float shipY = 0.0f;
    Transform2D* root = mOwnerObj->mParent ? mOwnerObj->mParent->GetComponent<Transform2D>() : nullptr;
    // Moves the boss root rather than the path, so the head and body under it shift together and
    // the edited points are read from the ship's height.
    if (root && ShipY(shipY))
        root->mLocalTransform.mPosition.y = shipY;
}

void FinalBossPaths::StartBackBossPath()
{
    StartPath(BackBossPath);
    if (mPathIndex == NoPath)
        return;
    SnapBodyTo(mCurrentPath.GetPositionAtTime(0.0f));
    float shipY = 0.0f;
    if (ShipY(shipY))
        for (PathSegment& segment : mCurrentPath.mSegments)
            MoveSegment(segment, glm::vec3(0.0f, shipY, 0.0f));
}

void FinalBossPaths::StartFrontBossPath()
{
    // The path gets the ship's height as in StartBackBossPath, but the body is not gathered first
    // and goes on trailing from where it is.
    StartPath(FrontBossPath);
    float shipY = 0.0f;
    if (mPathIndex != NoPath && ShipY(shipY))
        for (PathSegment& segment : mCurrentPath.mSegments)
            MoveSegment(segment, glm::vec3(0.0f, shipY, 0.0f));
}

void FinalBossPaths::StartDeathPath()
{
    const TransformData& head = mTransform->mLocalTransform;
    // Undoes the sign used for the heading in Update: an unflipped head at angle 0 faces left, so
    // its end point lies 100 to the left.
    const float side = mSpine->mFlip ? 1.0f : -1.0f;
    const glm::vec3 start(head.mPosition.x, head.mPosition.y, 0.0f);
    const glm::vec3 end = start + DeathLength * glm::vec3(side * std::cos(head.mOrientation), side * std::sin(head.mOrientation), 0.0f);
    Path death;
    death.AddLinearSegment(DeathTime, start, end);
    death.mSegments.front().mUpdateTimeBOSS = mTailInDeathUpdate;
    mCurrentPath = death;
    // The path is built here and not read from mPaths, but the index must still be a valid one,
    // because Update ignores the boss on NoPath. Covering 100 in 20 makes the speed 5.
    mPathIndex = DeathPath;
    mPathTime = 0.0f;
    mPathFinished = false;
}

GameObject* FinalBossPaths::BodyObject(size_t piece) const
{
    // An index past the last body piece stands for the head.
    return piece < mBodyTransforms.size() ? mBodyTransforms[piece]->mOwnerObj : mOwnerObj;
}

void FinalBossPaths::UpdateDeathExplosions()
{
    // Keeps its own clock, so it has to be called on every frame of the death.
    mExplosionTimer += DeltaTime;
    if (mExplosionTimer < mExplosionInterval)
        return;
    Archetype* explosion = FindArchetype("Explosion");
    if (!explosion && !mExplosionMissingLogged)
        Log::Error("FinalBossPaths", "UpdateDeathExplosions", "no archetype \"Explosion\": the boss dies without explosions");
    mExplosionMissingLogged = mExplosionMissingLogged || !explosion;
    for (uint16_t i = 0; explosion && i < mExplosionCount; ++i)
    {
        GameObject* blast = explosion->Instantiate(0.0f, 0.0f);
        // The extra place in the draw is the head: with 11 body pieces the result runs from 0 to
        // 11, and 11 selects it.
        const size_t piece = static_cast<size_t>(Random::Next()) % (mBodyTransforms.size() + 1);
        const float ox = Random::Unit() * ExplosionSpread - ExplosionSpread * 0.5f;
        const float oy = Random::Unit() * ExplosionSpread - ExplosionSpread * 0.5f;
        if (!blast)
            continue;
        // As a child of the piece, the explosion travels with it, and the offset set below is
        // local to that piece.
        BodyObject(piece)->AttachChild(blast);
        if (Transform2D* transform = blast->GetOrAddComponent<Transform2D>())
            transform->mLocalTransform.mPosition = glm::vec3(ox, oy, ExplosionHeight);
    }
    mExplosionTimer = 0.0f;
    // The wait shrinks from 0.6 to 0.4 and then to 0.2. As 0.2 is below FastestInterval it stays
    // there, so the limit guards the subtraction and is not itself the shortest wait.
    if (mExplosionInterval >= FastestInterval)
        mExplosionInterval -= IntervalStep;
}

void FinalBossPaths::OnEditor()
{
    GamePanel::Float(*this, "Default Pos", mTimeForTakingPos, 0.1f);
    GamePanel::Float(*this, "Velocity Rush Anticip", mVelocityRushAnticip, 0.1f);
    GamePanel::Float(*this, "Velocity Dash Reaction", mVelocityDashReaction, 0.1f);
    for (size_t group = 0; group < PanelGroups.size(); ++group)
    {
        if (group > 0)
            ImGui::Separator();
        for (const PanelEntry& entry : PanelGroups[group])
        {
            // ImGui expects a TreePop only for a node that is open, so a closed one skips the
            // rest.
            if (!ImGui::TreeNode(entry.label))
                continue;
            // The path panel edits a copy, so the component is recorded before it changes.
            Path edited = mPaths[entry.index];
            edited.OnEditor(mTransform ? mTransform->mLocalTransform.mPosition : glm::vec3(0.0f), true);
            // The panel is drawn again and again, so the comparison keeps unchanged frames from
            // being recorded as edits.
            if (!SamePath(edited, mPaths[entry.index]))
                EditorHooks::RecordComponentEdit(*this);
            mPaths[entry.index] = edited;
            ImGui::TreePop();
        }
    }
    GamePanel::Float(*this, "Tail In Death", mTailInDeathUpdate);
}

void FinalBossPaths::ToJson(Json::Value& componentMap) const
{
    Json::Value& object = componentMap["FinalBossPaths"];
    JsonWrite(mDefaultDistance, object["mDefaultDistance"]);
    JsonWrite(mVelocityRushAnticip, object["mVelocityRushAnticip"]);
    JsonWrite(mVelocityDashReaction, object["mVelocityDashReaction"]);
    JsonWrite(mTailInDeathUpdate, object["mTailInDeathUpdate"]);
    JsonWrite(mTimeForTakingPos, object["mTimeForTakingPos"]);
    for (int i = 0; i < PathCount; ++i)
        mPaths[i].ToJson(object[Keys[i]]);
}

void FinalBossPaths::FromJson(const Json::Value& value)
{
    JsonRead(mDefaultDistance, JsonMember(value, "mDefaultDistance"));
    JsonRead(mVelocityRushAnticip, JsonMember(value, "mVelocityRushAnticip"));
    JsonRead(mVelocityDashReaction, JsonMember(value, "mVelocityDashReaction"));
    JsonRead(mTailInDeathUpdate, JsonMember(value, "mTailInDeathUpdate"));
    JsonRead(mTimeForTakingPos, JsonMember(value, "mTimeForTakingPos"));
    // Uses the same key table as ToJson, so what was saved under an index is read back into that
    // index.
    for (int i = 0; i < PathCount; ++i)
        mPaths[i].FromJson(JsonMember(value, Keys[i]));
}
