// The whole game in one run, in the shipped level list: the logos, the intro (skipped), the
// hub's Play, the tutorial's end, levels 1, 1.5 and 2, the boss, the end level with its
// credits and back to the hub; then the program starts again and finds the progress it left.
//
// Every level change comes from the game itself: the level's own trigger, talk or death,
// never a call of the test's. Between two changes the run takes short cuts so that it
// stays short: the world jumps forward until the next trigger or building is just ahead of
// the ship (the sea levels' scripted player does this, and walks Dezira ashore to talk),
// the tutorial's exit is brought to Dezira, she is put just inside the end level's doorways,
// and the ship is kept afloat (this run is about the hand-overs, not about dodging). The
// frame time is the engine's longest, for the fewest frames.
//
// A second, shorter run plays the intro, the hub and the end level on a game controller in
// Basque, and checks that the credits are written, drawable and fit in all three languages.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonFile.h"
#include "data/ResourceManager.h"
#include "data/Settings.h"
#include "game/GameEvents.h"
#include "game/enemies/FinalBoss.h"
#include "game/levels/BuildingEvent.h"
#include "game/levels/NPC.h"
#include "game/presentation/ButtonManager.h"
#include "game/presentation/CameraForEndGame.h"
#include "game/presentation/Credits.h"
#include "game/presentation/MenuLookup.h"
#include "game/presentation/ShipGoingForward.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/StationInterface.h"
#include "graphics/Camera.h"
#include "graphics/Font.h"
#include "graphics/TextComponent.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"
#include "levels/VoyageDriver.h"
#include "physics/RigidBody.h"
#include "platform/InputActions.h"
#include "platform/WindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using voyage::Find;
using voyage::WorldX;

namespace
{
    constexpr double FrameSeconds = 0.05;
    // The loading screens the game's level changes ask for: each says who made the change.
    constexpr int BarLoading = 1, WhiteLoading = 2, BlackLoading = 3;

    Transform2D* TransformOf(const char* name)
    {
        GameObject* object = Find(name);
        return object ? object->GetComponent<Transform2D>() : nullptr;
    }

    // The world x of the window's left and right edges.
    glm::vec2 ViewSpan()
    {
        const Camera* camera = Find("Camera")->GetComponent<Camera>();
        const float width = static_cast<float>(WindowManager::Instance()->GetWidth());
        const float middle = static_cast<float>(WindowManager::Instance()->GetHeight()) / 2.0f;
        return {camera->ScreenToWorld({0.0f, middle}).x, camera->ScreenToWorld({width, middle}).x};
    }

    // The world x from the left edge of a text's first letter to the end of its last, as
    // it is drawn: from its measured centre, one pen advance a letter.
    glm::vec2 DrawnSpan(const TextComponent& text, int language)
    {
        const float unit = text.mSize * 0.001f;
        float advance = 0.0f;
        for (uint32_t letter : Font::DecodeUtf8(text.mTexts[language]))
            if (text.mFont && text.mFont->mCharacters.count(letter))
                advance += static_cast<float>(text.mFont->mCharacters.at(letter).mAdvance >> 6) * unit;
        const float left = text.mPositions[language].x - text.mHalfSizes[language].x;
        const TransformData& world = text.mTransform->mWorldTransform;
        return {world.mPosition.x + left * world.mScale.x, world.mPosition.x + (left + advance) * world.mScale.x};
    }

    const char* const LanguageNames[] = {"en", "eu", "es"};

    // The text is written in the language, the font has all its letters, and it lies in the
    // view from left to right; gives its drawn span.
    glm::vec2 ExpectWrittenAndInView(const TextComponent& text, int language, glm::vec2 view)
    {
        const std::string& name = text.mOwnerObj->mName;
        const std::string& words = text.mTexts[language];
        EXPECT_FALSE(words.empty()) << name << " in " << LanguageNames[language];
        for (uint32_t letter : Font::DecodeUtf8(words))
            EXPECT_TRUE(text.mFont && text.mFont->mCharacters.count(letter))
                << "no glyph " << letter << " in " << name << " (" << LanguageNames[language] << ")";
        const glm::vec2 span = DrawnSpan(text, language);
        EXPECT_GT(span.x, view.x) << name << " in " << LanguageNames[language] << ": " << words;
        EXPECT_LT(span.y, view.y) << name << " in " << LanguageNames[language] << ": " << words;
        return span;
    }

    bool InView(float x)
    {
        const glm::vec2 span = ViewSpan();
        return x > span.x && x < span.y;
    }

