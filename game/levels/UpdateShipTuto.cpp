/*
 * Runs the sailing tutorial as a chain of steps, where an Enter method sets the scene and an
 * Update method polls the world until it can put the following step into mMachine.mNext. Object
 * names looked up in the level tie the steps to their props, while the global ShipLife and the ids
 * of the spawned stone and course carry state from frame to frame. Collisions arrive outside this
 * chain and can break the engine or restart the dash course. Finishing the course sets
 * GameHooks::TutorialCheckpoint, which sends a later OnAwake straight to the hand-over.
 */
#include "game/levels/UpdateShipTuto.h"

#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "game/GameEvents.h"
#include "game/levels/CinematicHold.h"
#include "game/levels/LevelLinks.h"
#include "game/levels/WorldMovement.h"
#include "game/presentation/Dialogue.h"
#include "game/presentation/ShipLifeHUD.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/ShipDeath.h"
#include "game/ship/Station.h"
#include "game/ship/StationInterface.h"
#include "graphics/SpriteComponent.h"
#include "physics/ColliderComponent.h"

#include <vector>

DORVEL_REGISTER_COMPONENT(UpdateShipTuto, Script)

namespace
{
    const char* const Source = "UpdateShipTuto";
    constexpr float FullLife = 12.0f;
    constexpr float StoneSpawnAhead = 200.0f;
    constexpr float StoneScale = 0.8f;
    constexpr float StonePassedX = -14.0f;
    constexpr float LastRockHudX = 95.0f;
    constexpr float CourseAheadDashing = 280.0f;
    constexpr float CourseAhead = 250.0f;
    constexpr float CoursePassedX = -10.0f;

    void SetColliderOn(const char* name, bool on)
    {
        GameObject* object = LevelLinks::Find(name, Source);
        // The lookup goes through the derived type, since ColliderComponent serves here as the
        // base of whichever collider the object carries.
        if (ColliderComponent* collider = object ? object->GetDerivedComponent<ColliderComponent>() : nullptr)
            collider->mActive = on;
    }

    void ShowSprite(const char* name, bool visible)
    {
        if (SpriteComponent* sprite = LevelLinks::Get<SpriteComponent>(name, Source))
            sprite->mVisible = visible;
    }

    std::vector<WorldMovement*> MovementsBelow(GameObject* root)
    {
        // A null root gives an empty list, so a caller's loop does nothing when its object is
        // missing.
        std::vector<WorldMovement*> movements;
        if (root)
            Manager::CollectComponents(movements, root);
        return movements;
    }

    // The real level beyond the tutorial scrolls (true) or stands still (false).
    void ScrollActualLevel(bool on)
    {
        // The flag is switched instead of mSpeed, so the objects keep their own rates for when
        // scrolling resumes.
        GameObject* level = Manager::FindObject("ActualLvl1");
        for (WorldMovement* movement : MovementsBelow(level))
            movement->mScrolling = on;
    }

    // Sets the children of the named group going at the ship's pace.
    void StartGroup(const char* name)
    {
        GameObject* group = LevelLinks::Find(name, Source);
        if (!group)
            return;
        // Only direct children are started; anything nested deeper keeps the mSpeed it has.
        for (GameObject* child : group->mChildList)
            if (WorldMovement* movement = child->GetComponent<WorldMovement>())
                movement->mSpeed = 1.0f;
    }

    // The life bar rides with the camera: on "Camera" itself or on one of its parts.
    ShipLifeHUD* LifeBar()
    {
        GameObject* camera = LevelLinks::Find("Camera", Source);
        if (!camera)
            return nullptr;
        if (ShipLifeHUD* own = camera->GetComponent<ShipLifeHUD>())
            return own;
        std::vector<ShipLifeHUD*> bars;
        Manager::CollectComponents(bars, camera);
        if (bars.empty())
            LevelLinks::ReportMissing("no ShipLifeHUD on or below \"Camera\"", Source);
        return bars.empty() ? nullptr : bars.front();
    }

