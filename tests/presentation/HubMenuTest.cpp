// The hub's main menu on the shipped level "Tutorial", driven by keys and the mouse: the
// camera glides to each window and hands the selection to its default button; options
// change the settings at once, are written at exit and show again after a restart; level
// entries refuse while locked and load their level once open; the way out asks first.
#include "core/EngineGlobals.h"
#include "core/Transform2D.h"
#include "data/JsonFile.h"
#include "data/ResourceManager.h"
#include "data/Settings.h"
#include "game/presentation/ButtonManager.h"
#include "game/presentation/CameraForTutorial.h"
#include "game/presentation/MenuLookup.h"
#include "graphics/Camera.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"
#include "level/LogCapture.h"
#include "platform/InputActions.h"
#include "platform/WindowManager.h"
#include "presentation/PresentationLevel.h"

#include <gtest/gtest.h>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <SDL_keycode.h>

namespace
{
    // Long enough for any glide between two windows.
    constexpr int GlideFrames = 200;

    // The key stays down for exactly one frame, and the frames after the release let the selection
    // settle, so a caller can read Current() as soon as this returns. A move between windows takes
    // longer and needs GlideFrames on top.
    void Press(LevelHarness& harness, SDL_Keycode key)
    {
        harness.KeyDown(key);
        harness.RunFrames(1);
        harness.KeyUp(key);
        harness.RunFrames(3);   // a click acts when accept is let go
    }

    // Gives an empty string both when there is no manager and when no button is selected. The
    // button is tested before the name is read, so a name left in mCurrent without a button is not
    // reported.
    std::string Current()
    {
        const ButtonManager* manager = MenuLookup::HubManager();
        return manager && manager->mCurrent.mButton ? manager->mCurrent.mName : "";
    }

    // The window pixel over the object's centre, through the hub camera.
    glm::ivec2 PixelOf(const char* name)
    {
        const Camera* camera = PresentationLevel::Find<Camera>("Camera");
        const glm::vec3 at = MenuLookup::HubObject(name)->GetComponent<Transform2D>()->mWorldTransform.mPosition;
        // The product is in clip space; dividing by w gives -1 to 1 across the view. In a window
        // 1280 by 720, a point at (0.5, 0.5) lands on pixel (960, 180): x is (0.5 + 1) * 0.5 *
        // 1280, while y is turned over because window rows count downwards. Nothing is clamped, so
        // an object out of view gives a pixel outside the window.
        const glm::vec4 clip = camera->GetViewProjection() * glm::vec4(at, 1.0f);
        const WindowManager* window = WindowManager::Instance();
        return {static_cast<int>((clip.x / clip.w + 1.0f) * 0.5f * static_cast<float>(window->GetWidth())),
                static_cast<int>((1.0f - clip.y / clip.w) * 0.5f * static_cast<float>(window->GetHeight()))};
    }

    // The pixel is worked out once, from where the camera stands at the call. Let a glide finish
    // before pointing, or the object will have moved away from under the pointer.
    void Point(LevelHarness& harness, const char* name)
    {
        const glm::ivec2 pixel = PixelOf(name);
        harness.MouseMove(pixel.x, pixel.y);
        harness.RunFrames(2);
    }

    // Pointing comes first, so the entry is already selected when the button goes down. The
    // pointer stays there afterwards, which matters to a test that goes on with keys.
    void Click(LevelHarness& harness, const char* name)
    {
        Point(harness, name);
        harness.MouseButton(true);
        harness.RunFrames(2);
        harness.MouseButton(false);
        harness.RunFrames(3);
    }

    // Reads only the object's own sprite flag: an object without a sprite counts as not shown, and
    // a sprite faded to zero alpha still counts as shown. The name must exist in the hub.
    bool Shows(const char* name)
    {
        const SpriteComponent* sprite = MenuLookup::HubObject(name)->GetComponent<SpriteComponent>();
        return sprite && sprite->mVisible;
    }