    bool InLevel(const char* name)
    {
        return CurrentLevel == GetLevelIndex(name);
    }

    class WholeGame : public ::testing::Test
    {
    protected:
        bool Start(int language = TextComponent::English)
        {
            mHarness.mFrameSeconds = FrameSeconds;
            mHarness.mSettings["progress"] = 0;
            mHarness.mSettings["LanguageSelected"] = language;
            mHarness.mSettings["Controller"] = mPad;
            mHarness.TakeShippedSettings();
            return mHarness.Start() && (!mPad || mHarness.AttachController());
        }

        // One frame with the ship kept afloat.
        void Frame()
        {
            if (StationInterface* ship = voyage::Ship())
            {
                ship->mInvulnerable = true;
                ShipLife = 12.0f;
            }
            mHarness.RunFrames(1);
        }

        // Frames until done holds, for at most that many seconds of play.
        bool RunUntil(const std::function<bool()>& done, double seconds)
        {
            for (int frame = 0; frame < static_cast<int>(seconds / FrameSeconds); ++frame)
            {
                if (done())
                    return true;
                Frame();
            }
            return done();
        }

        void Run(double seconds)
        {
            RunUntil([] { return false; }, seconds);
        }

        // Frames until the named level runs; false if another one came first or none did.
        bool ReachLevel(const char* name, double seconds)
        {
            const unsigned start = CurrentLevel;
            RunUntil([start] { return CurrentLevel != start; }, seconds);
            return InLevel(name);
        }

        void Press(SDL_Keycode key)
        {
            mHarness.KeyDown(key);
            Frame();
            mHarness.KeyUp(key);
            Frame();
        }

        // Dezira standing at the world point, still.
        void PutDezira(glm::vec3 at)
        {
            Find("Player")->GetComponent<Transform2D>()->SetWorldPos(at);
            Find("Player")->GetComponent<PlayerMovement>()->mIdlePosition = at;
            Find("Player")->GetComponent<RigidBody>()->mVelocity = glm::vec3(0.0f);
            Run(0.5);
        }

        // Dezira takes the wheel of a ship held at a building, and the ship sets off.
        void SetOffFrom(const char* event)
        {
            ASSERT_EQ(voyage::StateOf(event), BuildingEvent::Stopping);
            ASSERT_EQ(voyage::Ship()->mShipSpeed, 0.0f);
            ASSERT_TRUE(voyage::TakeTheWheel(mHarness));
            ASSERT_TRUE(RunUntil([event] { return voyage::StateOf(event) == BuildingEvent::Finished; }, 15.0));
        }

        // The ship, jumped on to the building ahead, brakes and stops in front of it.
        void SailToBuilding(const char* event, const char* character)
        {
            ASSERT_EQ(voyage::StateOf(event), BuildingEvent::Waiting);
            voyage::SailUpTo(Find(event)->FindChild("SpeedDown"), 1.0f);
            ASSERT_TRUE(RunUntil([&] { return voyage::Ship()->mShipSpeed <= 0.0f && Find(character)->GetComponent<NPC>()->mActivated; },
                                 20.0));
            voyage::ClearEnemies(World);
        }

        // Dezira walks ashore to the character (in the picture beside her), talks and reads
        // every line.
        void TalkAshore(const char* character, const char* nextLevel)
        {
            ASSERT_TRUE(voyage::WalkAshore(mHarness, character));
            EXPECT_TRUE(InView(WorldX(character))) << character << " is out of the picture";
            Shot(std::string("whole-game-") + character);
            ASSERT_TRUE(voyage::TalkTo(mHarness, character, nextLevel));
        }

        // Accept (the A button on the controller), pressed and let go.
        void Accept()
        {
            if (mPad)
                PressButton(SDL_CONTROLLER_BUTTON_A);
            else
                Press(SDLK_RETURN);
        }

        // Left held (a, or the left stick pushed left), or let go.
        void HoldLeft(bool down)
        {
            if (mPad)
                mHarness.ControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, down ? -32767 : 0);
            else if (down)
                mHarness.KeyDown(SDLK_a);
            else
                mHarness.KeyUp(SDLK_a);
        }

        // Dezira walks left from just right of the doorway until she is through it.
        bool WalkLeftThrough(const char* doorway)
        {
            const glm::vec3 door = TransformOf(doorway)->mWorldTransform.mPosition;
            const float floor = TransformOf("Player")->mWorldTransform.mPosition.y;
            PutDezira({door.x + 1.5f, floor, 0.0f});
            HoldLeft(true);
            const bool through = RunUntil([&] { return WorldX("Player") < door.x - 1.2f; }, 4.0);
            HoldLeft(false);
            Frame();
            return through;
        }