    // Returns null, after reporting it, when the archetype is unknown or makes nothing, so callers
    // must check. The "DontSerialize" tag also makes StoreObject pass the object over, which keeps
    // tutorial props out of the spawn records.
    GameObject* Spawn(const char* archetype, float x, float y)
    {
        Archetype* source = FindArchetype(archetype);
        GameObject* object = source ? source->Instantiate(x, y) : nullptr;
        if (!object)
            LevelLinks::ReportMissing(std::string("no archetype \"") + archetype + "\" to make", Source);
        else
            object->mTag.AddTag("DontSerialize");
        return object;
    }
}

// The entries must stand in the order of enum Step, because they are picked by index, as in
// mSteps[HandOver]. The lambdas capture this, so the states are tied to this very object and would
// call into the wrong one if copied to another.
UpdateShipTuto::UpdateShipTuto()
    : mSteps{State([this] { WaitAtWheelEnter(); }, [this] { WaitAtWheelUpdate(); }, nullptr),
             State([this] { RockAndEngineEnter(); }, [this] { RockAndEngineUpdate(); }, nullptr),
             State([this] { DashLessonEnter(); }, [this] { DashLessonUpdate(); }, nullptr),
             State([this] { FreeDashRunEnter(); }, [this] { FreeDashRunUpdate(); }, nullptr),
             State([this] { HandOverEnter(); }, nullptr, nullptr)}
{
    mMachine.mNext = &mSteps[WaitAtWheel];
}

void UpdateShipTuto::Initialize() { mTransform = mOwnerObj->GetComponent<Transform2D>(); }

void UpdateShipTuto::OnAwake()
{
    // Replaces the first step chosen by the constructor, so this has to happen before the
    // machine's first update. The early return also leaves "secondMoving" where the level put it,
    // as no lesson will start that group.
    if (GameHooks::TutorialCheckpoint)
    {
        mMachine.mNext = &mSteps[HandOver];
        return;
    }
    if (Transform2D* second = LevelLinks::Get<Transform2D>("secondMoving", Source))
        second->mLocalTransform.mPosition = glm::vec3(SecondGroupX, SecondGroupY, 0.0f);
}

UpdateShipTuto::Step UpdateShipTuto::CurrentStep() const
{
    // A step is recognised by the address of its State, so NoStep serves both as the array size
    // and as the answer when the machine is in none of them.
    for (int step = 0; step < NoStep; ++step)
        if (mMachine.mCurrent == &mSteps[step])
            return static_cast<Step>(step);
    return NoStep;
}

StationInterface* UpdateShipTuto::Ship() const { return LevelLinks::Get<StationInterface>("Player", Source); }

bool UpdateShipTuto::ShipDashing() const
{
    const StationInterface* ship = Ship();
    return ship && ship->mDashing;
}

void UpdateShipTuto::WaitAtWheelEnter()
{
    // The dash station stays out of reach until DashLessonUpdate switches this collider on again.
    SetColliderOn("SDash", false);
    LevelLinks::Open("Beginning", Source);
    ScrollActualLevel(false);
}

void UpdateShipTuto::WaitAtWheelUpdate()
{
    CinematicHold::SendHUD(false);
    const PlayerMovement* player = LevelLinks::Get<PlayerMovement>("Player", Source);
    if (!player || player->CurrentState() != PlayerMovement::Manning)
        return;
    // Without its dialogue the lesson starts as soon as Dezira takes the wheel.
    Dialogue* entering = LevelLinks::DialogueOf("Entering", Source);
    // When the dialogue exists it must be open before the lesson moves on, so manning the wheel
    // alone is not enough.
    if (entering && !LevelLinks::IsOpen("Entering", Source))
        return;
    mMachine.mNext = &mSteps[RockAndEngine];
    LevelLinks::Close("Entering", true, Source);
}

void UpdateShipTuto::RockAndEngineEnter()
{
    const glm::vec3 at = mTransform ? mTransform->mLocalTransform.mPosition : glm::vec3(0.0f);
    // The stone starts 200 units ahead at the ship's own height: a ship at x = 10 gets it at x =
    // 210, straight in its path.
    if (GameObject* stone = Spawn("Stone2", at.x + StoneSpawnAhead, at.y))
    {
        stone->mName = "firstStone";
        if (Transform2D* transform = stone->GetComponent<Transform2D>())
            transform->mLocalTransform.mScale *= StoneScale;
        mFirstStone = stone->mId;
    }
    // Stays set through the following lessons until FreeDashRunUpdate clears it at the end of the
    // course.
    if (StationInterface* ship = Ship())
        ship->mNoBreak = true;
    // No rock to wait for: the lesson goes on as if it had passed.
    if (!mFirstStone)
        StonePassed();
}

