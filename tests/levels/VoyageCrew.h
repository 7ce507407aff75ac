#pragma once
// A scripted crew for a sea stretch, played with the keys alone and nothing kept afloat for
// it: one decision a frame. Dezira holds the ship at its cruising height and takes it up
// over the rocks and mines ahead at the wheel, runs to the cannon to shoot the flyers that
// come at the ship, repairs the broken stations and strikes the crew that boarded. Being
// one person, she does one of these at a time, in that order of need.
#include <SDL_keycode.h>

#include <set>
#include <string>

class GameObject;
class LevelHarness;

namespace voyage
{
    class Crew
    {
    public:
        // The cruising height is the ship's height when the crew takes over.
        explicit Crew(LevelHarness& harness);
        ~Crew() { ReleaseAll(); }

        // Decides, presses the keys and runs one frame.
        void Frame();
        void ReleaseAll();

        // What the crew did, for the test to check that the stretch was really played.
        int mClimbs = 0;
        int mShots = 0;
        int mRepairs = 0;
        int mStrikes = 0;
        std::string mDoing;

    private:
        enum Post { Deck, Wheel, Cannon };

        void Hold(SDL_Keycode key, bool down);
        void Tap(SDL_Keycode key);
        float WantedHeight() const;
        GameObject* Target() const;
        GameObject* Boarder() const;
        GameObject* BrokenStation() const;
        // Steps towards the post's station and mans it; true once manned.
        bool Man(Post post);
        void LeavePost();
        void ClimbOut();
        // Dezira runs towards the x; true once within reach.
        bool RunTowards(float x, float reach);
        // Goes on the deck or in the hold towards the x; true once there.
        bool GoTo(float x, bool inHold);
        void Steer(float wanted);
        void Shoot(GameObject* target);
        void Repair(GameObject* station);
        void Strike(GameObject* enemy);

        LevelHarness& mHarness;
        std::set<SDL_Keycode> mHeld;
        float mCruise = 0.0f;
        bool mClimbing = false;
        bool mFiring = false;
        bool mRepairing = false;
        float mLastY = 0.0f;
        float mThrust = 0.0f;
        int mSettled = 0;
    };
}
