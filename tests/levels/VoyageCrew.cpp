/*
 * Plays the ship by key presses, choosing its job afresh on every call of Frame. Frame reads the
 * world, takes the first need that applies (a boarder close by, a climb, the engine, a flyer, a
 * boarder further off, another broken station, else cruising) and hands it to Steer, Shoot, Repair
 * or Strike. Getting to a post or a place takes many calls: Man and GoTo each do one step and
 * return false until she is there. Steady keys go through Hold, which keeps mHeld equal to what
 * the harness was told; Tap sends a single press and runs a frame of its own.
 */
#include "levels/VoyageCrew.h"

#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "game/enemies/Archer.h"
#include "game/enemies/Bomber.h"
#include "game/enemies/EnemyPaths.h"
#include "game/enemies/Grunt.h"
#include "game/enemies/Kamikaze.h"
#include "game/enemies/Mine.h"
#include "game/ship/FixingLogic.h"
#include "game/ship/StationCannonUp.h"
#include "game/ship/StationInterface.h"
#include "game/ship/StationWheel.h"
#include "level/LevelHarness.h"
#include "levels/VoyageDriver.h"
#include "support/CannonAim.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <functional>

namespace voyage
{
    namespace
    {
        // The hull reaches this far either side of the ship's origin; the deck ends short of
        // the bow, where the way down into the hold is.
        constexpr float HullHalfLength = 13.0f;
        constexpr float HoldDropX = 11.2f;
        // How far ahead of the bow a rock or mine makes the crew climb: the climb from the
        // cruising height to the top takes about this much of the sea.
        constexpr float LookAhead = 22.0f;
        // Dezira's height over the ship's origin once she is above the deck; a jetpack's fuel.
        constexpr float DeckStand = 2.2f;
        constexpr float JetSeconds = 1.5f;

        glm::vec3 At(const GameObject* object)
        {
            return object->GetComponent<Transform2D>()->mWorldTransform.mPosition;
        }

        // Every living object under the root that the test picks.
        void Collect(GameObject* root, const std::function<bool(GameObject*)>& pick, std::vector<GameObject*>& found)
        {
            // A null root gives an empty list.
            if (!root)
                return;
            for (GameObject* child : root->mChildList)
            {
                // A dead object is passed over, but its children are still searched.
                if (child->mAlive && pick(child))
                    found.push_back(child);
                Collect(child, pick, found);
            }
        }

        std::vector<GameObject*> Living(const std::function<bool(GameObject*)>& pick)
        {
            std::vector<GameObject*> found;
            Collect(World, pick, found);
            return found;
        }

        // Takes an int because Crew::Post is private to Crew. 1 is Wheel; any other value, Deck
        // included, asks about the cannon.
        bool Manned(const StationInterface& ship, int post)
        {
            return post == 1 ? ship.mWheelManned : ship.mCannonManned;
        }
    }

    // The ship must already be in the level, since its height is read here. The harness is kept by
    // reference and must outlive the crew, whose destructor may still send key releases.
    Crew::Crew(LevelHarness& harness) : mHarness(harness), mCruise(WorldY("Ship")) {}

    void Crew::Hold(SDL_Keycode key, bool down)
    {
        // The set counts a key as 0 or 1, so asking for the state it already has sends nothing.
        // Callers can therefore repeat their wish every frame and the game sees one press.
        if (mHeld.count(key) == (down ? 1u : 0u))
            return;
        if (down)
        {
            mHeld.insert(key);
            mHarness.KeyDown(key);
        }
        else
        {
            mHeld.erase(key);
            mHarness.KeyUp(key);
        }
    }

    void Crew::ReleaseAll()
    {
        // Hold erases the key from mHeld, so the first element is fetched anew each time instead
        // of iterating over a changing set.
        while (!mHeld.empty())
            Hold(*mHeld.begin(), false);
        mFiring = false;
    }

    void Crew::Tap(SDL_Keycode key)
    {
        // Frees steering, running and firing keys so that the tapped key acts alone. That key
        // never enters mHeld, and the frame between down and up may change the ship's state, so
        // callers must read it again.
        ReleaseAll();
        mHarness.KeyDown(key);
        mHarness.RunFrames(1);
        mHarness.KeyUp(key);
    }

    float Crew::WantedHeight() const
    {
        const float ship = WorldX("Ship");
        const StationWheel* wheel = Find("SWheel")->GetComponent<StationWheel>();
        for (GameObject* hazard : Living([](GameObject* o) { return o->mTag.HasTag("Rock") || o->GetComponent<Mine>(); }))
        {
            const float x = At(hazard).x;
            // With the ship at x = 100 a hazard counts between 87 and 135: from well ahead until
            // it has passed the stern. Its height plays no part.
            if (x > ship - HullHalfLength && x < ship + HullHalfLength + LookAhead)
                return wheel->mUpperLimit;
        }
        return mCruise;
    }