    // The text an object shows, or its label's when it is a button.
    std::string ShownText(const char* name)
    {
        GameObject* object = MenuLookup::HubObject(name);
        const TextComponent* text = object ? object->GetComponent<TextComponent>() : nullptr;
        // A menu button carries no text itself, so its child "Text" is tried next. A missing
        // object or label ends in "(no text)", which makes a comparison fail with a readable value
        // instead of crashing.
        if (!text && object && object->FindChild("Text"))
            text = object->FindChild("Text")->GetComponent<TextComponent>();
        return text ? text->mTexts[text->ShownLanguage()] : "(no text)";
    }

    // True only once the opening glide has handed the selection to PlayMain, so every test here
    // begins from the same known entry. Settings have to be put into the harness before this call.
    bool StartHub(LevelHarness& harness)
    {
        if (!PresentationLevel::Start(harness, "Tutorial.json"))
            return false;
        harness.RunFrames(GlideFrames);
        return Current() == "PlayMain";
    }
}

TEST(HubMenu, KeysAndMouseMoveTheSelectionAndTheCameraBetweenWindows)
{
    LevelHarness harness(LevelHarness::RepositoryData);
    ASSERT_TRUE(StartHub(harness));
    EXPECT_TRUE(InMenu);
    EXPECT_TRUE(InputBlocked);
    PresentationLevel::Shot(harness, "hub-main");

    // Keys follow the column and wrap; the pointer picks an entry as a move would.
    const struct { SDL_Keycode key; const char* reached; } moves[] = {
        {SDLK_s, "LevelsMain"}, {SDLK_w, "PlayMain"}, {SDLK_w, "ExitMainButton"}, {SDLK_DOWN, "PlayMain"},
    };
    // Each step starts where the one before ended, so the order of the table matters: the second W
    // goes up from PlayMain and wraps to the exit, and Down wraps back.
    for (const auto& move : moves)
    {
        Press(harness, move.key);
        EXPECT_EQ(Current(), move.reached);
    }
    Point(harness, "CreditsMain");
    EXPECT_EQ(Current(), "CreditsMain");
    EXPECT_EQ(ShownText("CreditsMain"), "Credits");
    EXPECT_TRUE(MenuLookup::HubObject("CreditsMain")->FindChild("Hint")->GetComponent<TextComponent>()->mVisible);
    EXPECT_FALSE(MenuLookup::HubObject("PlayMain")->FindChild("Hint")->GetComponent<TextComponent>()->mVisible);

    // A click travels: no selection on the way, the window's default one on arrival.
    Click(harness, "OptionsMain");
    EXPECT_EQ(Current(), "");
    const CameraForTutorial* director = PresentationLevel::Find<CameraForTutorial>("Camera");
    EXPECT_EQ(director->mShotIndex, CameraForTutorial::Options);
    harness.RunFrames(GlideFrames);
    EXPECT_EQ(Current(), "Fullscreen");
    PresentationLevel::Shot(harness, "hub-options");

    // Pointing at nothing leaves the selection where it is.
    harness.MouseMove(2, 2);
    harness.RunFrames(2);
    EXPECT_EQ(Current(), "Fullscreen");

    Click(harness, "ControlsOptions");
    harness.RunFrames(GlideFrames);
    EXPECT_EQ(Current(), "OptionsFromControls");
    PresentationLevel::Shot(harness, "hub-controls");
    // The default entry here is the one leading back, so accept alone returns. The options window
    // then selects its own default again, not the ControlsOptions entry it was left by.
    Press(harness, SDLK_e);
    harness.RunFrames(GlideFrames);
    EXPECT_EQ(Current(), "Fullscreen");
}

