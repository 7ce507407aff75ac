/*
 * Plays a level through the harness by pressing keys, running frames and reading positions and
 * states back from the world. Objects are looked up by name when needed instead of being kept, so
 * the helpers go on working after a level change. StartShippedLevel has to come first, since the
 * rest ask for objects of a loaded level. The longer moves run their frames through RunUntil,
 * which refills the ship's life before each frame. A move that does not succeed returns false, and
 * the walking and talking helpers also record a test failure with the positions and a screenshot.
 */
#include "levels/VoyageDriver.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonFile.h"
#include "data/ResourceManager.h"
#include "game/levels/BuildingEvent.h"
#include "game/levels/NPC.h"
#include "game/levels/WorldMovement.h"
#include "game/ship/StationInterface.h"
#include "level/LevelHarness.h"
#include "physics/CollisionSystem.h"
#include "physics/Raycast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace voyage
{
    // The settings are changed only in memory and handed to the harness, while the level list is
    // written back to its own path, so FirstLevel is on disk before Start runs. The function
    // returns void because the ASSERT_ macros need that.
    void StartShippedLevel(LevelHarness& harness, const std::string& objectFile, double frameSeconds)
    {
        Json::Value shipped;
        ASSERT_TRUE(JsonFile::Load("Assets/Settings/Settings.json", shipped, "VoyageDriver", "Start"));
        shipped["Settings"]["ResWidth"] = 640;
        shipped["Settings"]["ResHeight"] = 360;
        shipped["Settings"]["NoEditor"] = true;
        shipped["Settings"]["progress"] = 1;
        harness.mSettings = shipped["Settings"];
        Json::Value list;
        ASSERT_TRUE(JsonFile::Load("Assets/Levels/Levels.json", list, "VoyageDriver", "Start"));
        int index = -1;
        // The name is matched as a part of the path, so the extension matters: "Lvl01.json" is not
        // found in "Lvl01.5.json", but a bare "Lvl01" would be found in both. The loop does not
        // stop at a hit, so the last match wins.
        for (Json::ArrayIndex i = 0; i < list["Levels"].size(); ++i)
            if (list["Levels"][i]["Objects"].asString().find(objectFile) != std::string::npos)
                index = static_cast<int>(i);
        ASSERT_GE(index, 0);
        list["FirstLevel"] = index;
        ASSERT_TRUE(JsonFile::Save("Assets/Levels/Levels.json", list, "VoyageDriver", "Start"));
        harness.mFrameSeconds = frameSeconds;
        ASSERT_TRUE(harness.Start());
        harness.RunFrames(5);
    }

    GameObject* Find(const char* name)
    {
        return Manager::FindObject(name);
    }

    // A missing object gives -1000, so conditions that are polled every frame still have a number
    // to compare.
    float WorldX(const char* name)
    {
        GameObject* object = Find(name);
        return object ? object->GetComponent<Transform2D>()->mWorldTransform.mPosition.x : -1000.0f;
    }

    float WorldY(const char* name)
    {
        GameObject* object = Find(name);
        return object ? object->GetComponent<Transform2D>()->mWorldTransform.mPosition.y : -1000.0f;
    }

    StationInterface* Ship()
    {
        GameObject* player = Find("Player");
        return player ? player->GetComponent<StationInterface>() : nullptr;
    }

    int StateOf(const char* event)
    {
        GameObject* object = Find(event);
        BuildingEvent* script = object ? object->GetDerivedComponent<BuildingEvent>() : nullptr;
        return script ? script->mState : -1;
    }

    // The condition is asked after each frame, so at least one frame runs even if it held from the
    // start. A condition that is always false turns this into a plain wait of that many frames.
    bool RunUntil(LevelHarness& harness, int frames, const std::function<bool()>& done, float fastForward)
    {
        for (int i = 0; i < frames; ++i)
        {
            // Set again before every frame, because the ship can be another object once a new
            // level has loaded.
            if (StationInterface* ship = Ship())
            {
                ship->mInvulnerable = true;
                ShipLife = 12.0f;
            }
            if (fastForward > 0.0f)
                MoveWorld(fastForward);
            harness.RunFrames(1);
            if (done())
                return true;
        }
        return false;
    }

    // Down and up get a frame each, so the game can see the key held before it is released.
    void Press(LevelHarness& harness, SDL_Keycode key)
    {
        harness.KeyDown(key);
        harness.RunFrames(1);
        harness.KeyUp(key);
        harness.RunFrames(1);
    }

    void Shot(const LevelHarness& harness, const std::string& name)
    {
        if (const char* folder = std::getenv("DORVEL_SCREENSHOTS"))
            harness.SaveScreenshot(std::string(folder) + "/" + name + ".png");
    }

    // The direction is chosen once, at the start. The result tells whether she came within reach
    // while the key was down; the ten frames afterwards let her come to rest and are not checked.
    bool RunTo(LevelHarness& harness, float x, float reach)
    {
        const SDL_Keycode key = WorldX("Player") < x ? SDLK_d : SDLK_a;
        harness.KeyDown(key);
        const bool there = RunUntil(harness, 400, [&] { return std::abs(WorldX("Player") - x) < reach; });
        harness.KeyUp(key);
        harness.RunFrames(10);
        return there;
    }

    bool TakeTheWheel(LevelHarness& harness)
    {
        if (!RunTo(harness, WorldX("SWheel"), 0.4f))
            return false;
        Press(harness, SDLK_e);
        return Ship()->mWheelManned;
    }

    // The bow is the front piece's centre plus half its width: with the centre at 10 and a width
    // of 6 it is at 13. A mark at 100 and 25 ahead then leave 62 to sail, which at speed 2 is a
    // MoveWorld of 31. A mark already nearer than that leaves the world where it is.
    void SailUpTo(GameObject* mark, float ahead)
    {
        const Transform2D* front = Find("MRR")->GetComponent<Transform2D>();
        const float bow = front->mWorldTransform.mPosition.x + 0.5f * front->mWorldTransform.mScale.x;
        const float distance = mark->GetComponent<Transform2D>()->mWorldTransform.mPosition.x - bow - ahead;
        if (distance <= 0.0f)
            return;
        // The world moves by the ship's speed times the time given; at a standstill by the time.
        const float speed = std::abs(Ship()->mShipSpeed) > 0.004f ? Ship()->mShipSpeed : 1.0f;
        MoveWorld(distance / speed);
    }

    // Enemies are only marked as dead, which leaves the child lists unchanged while they are being
    // walked. The object passed in is not tested itself, only what hangs below it.
    void ClearEnemies(GameObject* object)
    {
        for (GameObject* child : object->mChildList)
        {
            if (child->mTag.HasTag("Enemy"))
                child->mAlive = false;
            ClearEnemies(child);
        }
    }

    // Whether a floor lies under the point within the drop, or Dezira would fall there.
    bool FloorUnder(glm::vec3 point, float drop)
    {
        const int floors = CollisionSystem::FindGroup("platform");
        // Without a platform group there is nothing to measure against, so the walker is told
        // there is floor and does not jump at every step.
        if (floors < 0)
            return true;
        ColliderComponent* hit = nullptr;
        const float distance = RaycastColliders(point, glm::vec3(0.0f, -1.0f, 0.0f), hit, nullptr,
                                                CollisionSystem::GroupColliders[floors]);
        return distance >= 0.0f && distance < drop;
    }

    // Holds one direction key for up to 600 frames and steers only by jumping. The counters work
    // in frames: stuck counts those with hardly any movement, grounded those on a floor without
    // thrust, jumping those of thrust still to come, and flights how often the thrust was
    // prolonged.
    bool WalkTo(LevelHarness& harness, float x, const std::function<bool()>& fellOff, const std::function<bool()>& arrived)
    {
        const bool right = WorldX("Player") < x;
        const SDL_Keycode key = right ? SDLK_d : SDLK_a;
        const float ahead = right ? 1.2f : -1.2f;
        harness.KeyDown(key);
        float lastX = WorldX("Player");
        int stuck = 0, jumping = 0, flights = 0, grounded = 0;
        bool there = false, fell = false;
        for (int frame = 0; frame < 600 && !there && !fell; ++frame)
        {
            // Before a gap, or stopped by a wall, she jumps with the jetpack's thrust.
            const glm::vec3 at = Find("Player")->GetComponent<Transform2D>()->mWorldTransform.mPosition;
            // Looks for a floor 1.2 units ahead of her, and only after four frames on the ground,
            // so that a landing does not set off the next jump at once.
            const bool gap = grounded > 3 && !FloorUnder({at.x + ahead, at.y, 0.0f}, 3.0f);
            if (jumping == 0 && (gap || stuck >= 6))
            {
                harness.KeyDown(SDLK_w);
                jumping = 20;
            }
            // Runs exactly one frame, through RunUntil so that the ship is kept afloat during the
            // walk as well.
            RunUntil(harness, 1, [] { return true; });
            // Over the gap she keeps the thrust on until there is a floor below her again.
            if (jumping == 1 && ++flights < 8 &&
                !FloorUnder(Find("Player")->GetComponent<Transform2D>()->mWorldTransform.mPosition, 3.0f))
                jumping += 5;
            // Thrust lasts 20 frames and can be prolonged seven times by five, so a single jump
            // holds the key for at most 55 frames.
            if (jumping > 0 && --jumping == 0)
            {
                harness.KeyUp(SDLK_w);
                flights = 0;
            }
            const float now = WorldX("Player");
            stuck = std::abs(now - lastX) < 0.02f ? stuck + 1 : 0;
            grounded = jumping == 0 && FloorUnder(Find("Player")->GetComponent<Transform2D>()->mWorldTransform.mPosition, 1.2f)
                           ? grounded + 1
                           : 0;
            lastX = now;
            fell = fellOff();
            there = (right ? now >= x : now <= x) || (arrived && arrived());
        }
        // The loop can end in the middle of a jump, so the thrust key is released too. The 40
        // frames that follow let her land, and fellOff is asked again because she may still drop
        // after reaching the x.
        harness.KeyUp(key);
        harness.KeyUp(SDLK_w);
        RunUntil(harness, 40, [] { return false; });
        if (there && !fell && !fellOff())
            return true;
        ADD_FAILURE() << "Dezira " << (fell || fellOff() ? "fell" : "stopped") << " at " << WorldX("Player") << ", "
                      << WorldY("Player") << " on her way to " << x;
        Shot(harness, "walk-to-" + std::to_string(static_cast<int>(x)));
        return false;
    }

    bool WalkAshore(LevelHarness& harness, const char* character)
    {
        const float shore = WorldY(character);
        const float bowWall = WorldX("BowWall");
        // Being low counts as wet only beyond the bow wall, since the deck may lie lower than the
        // shore. With the wall at 10 and the shore at 3, she is wet at (10.6, 1.9) but not at
        // (10.4, 1.9).
        const auto wet = [&] { return WorldX("Player") > bowWall + 0.5f && WorldY("Player") < shore - 1.0f; };
        if (!WalkTo(harness, WorldX(character) - 0.8f, wet, nullptr))
        {
            ADD_FAILURE() << "Dezira " << (wet() ? "fell into the sea" : "did not get ashore") << " at " << WorldX("Player")
                          << ", " << WorldY("Player") << "; the bow wall at " << bowWall << ", " << character << " at "
                          << WorldX(character) << ", " << shore;
            Shot(harness, std::string(character) + "-wet");
            return false;
        }
        // Her origin is at her middle, about a unit over her feet.
        EXPECT_NEAR(WorldY("Player"), shore + 1.0f, 0.5f) << "Dezira stands on the shore by " << character;
        return true;
    }

    bool TalkTo(LevelHarness& harness, const char* character, const std::string& nextLevel)
    {
        Press(harness, SDLK_e);
        NPC* npc = Find(character)->GetComponent<NPC>();
        if (!npc->IsTalking())
        {
            ADD_FAILURE() << character << " does not talk; Dezira at " << WorldX("Player") << ", " << WorldY("Player")
                          << ", it at " << WorldX(character) << ", " << WorldY(character);
            Shot(harness, std::string(character) + "-silent");
            return false;
        }
        Shot(harness, std::string(character) + "-talks");
        const unsigned next = GetLevelIndex(nextLevel);
        // The level is checked before every line, so Return is not pressed again once the next
        // level is current. Twelve lines are the limit, which ends the loop when the talk leads
        // nowhere.
        for (int line = 0; line < 12 && CurrentLevel != next; ++line)
        {
            harness.RunFrames(20);
            Press(harness, SDLK_RETURN);
        }
        harness.RunFrames(3);
        return CurrentLevel == next;
    }
}