        // The first press of accept in the intro only shows the skip prompt.
        void ShowSkipPrompt()
        {
            Run(1.0);
            Accept();
            ASSERT_TRUE(InLevel("KamikazeButWithObjects"));
        }

        // The second skips the intro to the hub, which opens on its main menu.
        void SkipTheIntro()
        {
            Accept();
            ASSERT_TRUE(ReachLevel("Tutorial", 0.5));
            EXPECT_EQ(LoadingScreenMode, BlackLoading);
            EXPECT_TRUE(InMenu);
            Run(3.0);
            EXPECT_EQ(MenuSelection(), "PlayMain");
        }

        // The hub's Play: the menu fades and Dezira walks into the tutorial.
        void Play()
        {
            Accept();
            ASSERT_TRUE(RunUntil([] { return !InMenu; }, 30.0));
        }

        std::string MenuSelection() const
        {
            const ButtonManager* manager = MenuLookup::HubManager();
            return manager && manager->mCurrent.mButton ? manager->mCurrent.mName : "";
        }

        void PressButton(SDL_GameControllerButton button)
        {
            mHarness.ControllerButton(button, true);
            Frame();
            mHarness.ControllerButton(button, false);
            Frame();
        }

        // The end level from its start to the credits: the ship sails into the hangar (the
        // last of the way jumped), Dezira walks out through the two doorways to the market.
        void PlayEndLevelToTheCredits()
        {
            CameraForEndGame* camera = Find("Camera")->GetComponent<CameraForEndGame>();
            ASSERT_TRUE(RunUntil([camera] { return camera->Current() == CameraForEndGame::FollowShip; }, 8.0));
            const float ahead = Find("ShipMoving")->GetComponent<ShipGoingForward>()->mChangeToHangar - 1.0f - WorldX("ShipMoving");
            for (const char* rider : {"ShipMoving", "Player"})
                TransformOf(rider)->mLocalTransform.mPosition.x += ahead;
            ASSERT_TRUE(RunUntil([camera] { return camera->Current() == CameraForEndGame::Hangar; }, 4.0));
            ASSERT_TRUE(RunUntil([] { return !InputBlocked; }, 4.0));
            ASSERT_TRUE(WalkLeftThrough("HangarEntrance"));
            EXPECT_EQ(camera->Current(), CameraForEndGame::FollowPlayer);
            ASSERT_TRUE(WalkLeftThrough("MarketEntrance"));
            EXPECT_EQ(camera->Current(), CameraForEndGame::GoToMarket);
            ASSERT_TRUE(Find("CreditsRoll")->GetComponent<Credits>()->mActive);
        }

        void Shot(const std::string& name)
        {
            if (const char* folder = std::getenv("DORVEL_SCREENSHOTS"))
                mHarness.SaveScreenshot(std::string(folder) + "/" + name + ".png");
        }

        uint8_t Progress() const { return Settings::Instance()->progress; }

        void ExpectNoErrorLines() const
        {
            for (const std::string& line : mLog.Lines())
                if (line.find("ERROR") != std::string::npos)
                    ADD_FAILURE() << "log line: " << line;
        }

        // The game is played on the controller (plugged in once the program runs).
        bool mPad = false;
        LogCapture mLog;
        LevelHarness mHarness{LevelHarness::RepositoryData};
    };
}