TEST(HubMenu, TheWayOutAsksFirst)
{
    LevelHarness harness(LevelHarness::RepositoryData);
    ASSERT_TRUE(StartHub(harness));
    EXPECT_FALSE(Shows("AreYouSure"));
    Press(harness, SDLK_w);
    ASSERT_EQ(Current(), "ExitMainButton");
    Press(harness, SDLK_e);
    EXPECT_TRUE(Shows("AreYouSure"));
    EXPECT_EQ(Current(), "ExitNo");
    PresentationLevel::Shot(harness, "hub-exit");
    // The question opens on ExitNo, so a second accept backs out. The selection returns to
    // PlayMain rather than to the exit entry, which is why one W reaches the exit again below.
    Press(harness, SDLK_e);
    EXPECT_FALSE(Shows("AreYouSure"));
    EXPECT_EQ(Current(), "PlayMain");
    EXPECT_TRUE(Running);

    Press(harness, SDLK_w);
    Press(harness, SDLK_e);
    Press(harness, SDLK_d);
    ASSERT_EQ(Current(), "ExitYes");
    Press(harness, SDLK_SPACE);
    EXPECT_FALSE(Running);
}

TEST(HubMenu, AnOptionTakesEffectAtOnceAndSurvivesARestart)
{
    // Declared outside the block so that it outlives the first harness, which must be gone before
    // the second one is built.
    Json::Value saved;
    {
        LevelHarness harness(LevelHarness::RepositoryData);
        harness.mSettings["LanguageSelected"] = 0;
        harness.mSettings["MasterMuted"] = false;
        ASSERT_TRUE(StartHub(harness));
        Click(harness, "OptionsMain");
        harness.RunFrames(GlideFrames);
        EXPECT_FALSE(Shows("MasterMuteBar"));
        EXPECT_TRUE(Shows("MasterMute2"));

        // The language follows at once, in every text of the menu.
        Click(harness, "LanguageEspañol");
        EXPECT_EQ(Settings::Instance()->LanguageSelected, 2u);
        EXPECT_EQ(ShownText("OptionsTitle"), "Opciones");
        EXPECT_TRUE(MenuLookup::HubObject("LanguageEspañol")->FindChild("Tick")->GetComponent<SpriteComponent>()->mVisible);
        EXPECT_FALSE(MenuLookup::HubObject("LanguageEnglish")->FindChild("Tick")->GetComponent<SpriteComponent>()->mVisible);

        // Keys reach the master mute from the fullscreen entry, one step to the right.
        Point(harness, "Fullscreen");
        // Moves the pointer off the entry while leaving it selected, so the key step that follows
        // starts from Fullscreen with nothing under the mouse.
        harness.MouseMove(2, 2);
        harness.RunFrames(2);
        EXPECT_EQ(Current(), "Fullscreen");
        Press(harness, SDLK_d);
        ASSERT_EQ(Current(), "MasterMute");
        Press(harness, SDLK_e);
        EXPECT_TRUE(Settings::Instance()->MasterMuted);
        // The setting has already changed by now; the two sprites, which show opposite states, get
        // two more frames to follow it.
        harness.RunFrames(2);
        EXPECT_TRUE(Shows("MasterMuteBar"));
        EXPECT_FALSE(Shows("MasterMute2"));
        PresentationLevel::Shot(harness, "hub-options-es");
        // The settings are written on the way out, so the file can be read only after the stop.
        harness.Stop();
        ASSERT_TRUE(JsonFile::Load("Assets/Settings/Settings.json", saved, "HubMenuTest", "Restart"));
    }
    EXPECT_EQ(saved["Settings"]["LanguageSelected"].asUInt(), 2u);
    EXPECT_TRUE(saved["Settings"]["MasterMuted"].asBool());

    // The next start reads the file the last one wrote.
    LevelHarness harness(LevelHarness::RepositoryData);
    // Replaces all the harness settings with the saved ones. No language is set by hand this time,
    // so the Spanish label below has to come from the file.
    harness.mSettings = saved["Settings"];
    ASSERT_TRUE(StartHub(harness));
    EXPECT_EQ(ShownText("PlayMain"), "Jugar");
    PresentationLevel::Shot(harness, "hub-main-es");
    Click(harness, "OptionsMain");
    harness.RunFrames(GlideFrames);
    EXPECT_TRUE(Shows("MasterMuteBar"));
    EXPECT_TRUE(MenuLookup::HubObject("LanguageEspañol")->FindChild("Tick")->GetComponent<SpriteComponent>()->mVisible);
}

