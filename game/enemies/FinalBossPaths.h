#pragma once
// Moves the final boss: plays one of its named, hand-edited paths on the head and drags
// the body behind it. The body pieces ("Segment1".."Segment10", then "SegmentEnd", all
// under the boss root) advance in tail steps: over one step each piece moves from where it
// was to where its predecessor was when the step began, so the body follows the head's
// track one step late per piece. The boss's other scripts pick the paths, some of which
// are adapted here to where the head and the ship are when they start.
#include "core/Script.h"
#include "game/ship/Path.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <vector>

class GameObject;
class OBBCollider;
class SegmentsPaths;
class SpineAnimation;
class Transform2D;

// One body piece's move over the current tail step.
struct TailLink
{
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    float fromAngle = 0.0f;
    float toAngle = 0.0f;
};

class FinalBossPaths : public Script
{
    DORVEL_COMPONENT(FinalBossPaths)

public:
    // The paths by the index the boss scripts select them with.
    enum PathId : int
    {
        FightStart = 0,
        BeforeFireAttack,
        ChargingFireAttack,
        AfterFireAttack,
        BeforeEnemyCalling,
        EnemyCalling,
        AfterEnemyCalling,
        RushHull,
        DeathPath,
        FireAttack,
        GoBack,
        Idle1,
        Idle2,
        Idle3,
        BeforeRushShip,
        RushShipAnticip,
        RushShip,
        BackToFightStart,
        BackBossPath,
        FrontBossPath,
        DashReactionL,
        DashReactionR,
        DashDestruction,
        PathCount,
    };
    static constexpr int NoPath = PathCount;
    static constexpr size_t MaxBodyPieces = 11;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Runs a copy of the path; an empty path is reported and leaves the boss where it is.
    void StartPath(int index);
    // As StartPath, with the path moved by the head's local position.
    void StartPathRelative(int index);
    // Puts the head and every body piece at p; the next update unfolds the body from there.
    void SnapBodyTo(const glm::vec3& p);
    // Turns the head at once; each body piece turns when it crosses the head's height.
    void SetFlip(bool flip);
    void PlayAnimation(const std::string& name);
    void SetVisible(bool visible);
    Path GetCurrentPath() const { return mCurrentPath; }

    void StartRushAnticipPath();
    void StartGoBackPath();
    void StartBackToFightStartPath();
    void StartBackBossPath();
    void StartFrontBossPath();
    void StartDeathPath();
    // Bursts of explosions on random body pieces, quicker as the death goes on.
    void UpdateDeathExplosions();

    // The running path's length in time (0 for an empty path).
    static float TotalTime(const Path& path);
    // The JSON key of each path.
    static const char* PathKey(int index);

    float mDefaultDistance = 0.0f;
    float mVelocityRushAnticip = 0.0f;
    float mVelocityDashReaction = 0.0f;
    float mTailInDeathUpdate = 0.0f;
    float mTimeForTakingPos = 0.0f;
    std::array<Path, PathCount> mPaths;

    int mPathIndex = NoPath;
    Path mCurrentPath;
    float mPathTime = 0.0f;
    bool mPathFinished = false;
    bool mSnap = false;
    float mTailTimer = 0.0f;
    float mTailPeriod = 0.0f;

    std::vector<Transform2D*> mBodyTransforms;
    std::vector<SpineAnimation*> mBodySpines;
    std::vector<OBBCollider*> mBodyColliders;
    std::vector<SegmentsPaths*> mBodySegmentsPaths;
    std::vector<TailLink> mTailLinks;
    std::array<bool, MaxBodyPieces> mFlipPending{};
    bool mFlipValue = false;
    float mFlipHeight = 0.0f;
    bool mFlipFromBelow = false;

    float mExplosionInterval = 0.6f;
    uint16_t mExplosionCount = 3;
    float mExplosionTimer = 0.0f;

private:
    void TailStep();
    void Interpolate();
    void TurnTest(size_t piece);
    TailLink LinkTo(const Transform2D* piece, const Transform2D* leader) const;
    bool PathIsEmpty(int index) const;
    // The world y of the object "Ship", reported once when it is missing.
    bool ShipY(float& y);
    GameObject* BodyObject(size_t piece) const;

    Transform2D* mTransform = nullptr;
    SpineAnimation* mSpine = nullptr;
    OBBCollider* mCollider = nullptr;
    bool mShipMissingLogged = false;
    bool mExplosionMissingLogged = false;
};
