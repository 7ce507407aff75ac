// The shipped voyage played by a scripted player: the ship sails "Lvl01" to the King's
// castle and stops there, Dezira walks to the King and talks, and "Lvl01.5" loads; it
// starts held at the castle until she takes the wheel. The ship is kept afloat (the test
// is about the level's flow, not about dodging), and the frame time is the engine's
// longest, so minutes of sailing take a few thousand frames.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonFile.h"
#include "data/ResourceManager.h"
#include "data/Settings.h"
#include "game/levels/BuildingEvent.h"
#include "game/levels/NPC.h"
#include "game/levels/WorldMovement.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/StationInterface.h"
#include "game/ship/StationWheel.h"
#include "level/LevelHarness.h"
#include "physics/ColliderComponent.h"
#include "level/LogCapture.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace
{
    void StartShippedLevel(LevelHarness& harness, const std::string& objectFile)
    {
        Json::Value shipped;
        ASSERT_TRUE(JsonFile::Load("Assets/Settings/Settings.json", shipped, "VoyageTest", "Start"));
        shipped["Settings"]["ResWidth"] = 960;
        shipped["Settings"]["ResHeight"] = 540;
        shipped["Settings"]["NoEditor"] = true;
        shipped["Settings"]["progress"] = 1;
        harness.mSettings = shipped["Settings"];
        Json::Value list;
        ASSERT_TRUE(JsonFile::Load("Assets/Levels/Levels.json", list, "VoyageTest", "Start"));
        int index = -1;
        for (Json::ArrayIndex i = 0; i < list["Levels"].size(); ++i)
            if (list["Levels"][i]["Objects"].asString().find(objectFile) != std::string::npos)
                index = static_cast<int>(i);
        ASSERT_GE(index, 0);
        list["FirstLevel"] = index;
        ASSERT_TRUE(JsonFile::Save("Assets/Levels/Levels.json", list, "VoyageTest", "Start"));
        harness.mFrameSeconds = 0.05;
        ASSERT_TRUE(harness.Start());
    }

    GameObject* Find(const char* name)
    {
        return Manager::FindObject(name);
    }

    float WorldX(const char* name)
    {
        GameObject* object = Find(name);
        return object ? object->GetComponent<Transform2D>()->mWorldTransform.mPosition.x : -1000.0f;
    }

    StationInterface* Ship()
    {
        GameObject* player = Find("Player");
        return player ? player->GetComponent<StationInterface>() : nullptr;
    }

    // Runs frames, keeping the ship afloat, until done says so; false when it never did.
    // With fastForward the world also moves on as if that many more seconds had passed.
    bool RunUntil(LevelHarness& harness, int frames, const std::function<bool()>& done, float fastForward = 0.0f)
    {
        for (int i = 0; i < frames; ++i)
        {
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

    // Dezira runs towards the x until she is within reach of it.
    bool RunTo(LevelHarness& harness, float x, float reach)
    {
        const SDL_Keycode key = WorldX("Player") < x ? SDLK_d : SDLK_a;
        harness.KeyDown(key);
        const bool there = RunUntil(harness, 400, [&] { return std::abs(WorldX("Player") - x) < reach; });
        harness.KeyUp(key);
        harness.RunFrames(10);
        return there;
    }

    // The crew that boarded on the way leaves the deck to the talk.
    void ClearEnemies(GameObject* object)
    {
        for (GameObject* child : object->mChildList)
        {
            if (child->mTag.HasTag("Enemy"))
                child->mAlive = false;
            ClearEnemies(child);
        }
    }

    int StateOf(const char* event)
    {
        GameObject* object = Find(event);
        BuildingEvent* script = object ? object->GetDerivedComponent<BuildingEvent>() : nullptr;
        return script ? script->mState : -1;
    }

    // Dezira walks up to the character, talks, and reads every line to the end; true once
    // the next level is the one asked for.
    bool TalkTo(LevelHarness& harness, const char* character, const std::string& nextLevel)
    {
        // She steps off the bow onto the building's ground beside the character.
        Transform2D* dezira = Find("Player")->GetComponent<Transform2D>();
        const glm::vec3 feet = Find(character)->GetComponent<Transform2D>()->mWorldTransform.mPosition;
        dezira->SetWorldPos({feet.x - 0.6f, feet.y + 1.0f, dezira->mWorldTransform.mPosition.z});
        RunUntil(harness, 40, [] { return false; });
        Press(harness, SDLK_e);
        NPC* npc = Find(character)->GetComponent<NPC>();
        if (!npc->IsTalking())
        {
            ADD_FAILURE() << character << " does not talk; Dezira at " << WorldX("Player") << ", "
                          << Find("Player")->GetComponent<Transform2D>()->mWorldTransform.mPosition.y << ", it at "
                          << WorldX(character) << ", " << Find(character)->GetComponent<Transform2D>()->mWorldTransform.mPosition.y;
            Shot(harness, std::string(character) + "-silent");
            return false;
        }
        Shot(harness, std::string(character) + "-talks");
        const unsigned next = GetLevelIndex(nextLevel);
        for (int line = 0; line < 12 && CurrentLevel != next; ++line)
        {
            harness.RunFrames(20);
            Press(harness, SDLK_RETURN);
        }
        harness.RunFrames(3);
        return CurrentLevel == next;
    }
}

TEST(Voyage, TheShipStopsAtTheCastleAndTheKingsTalkLeadsOn)
{
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    StartShippedLevel(harness, "Lvl01.json");
    harness.RunFrames(5);
    EXPECT_EQ(StateOf("CastleEvent"), BuildingEvent::Waiting);

    // The stretch at a quicker pace, then the braking at the ship's own.
    ASSERT_TRUE(RunUntil(harness, 1500, [] { return StateOf("CastleEvent") != BuildingEvent::Waiting; }, 0.3f));
    ASSERT_TRUE(RunUntil(harness, 1000, [] { return Ship()->mShipSpeed <= 0.0f; }));
    // Stopped in front of the castle, the stations off and the King ready to talk.
    harness.RunFrames(60);
    EXPECT_EQ(Ship()->mShipSpeed, 0.0f);
    EXPECT_FALSE(Find("SWheel")->GetComponent<StationWheel>()->mUsable);
    EXPECT_TRUE(Find("King")->GetComponent<NPC>()->mActivated);
    EXPECT_LT(WorldX("MRR"), WorldX("Castle"));
    Shot(harness, "Lvl01-castle");
    ClearEnemies(World);
    harness.mFrameSeconds = 1.0 / 60.0;

    EXPECT_TRUE(TalkTo(harness, "King", "Lvl01.5"));
    EXPECT_GE(Settings::Instance()->progress, 2);
    harness.RunFrames(10);

    // The next level starts held at the same castle until Dezira takes the wheel.
    EXPECT_EQ(StateOf("CastleEvent"), BuildingEvent::Stopping);
    harness.RunFrames(60);
    EXPECT_EQ(Ship()->mShipSpeed, 0.0f);
    Shot(harness, "Lvl015-held");
    ASSERT_TRUE(RunTo(harness, WorldX("SWheel"), 0.4f));
    Press(harness, SDLK_e);
    EXPECT_TRUE(Ship()->mWheelManned);
    ASSERT_TRUE(RunUntil(harness, 200, [] { return StateOf("CastleEvent") == BuildingEvent::Finished; }));
    EXPECT_NEAR(Ship()->mShipSpeed, Ship()->mShipNormalSpeed, 0.2f);
    harness.Stop();
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("CastleEvent"), std::string::npos) << line;
}