TEST_F(WholeGame, FromTheLogosThroughEveryLevelToTheCreditsAndBackToTheHub)
{
    // The shipped settings play (no editor), and the shipped level list opens on the logos.
    Json::Value shipped;
    ASSERT_TRUE(JsonFile::Load(std::string(DORVEL_SOURCE_DIR) + "/Assets/Settings/Settings.json", shipped, "WholeGameTest", "Shipped"));
    EXPECT_TRUE(shipped["Settings"]["NoEditor"].asBool());
    ASSERT_TRUE(Start());
    ASSERT_TRUE(InLevel("Logos"));

    // The logos hand over after about seven seconds; the intro skips on its second press.
    ASSERT_FALSE(ReachLevel("KamikazeButWithObjects", 6.5));
    ASSERT_TRUE(ReachLevel("KamikazeButWithObjects", 1.5));
    EXPECT_EQ(LoadingScreenMode, BlackLoading);
    ASSERT_NO_FATAL_FAILURE(ShowSkipPrompt());
    ASSERT_NO_FATAL_FAILURE(SkipTheIntro());
    ASSERT_NO_FATAL_FAILURE(Play());

    // The tutorial ends where its last stretch of sea does: that trigger brought to her.
    Find("ToLvl01")->GetComponent<Transform2D>()->SetWorldPos(TransformOf("Player")->mWorldTransform.mPosition);
    ASSERT_TRUE(ReachLevel("Lvl01", 1.0));
    EXPECT_EQ(LoadingScreenMode, BarLoading);   // the exit trigger
    EXPECT_EQ(Progress(), 1);

    // Level 1 stops at the King's castle; his talk leads on.
    Run(1.0);
    ASSERT_NO_FATAL_FAILURE(SailToBuilding("CastleEvent", "King"));
    ASSERT_NO_FATAL_FAILURE(TalkAshore("King", "Lvl01.5"));
    EXPECT_EQ(Progress(), 2);

    // Level 1.5 starts held at the castle; the bomber's show plays on the way to the forge.
    Run(0.5);
    ASSERT_NO_FATAL_FAILURE(SetOffFrom("CastleEvent"));
    voyage::SailUpTo(Find("PresentationBomber"), 190.0f);
    ASSERT_TRUE(RunUntil([] { return InputBlocked; }, 10.0));
    ASSERT_TRUE(RunUntil([] { return !InputBlocked; }, 30.0));
    ASSERT_NO_FATAL_FAILURE(SailToBuilding("ForgeEvent", "Dwarf"));
    ASSERT_NO_FATAL_FAILURE(TalkAshore("Dwarf", "Lvl02"));
    EXPECT_EQ(Progress(), 3);

    // Level 2 starts held at the forge; past the city its exit meets the bow.
    Run(0.5);
    ASSERT_NO_FATAL_FAILURE(SetOffFrom("ForgeEvent"));
    voyage::SailUpTo(Find("LevelExit"), -1.0f);
    ASSERT_TRUE(ReachLevel("FinalBoss", 1.0));
    EXPECT_EQ(LoadingScreenMode, BarLoading);   // the exit trigger
    EXPECT_EQ(Progress(), 4);

    // The boss, once risen, takes a killing blow: its death fades into the end level.
    FinalBoss* boss = Find("FinalBoss")->FindChild("Head")->GetComponent<FinalBoss>();
    ASSERT_TRUE(RunUntil([boss] { return boss->mActive; }, 60.0));
    GetDamageBoss blow;
    blow.damage = boss->mHealth + 1.0f;
    GameEvents::Send(blow);
    ASSERT_TRUE(ReachLevel("FinalLevel", 14.0));
    EXPECT_EQ(LoadingScreenMode, WhiteLoading);   // the boss's death, not a level trigger
    EXPECT_EQ(Progress(), 4);

    // The end level: the ship sails into the hangar, Dezira walks out to the market.
    ASSERT_NO_FATAL_FAILURE(PlayEndLevelToTheCredits());
    Credits* credits = Find("CreditsRoll")->GetComponent<Credits>();
    Run(2.0);
    Shot("whole-game-credits");

    // The roll's last lines, and home after the wait and the fade.
    TransformOf("CreditsRoll")->mLocalTransform.mPosition.y = credits->mFinishY - 0.05f;
    ASSERT_TRUE(RunUntil([credits] { return !credits->mActive; }, 1.0));
    ASSERT_TRUE(ReachLevel("Tutorial", 10.0));
    EXPECT_EQ(LoadingScreenMode, BlackLoading);   // the end level's own fade home
    EXPECT_TRUE(InMenu);
    EXPECT_EQ(Progress(), 4);
    Run(1.0);
    Shot("whole-game-home");
    mHarness.Stop();

    // The next start of the program: the logos again, with the progress it left.
    Json::Value saved;
    ASSERT_TRUE(JsonFile::Load("Assets/Settings/Settings.json", saved, "WholeGameTest", "Restart"));
    mHarness.mSettings = saved["Settings"];
    ASSERT_TRUE(mHarness.Start());
    EXPECT_TRUE(InLevel("Logos"));
    EXPECT_EQ(Progress(), 4);
    mHarness.Stop();
    ExpectNoErrorLines();
}

