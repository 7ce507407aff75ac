// Dialogue boxes on a shipped level: a timed dialogue shows for its time and then opens
// the next one of its chain; a buttoned one waits for accept; a chain naming a missing
// dialogue ends with one log line; the pause menu puts open dialogues away and brings
// them back on resume.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "game/presentation/Dialogue.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"
#include "level/LogCapture.h"
#include "presentation/PresentationLevel.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>

namespace
{
    Dialogue* AddDialogue(const char* name, float time, const char* next, bool button)
    {
        GameObject* box = Manager::FindObject("DialogueBox");
        GameObject* line = box->AddChild(name);
        TextComponent* text = line->GetOrAddComponent<TextComponent>();
        text->mVisible = false;
        text->SetText(TextComponent::English, name);
        Dialogue* dialogue = line->GetOrAddComponent<Dialogue>();
        dialogue->mTimeForDeac = time;
        dialogue->mNextDialogue = next;
        dialogue->mButton = button;
        dialogue->OnAwake();
        return dialogue;
    }

    bool BoxShows()
    {
        return PresentationLevel::Find<SpriteComponent>("DialogueBox")->mVisible;
    }

    void Press(LevelHarness& harness, SDL_Keycode key)
    {
        harness.KeyDown(key);
        harness.RunFrames(1);
        harness.KeyUp(key);
        harness.RunFrames(1);
    }
}

TEST(Dialogues, OpenTimeOutChainAndCloseOnAccept)
{
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    ASSERT_TRUE(PresentationLevel::Start(harness, "Lvl01.json"));
    harness.RunFrames(2);
    ASSERT_NE(Manager::FindObject("DialogueBox"), nullptr);
    Dialogue* first = AddDialogue("FirstLine", 1.0f, "SecondLine", false);
    Dialogue* second = AddDialogue("SecondLine", 0.0f, "", true);

    first->Open();
    EXPECT_TRUE(BoxShows());
    harness.RunFrames(30);
    first->Open();   // already open: the countdown goes on
    harness.RunFrames(25);
    EXPECT_TRUE(first->IsOpen());
    harness.RunFrames(10);
    EXPECT_FALSE(first->IsOpen());
    EXPECT_TRUE(second->IsOpen());
    EXPECT_TRUE(BoxShows());
    PresentationLevel::Shot(harness, "Lvl01-dialogue");

    // Without a time it waits for accept; the pause puts it away and resume brings it back.
    harness.RunFrames(120);
    EXPECT_TRUE(second->IsOpen());
    Press(harness, SDLK_ESCAPE);
    EXPECT_FALSE(second->IsOpen());
    EXPECT_FALSE(BoxShows());
    Press(harness, SDLK_ESCAPE);
    EXPECT_TRUE(second->IsOpen());
    harness.RunFrames(2);
    Press(harness, SDLK_e);
    EXPECT_FALSE(second->IsOpen());
    EXPECT_FALSE(BoxShows());

    // A chain to a name that is no dialogue ends with one log line.
    Dialogue* broken = AddDialogue("BrokenLine", 0.1f, "NoSuchLine", false);
    broken->Open();
    harness.RunFrames(20);
    EXPECT_FALSE(broken->IsOpen());
    int chainLines = 0;
    for (const std::string& line : log.Lines())
    {
        if (line.find("NoSuchLine") != std::string::npos)
            ++chainLines;
        else if (line.find("ERROR") != std::string::npos)
            ADD_FAILURE() << "log line: " << line;
    }
    EXPECT_EQ(chainLines, 1);
}