TEST(HubMenu, LockedVoyagesRefuseAndOpenOnesLoad)
{
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    // With progress at 1, Lvl01 is open while Lvl01.5 and Lvl02 still show a masked name. The
    // leading spaces in the expected text count, as the comparison is exact.
    harness.mSettings["progress"] = 1;
    harness.mSettings["LanguageSelected"] = 1;
    ASSERT_TRUE(StartHub(harness));
    PresentationLevel::Shot(harness, "hub-main-eu");
    Click(harness, "LevelsMain");
    harness.RunFrames(GlideFrames);
    EXPECT_EQ(Current(), "LevelTutorial");
    EXPECT_EQ(ShownText("LevelLvl01.5"), "        XXXX");
    EXPECT_EQ(ShownText("LevelLvl02"), "XXXX");
    EXPECT_EQ(ShownText("LevelLvl01"), "Gazteluko kostaldea");
    PresentationLevel::Shot(harness, "hub-levels-eu");

    const unsigned hub = CurrentLevel;
    Click(harness, "LevelLvl01.5");
    // Waits a full glide so that a wrongly started trip or load would have time to show before the
    // checks.
    harness.RunFrames(GlideFrames);
    EXPECT_EQ(log.Count("LevelButton: Lvl01.5"), 1);
    EXPECT_EQ(CurrentLevel, hub);
    EXPECT_EQ(Current(), "LevelLvl01.5");

    // An open one sends the camera to the level spot and walks Dezira into its trigger.
    Click(harness, "LevelLvl01");
    const CameraForTutorial* director = PresentationLevel::Find<CameraForTutorial>("Camera");
    bool walked = false;
    // CurrentLevel is tested before the body reads director, so the pointer into the hub is not
    // used once another level is current. The walking shot is passed on the way, hence walked is
    // sampled before each frame and stays true once set.
    for (int frame = 0; frame < 1200 && CurrentLevel == hub; ++frame)
    {
        walked = walked || director->mShotIndex == CameraForTutorial::WalkToLevel;
        harness.RunFrames(1);
    }
    EXPECT_TRUE(walked);
    EXPECT_EQ(CurrentLevel, GetLevelIndex("Lvl01"));
    EXPECT_EQ(log.Count("ERROR"), 0);
}

TEST(HubMenu, PlayFadesTheMenuAndWalksDeziraIntoTheTutorial)
{
    LevelHarness harness(LevelHarness::RepositoryData);
    ASSERT_TRUE(StartHub(harness));
    Press(harness, SDLK_e);
    const CameraForTutorial* director = PresentationLevel::Find<CameraForTutorial>("Camera");
    EXPECT_EQ(director->mShotIndex, CameraForTutorial::Play);
    // Stops as soon as Dezira's camera is reached, with 1200 frames as the limit; the assertion
    // after it tells a timeout from an arrival.
    for (int frame = 0; frame < 1200 && director->mShotIndex != CameraForTutorial::DeziraCamera; ++frame)
        harness.RunFrames(1);
    ASSERT_EQ(director->mShotIndex, CameraForTutorial::DeziraCamera);
    harness.RunFrames(GlideFrames);
    // Both flags were true when the hub opened; control has now passed from the menu to the
    // player.
    EXPECT_FALSE(InMenu);
    EXPECT_FALSE(InputBlocked);
    // The entry is faded by its alpha, so the check allows a small remainder instead of asking for
    // exactly zero.
    EXPECT_LT(MenuLookup::HubObject("PlayMain")->GetComponent<SpriteComponent>()->mColor.a, 0.05f);
    const float deziraX = PresentationLevel::Object("Player")->GetComponent<Transform2D>()->mWorldTransform.mPosition.x;
    const float houseX = PresentationLevel::Object("DeactivateHouse")->GetComponent<Transform2D>()->mWorldTransform.mPosition.x;
    EXPECT_NEAR(deziraX, houseX, 0.5f);
    PresentationLevel::Shot(harness, "hub-play");
}