TEST_F(WholeGame, OnAControllerInBasqueTheIntroTheHubAndTheEndLevelPlayAndTheCreditsFitEachLanguage)
{
    mPad = true;
    // Pictures large enough to read the credits by.
    mHarness.mSettings["ResWidth"] = 1280;
    mHarness.mSettings["ResHeight"] = 720;
    ASSERT_TRUE(Start(TextComponent::Basque));
    ASSERT_TRUE(ReachLevel("KamikazeButWithObjects", 8.0));
    // The skip prompt names the controller's button, in Basque.
    ASSERT_NO_FATAL_FAILURE(ShowSkipPrompt());
    const TextComponent* prompt = Find("ControllerText")->GetComponent<TextComponent>();
    EXPECT_TRUE(prompt->mVisible);
    EXPECT_FALSE(Find("KeyboardText")->GetComponent<TextComponent>()->mVisible);
    EXPECT_FALSE(prompt->mTexts[TextComponent::Basque].empty());
    EXPECT_NE(prompt->mTexts[TextComponent::Basque], prompt->mTexts[TextComponent::English]);
    // The intro's captions and prompts, in each language, fit its fixed shot.
    std::vector<TextComponent*> introTexts;
    Manager::CollectComponents(introTexts);
    EXPECT_GT(introTexts.size(), 3u);
    for (int language = 0; language < TextComponent::LanguageCount; ++language)
        for (const TextComponent* text : introTexts)
            ExpectWrittenAndInView(*text, language, ViewSpan());
    ASSERT_NO_FATAL_FAILURE(SkipTheIntro());
    // The d-pad moves through the main menu, and A plays.
    PressButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    const std::string below = MenuSelection();
    EXPECT_NE(below, "PlayMain");
    EXPECT_FALSE(below.empty());
    Run(0.5);
    PressButton(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(MenuSelection(), "PlayMain");
    Run(0.5);
    ASSERT_NO_FATAL_FAILURE(Play());

    // The end level, called up as a level entry of the hub's list would.
    GoToLevel("FinalLevel");
    ASSERT_TRUE(ReachLevel("FinalLevel", 1.0));
    ASSERT_NO_FATAL_FAILURE(PlayEndLevelToTheCredits());
    Credits* credits = Find("CreditsRoll")->GetComponent<Credits>();
    Run(3.5);   // the camera's glide to the market
    EXPECT_TRUE(Find("GoFasterCon")->GetComponent<TextComponent>()->mVisible);
    EXPECT_FALSE(Find("GoFasterKey")->GetComponent<TextComponent>()->mVisible);

    // Up on the d-pad: six times the speed.
    Transform2D* roll = TransformOf("CreditsRoll");
    float before = roll->mLocalTransform.mPosition.y;
    Run(1.0);
    const float normal = roll->mLocalTransform.mPosition.y - before;
    mHarness.ControllerButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    Frame();
    before = roll->mLocalTransform.mPosition.y;
    Run(1.0);
    EXPECT_NEAR(roll->mLocalTransform.mPosition.y - before, 6.0f * normal, 0.05f);
    mHarness.ControllerButton(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    Frame();

    // Every line of the roll and both hints, in each language: written, every letter in
    // the font, inside the market's view, and the lines clear of the hints beside them.
    const glm::vec2 view = ViewSpan();
    std::vector<TextComponent*> texts;
    Manager::CollectComponents(texts);
    int rollTexts = 0;
    for (int language = 0; language < TextComponent::LanguageCount; ++language)
    {
        float rollRight = view.x, hintLeft = view.y;
        for (const TextComponent* text : texts)
        {
            const GameObject* owner = text->mOwnerObj;
            const bool inRoll = owner->mParent && owner->mParent->mName == "CreditsRoll";
            if (!inRoll && owner->mName != "GoFasterKey" && owner->mName != "GoFasterCon")
                continue;
            rollTexts += language == 0;
            const glm::vec2 span = ExpectWrittenAndInView(*text, language, view);
            if (inRoll)
                rollRight = std::max(rollRight, span.y);
            else
                hintLeft = std::min(hintLeft, span.x);
        }
        EXPECT_LT(rollRight, hintLeft) << "a line runs over a hint in " << LanguageNames[language];
        Settings::Instance()->LanguageSelected = static_cast<uint32_t>(language);
        mHarness.RunFrames(1);
        Shot(std::string("whole-game-credits-") + LanguageNames[language]);
    }
    EXPECT_GT(rollTexts, 10);

    // Home once the roll is over.
    roll->mLocalTransform.mPosition.y = credits->mFinishY - 0.05f;
    ASSERT_TRUE(RunUntil([credits] { return !credits->mActive; }, 1.0));
    ASSERT_TRUE(ReachLevel("Tutorial", 10.0));
    mHarness.Stop();
    ExpectNoErrorLines();
}