void UpdateShipTuto::StonePassed()
{
    // Zeroing the id is what moves RockAndEngineUpdate on to its second half, the engine watch,
    // and keeps this method from running again for the same stone.
    mFirstStone = 0;
    LevelLinks::Close("Moving", false, Source);
    LevelLinks::Close("RecoveringLife", true, Source);
    LevelLinks::Open("ExitingWheel", Source);
    StartGroup("secondMoving");
}

void UpdateShipTuto::RockAndEngineUpdate()
{
    if (mFirstStone)
    {
        // The dialogue must be decided before the refill below wipes out the evidence of a hit.
        // With life knocked from 12 to 9, "RecoveringLife" opens and life is back at 12 in the
        // same frame.
        if (ShipLife < FullLife)
        {
            LevelLinks::Close("Moving", false, Source);
            LevelLinks::Open("RecoveringLife", Source);
        }
        ShipLife = FullLife;
        GameObject* stone = Manager::FindObjectById(mFirstStone);
        // A stone that was removed, is no longer alive or has no transform counts as passed, so
        // the lesson can't wait on something that will never reach x = -14.
        const Transform2D* transform = stone && stone->mAlive ? stone->GetComponent<Transform2D>() : nullptr;
        if (!transform || transform->mLocalTransform.mPosition.x < StonePassedX)
            StonePassed();
    }
    else
        WatchEngineRepair();
    // Can only be true in the second half of the step, since the first half has just set life to
    // 12. No next step is chosen here, so a sunk ship gets another try at the same lesson.
    if (ShipLife < 0.0f)
    {
        if (ShipDeath* death = LevelLinks::Get<ShipDeath>("Ship", Source))
            death->Reset();
        LevelLinks::Close("Engining", true, Source);
        LevelLinks::Open("AnotherChancing", Source);
    }
}

void UpdateShipTuto::WatchEngineRepair()
{
    GameObject* lastRock = Manager::FindObject("lastRock");
    // While the last rock is at x = 95 or beyond, life is refilled each frame; once nearer, the
    // HUD is shown and damage counts. A rock at 120 still protects the ship, one at 90 does not.
    // With no such rock, neither happens.
    if (const Transform2D* rock = lastRock ? lastRock->GetComponent<Transform2D>() : nullptr)
    {
        if (rock->mWorldTransform.mPosition.x < LastRockHudX)
            CinematicHold::SendHUD(true);
        else
            ShipLife = FullLife;
    }
    GameObject* engineObject = LevelLinks::Find("SEngine", Source);
    const Station* engine = engineObject ? engineObject->GetDerivedComponent<Station>() : nullptr;
    // The repair counts only while "Engining" is open; otherwise an engine that has not been hit
    // yet would pass as repaired. A missing engine counts as whole.
    if (!LevelLinks::IsOpen("Engining", Source) || (engine && engine->IsBroken()))
        return;
    LevelLinks::Close("Engining", true, Source);
    mMachine.mNext = &mSteps[DashLesson];
}

void UpdateShipTuto::DashLessonEnter() { StartGroup("thirdMoving"); }

void UpdateShipTuto::DashLessonUpdate()
{
    // The timer is advanced only in this step, so it measures time since the lesson began. With
    // the default values, nothing is checked for the first 3 seconds.
    mStepTimer += DeltaTime;
    if (mStepTimer < mDashPromptStart)
        return;
    const bool dashing = ShipDashing();
    // Between 3.0 and 3.5 seconds the prompts are opened on each frame without a dash; later the
    // step only waits. mDashPromptStart must stay below mDashPromptEnd, because the "SDash"
    // collider is switched on nowhere else.
    if (mStepTimer < mDashPromptEnd && !dashing)
    {
        LevelLinks::Open("DashEntering", Source);
        LevelLinks::Open("DashEntering2", Source);
        ShowSprite("ArrowDash", true);
        SetColliderOn("SDash", true);
    }
    if (!dashing)
        return;
    LevelLinks::Close("DashEntering2", true, Source);
    LevelLinks::Close("DashEntering", true, Source);
    ShowSprite("ArrowDash", false);
    mMachine.mNext = &mSteps[FreeDashRun];
}