    GameObject* Crew::Target() const
    {
        const StationCannonUp& cannon = *Find("SCannonUp")->GetComponent<StationCannonUp>();
        const glm::vec3 from = At(Find("SCannonUp"));
        const auto flying = [](GameObject* o) {
            const Archer* archer = o->GetComponent<Archer>();
            const Kamikaze* kamikaze = o->GetComponent<Kamikaze>();
            // Waiting flyers are left alone, and so are archers already dying.
            return (archer && archer->CurrentState() != Archer::Death && archer->CurrentState() != Archer::Wait) ||
                   (kamikaze && kamikaze->CurrentState() != Kamikaze::Wait);
        };
        GameObject* nearest = nullptr;
        float best = 0.0f;
        for (GameObject* flyer : Living(flying))
        {
            const float distance = glm::length(glm::vec2(At(flyer) - from));
            // best means nothing until a first flyer is found, hence the test of nearest before
            // the comparison.
            if (TestCrew::InReach(cannon, from, At(flyer)) && (!nearest || distance < best))
            {
                best = distance;
                nearest = flyer;
            }
        }
        return nearest;
    }

    GameObject* Crew::Boarder() const
    {
        const glm::vec3 ship = At(Find("Ship"));
        const auto standing = [](GameObject* o) {
            const EnemyPaths* paths = o->GetComponent<EnemyPaths>();
            return paths && paths->mMoveState != EnemyPaths::Dead;
        };
        for (GameObject* enemy : Living(standing))
        {
            const glm::vec3 at = At(enemy);
            // With the ship at (100, 10) this accepts x from 88 to 112 and y from 2 to 15. The
            // first match is returned, not the nearest.
            if (std::abs(at.x - ship.x) < HullHalfLength - 1.0f && at.y > ship.y - 8.0f && at.y < ship.y + 5.0f)
                return enemy;
        }
        return nullptr;
    }

    GameObject* Crew::BrokenStation() const
    {
        const StationInterface& ship = *Ship();
        for (int slot = 0; slot < Station::SlotCount; ++slot)
            if (ship.mStations[slot] && ship.mStations[slot]->IsBroken() && ship.mStationObjects[slot])
                return slot == Station::Rudder ? Find("SWheel") : ship.mStationObjects[slot];
        return nullptr;
    }

    bool Crew::RunTowards(float x, float reach)
    {
        const float player = WorldX("Player");
        // Within reach both keys are let go; otherwise only the one towards x stays down.
        const bool there = std::abs(player - x) < reach;
        Hold(SDLK_d, !there && player < x);
        Hold(SDLK_a, !there && player > x);
        return there;
    }

    // Down into the hold over the deck's end, up again with the jetpack through the deck.
    bool Crew::GoTo(float x, bool inHold)
    {
        const float ship = WorldY("Ship");
        const bool onDeck = WorldY("Player") > ship + DeckStand;
        if (inHold && onDeck)
        {
            RunTowards(WorldX("Ship") + HoldDropX, 0.3f);
            return false;
        }
        if (!inHold && !onDeck)
        {
            ClimbOut();
            return false;
        }
        // Lets go of the jetpack key that ClimbOut may have left down once she is on the right
        // level.
        Hold(SDLK_w, false);
        return RunTowards(x, 0.4f);
    }

    // The deck has no way through from below: Dezira flies up out of the hold by the gap at
    // the deck's fore end, on a whole jetpack's fuel, and steps back over the deck.
    void Crew::ClimbOut()
    {
        const float player = WorldY("Player");
        // Counts calls in a row with hardly any change of height; three are asked for before the
        // next thrust, so she does not start it while still falling.
        mSettled = std::abs(player - mLastY) < 0.01f ? mSettled + 1 : 0;
        mLastY = player;
        bool atGap = false;
        if (player > WorldY("Ship") + DeckStand)
        {
            Hold(SDLK_d, false);
            Hold(SDLK_a, true);
        }
        else
            atGap = RunTowards(WorldX("Ship") + HoldDropX, 0.3f);
        // Thrust time adds up only while the key is down, because the sum stands behind the first
        // test. At 60 frames a second the key is released after about 90 frames.
        if (mHeld.count(SDLK_w) && (mThrust += static_cast<float>(mHarness.mFrameSeconds)) > JetSeconds)
            Hold(SDLK_w, false);
        else if (!mHeld.count(SDLK_w) && mSettled >= 3 && atGap)
        {
            mThrust = 0.0f;
            Hold(SDLK_w, true);
        }
    }

    void Crew::LeavePost()
    {
        const StationInterface& ship = *Ship();
        // The same key mans and leaves a post, so it is tapped only when one is manned.
        if (ship.mWheelManned || ship.mCannonManned)
            Tap(SDLK_e);
    }