void UpdateShipTuto::FreeDashRunEnter()
{
    ShowSprite("DialogueBox", true);
    // A retry replaces the course that was failed rather than leaving it to scroll on.
    if (GameObject* previous = mFreeDashCourse ? Manager::FindObjectById(mFreeDashCourse) : nullptr)
        previous->mAlive = false;
    // A dashing ship gets the course at 280 instead of 250, as it closes the distance sooner. A
    // retry comes from OnCollisionStarted with the ship out of its dash, so it uses 250.
    GameObject* course = Spawn("freeDashing", ShipDashing() ? CourseAheadDashing : CourseAhead, 0.0f);
    mFreeDashCourse = course ? course->mId : 0;
}

void UpdateShipTuto::FreeDashRunUpdate()
{
    // A course whose rocks have all gone (broken by the dash, or passed and removed) is over.
    GameObject* course = mFreeDashCourse ? Manager::FindObjectById(mFreeDashCourse) : nullptr;
    if (course && course->mAlive && !course->mChildList.empty())
    {
        // Only the child at the front of the list is measured: at x = 30 the run goes on, at x =
        // -12 it is over. A front child without a transform ends the run as well.
        const Transform2D* first = course->mChildList.front()->GetComponent<Transform2D>();
        if (first && first->mWorldTransform.mPosition.x >= CoursePassedX)
            return;
    }
    LevelLinks::Close("FreeDashing", true, Source);
    // Undoes the mNoBreak set by RockAndEngineEnter, so the ship enters the real level under
    // normal rules.
    if (StationInterface* ship = Ship())
        ship->mNoBreak = false;
    if (ShipLifeHUD* hud = LifeBar())
        hud->ResetLife();
    mMachine.mNext = &mSteps[HandOver];
    // Set only once the whole course is done, so leaving the tutorial earlier starts it again from
    // the wheel.
    GameHooks::TutorialCheckpoint = 1;
}

void UpdateShipTuto::HandOverEnter()
{
    CinematicHold::SendHUD(true);
    // Checked first because the pieces below are lined up only for a level that has the real
    // stretch in it.
    if (!Manager::FindObject("ActualLvl1"))
        return;
    ScrollActualLevel(true);
    const float y = mTransform ? mTransform->mWorldTransform.mPosition.y : 0.0f;
    for (const char* name : {"RockArch", "BombaPresentation"})
        if (Transform2D* transform = LevelLinks::Get<Transform2D>(name, Source))
            transform->SetWorldPos(glm::vec3(transform->mWorldTransform.mPosition.x, y, 0.0f));
}

void UpdateShipTuto::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    GameObject* other = CollisionPartner::Other(event);
    if (!other)
        return;
    // The last rock breaks the engine once, however often it touches.
    if (other->mName == "lastRock" && !mEngineBrokenByRock)
    {
        // Set before the engine is looked up, so a missing "SEngine" still uses up the single
        // break and the dialogues open once.
        mEngineBrokenByRock = true;
        GameObject* engineObject = LevelLinks::Find("SEngine", Source);
        if (Station* engine = engineObject ? engineObject->GetDerivedComponent<Station>() : nullptr)
            engine->Break();
        LevelLinks::Open("Failing", Source);
        LevelLinks::Open("Failing2", Source);
    }
    // The tag may sit on a parent, so touching one rock of a tagged course is enough. Hitting it
    // while dashing is the goal of the lesson and changes nothing here.
    if (other->mTag.HasTagInHierarchy("ForDashing") && !ShipDashing())
    {
        LevelLinks::Close("FreeDashing", true, Source);
        // Called directly instead of through mNext: the machine stays in its step while the course
        // is replaced.
        FreeDashRunEnter();
        LevelLinks::Open("TryAgain", Source);
    }
}

// Writes the name with no values, so the prompt times are not saved with the level.
void UpdateShipTuto::ToJson(Json::Value& componentMap) const { componentMap["UpdateShipTuto"] = Json::Value(); }