    bool Crew::Man(Post post)
    {
        const StationInterface& ship = *Ship();
        if (Manned(ship, post))
            return true;
        if (ship.mWheelManned || ship.mCannonManned)
        {
            LeavePost();
            return false;
        }
        if (GoTo(WorldX(post == Wheel ? "SWheel" : "SCannonUp"), false))
            Tap(SDLK_e);
        // Read again after the tap's frame, so a post just taken can be used in the same call.
        return Manned(*Ship(), post);
    }

    void Crew::Steer(float wanted)
    {
        const float y = WorldY("Ship");
        // For a wanted height of 10 the ship rises below 9.85, sinks above 10.15 and is left alone
        // between, which stops the keys from flickering.
        const bool up = y < wanted - 0.15f;
        // Must come before Hold, which records the key: a climb is counted at its press, not on
        // every frame.
        if (up && !mHeld.count(SDLK_w))
            ++mClimbs;
        Hold(SDLK_w, up);
        Hold(SDLK_s, y > wanted + 0.15f);
    }

    void Crew::Shoot(GameObject* target)
    {
        const TestCrew::CannonAim keys =
            TestCrew::AimCannon(*Find("SCannonUp")->GetComponent<StationCannonUp>(),
                                *Find("SCannonUp")->GetComponent<Transform2D>(), At(target), mHarness.mFrameSeconds);
        Hold(SDLK_w, keys.up);
        Hold(SDLK_s, keys.down);
        // Fire held over several frames counts as one shot; hits are not checked.
        if (keys.fire && !mFiring)
            ++mShots;
        mFiring = keys.fire;
        Hold(SDLK_SPACE, keys.fire);
    }

    void Crew::Repair(GameObject* station)
    {
        const bool inHold = At(station).y < WorldY("Ship") - 3.0f;
        // The key stays down over the following calls until Frame finds nothing broken or a Tap
        // releases it.
        if (GoTo(At(station).x, inHold))
            Hold(SDLK_e, true);
    }

    void Crew::Strike(GameObject* enemy)
    {
        const glm::vec3 at = At(enemy);
        const bool inHold = at.y < WorldY("Ship") - 3.0f;
        // GoTo comes first because it presses the running keys. Being within 1.5 sideways is
        // enough to strike even when GoTo has not arrived; Tap then stops her run.
        if (GoTo(at.x, inHold) || std::abs(at.x - WorldX("Player")) < 1.5f)
        {
            Tap(SDLK_SPACE);
            ++mStrikes;
        }
    }

    void Crew::Frame()
    {
        // The climb starts and ends at different gaps: for a wanted height of 10 it begins below
        // 9.4 and lasts until 9.8, so she does not leave the wheel halfway.
        const float wanted = WantedHeight();
        const float y = WorldY("Ship");
        // Only a climb cannot wait; the way back down to the cruising height can.
        mClimbing = wanted - y > (mClimbing ? 0.2f : 0.6f);
        GameObject* broken = BrokenStation();
        // Counted once nothing at all is broken, so two stations mended in one go make one repair.
        if (!broken && mRepairing)
        {
            ++mRepairs;
            mRepairing = false;
        }
        if (!broken)
            Hold(SDLK_e, false);

        const Station* rudder = Ship()->mStations[Station::Rudder];
        const Station* engine = Ship()->mStations[Station::Engine];
        GameObject* enemy = Boarder();
        const bool close = enemy && glm::length(glm::vec2(At(enemy) - At(Find("Player")))) < 3.0f;
        if (close)
        {
            // Whoever stands beside her hits her and her work: it goes first.
            mDoing = "strike " + enemy->mName;
            LeavePost();
            Strike(enemy);
        }
        else if (mClimbing && !(rudder && rudder->IsBroken()))
        {
            // Skipped while the rudder is broken, which lets the later branches reach its repair.
            mDoing = "climb";
            if (Man(Wheel))
                Steer(wanted);
        }
        else if (engine && engine->IsBroken())
        {
            // A broken engine bleeds the ship's life away: first of all.
            mDoing = "repair engine";
            mRepairing = true;
            LeavePost();
            Repair(Ship()->mStationObjects[Station::Engine]);
        }
        else if (GameObject* target = Target())
        {
            mDoing = "shoot " + target->mName;
            if (Man(Cannon))
                Shoot(target);
        }
        else if (enemy)
        {
            mDoing = "strike " + enemy->mName;
            LeavePost();
            Strike(enemy);
        }
        else if (broken)
        {
            LeavePost();
            mRepairing = true;
            mDoing = "repair " + broken->mName;
            Repair(broken);
        }
        else
        {
            mDoing = "cruise";
            if (Man(Wheel))
                Steer(wanted);
        }
        // Gives the keys set above their frame. Taps have run theirs already: leaving a post to
        // strike makes three frames in one call.
        mHarness.RunFrames(1);
    }
}
