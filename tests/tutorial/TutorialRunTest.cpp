// The shipped level "Tutorial" played by a scripted Dezira from the hub's Play to level 1:
// keys through the real input, walks along the flat stretches and jumps from one spot to
// the next in place of the climbs. The lessons move on from their own triggers and
// dialogue chains; the sea lessons step from the wheel to the hand-over in order, each step
// once; a reload after the dash course starts at the hand-over; a controller takes the first
// steps as the keyboard does.
#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Settings.h"
#include "game/GameEvents.h"
#include "game/levels/ChickenAI.h"
#include "game/levels/NPC.h"
#include "game/levels/UpdateCameraTutorial.h"
#include "game/levels/UpdateShipTuto.h"
#include "game/levels/WorldMovement.h"
#include "game/presentation/CameraForTutorial.h"
#include "game/presentation/Dialogue.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/Station.h"
#include "game/ship/StationInterface.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"
#include "level/TestProbe.h"
#include "physics/ColliderComponent.h"
#include "physics/RigidBody.h"
#include "platform/InputActions.h"
#include "presentation/PresentationLevel.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
    // The longest frame the engine takes: the fewest frames for the tutorial's minutes of play.
    constexpr float FrameSeconds = 0.05f;

    enum class Pad { Keyboard, Controller };

    class TutorialRun : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            GameHooks::TutorialCheckpoint = 0;
            mHarness.mFrameSeconds = FrameSeconds;
            // The controller is used whenever one is plugged in.
            mHarness.mSettings["Controller"] = true;
            // The pictures need a window that shows the game; the checks alone run in a small
            // one, where the software renderer's frames cost far less.
            const glm::ivec2 window = PresentationLevel::TakesShots() ? PresentationLevel::PictureWindow : glm::ivec2(320, 180);
            ASSERT_TRUE(PresentationLevel::Start(mHarness, "Tutorial.json", window));
            ASSERT_NE(Tuto(), nullptr);
        }

        void TearDown() override { GameHooks::TutorialCheckpoint = 0; }

        // The hub's Play, as a player starts the tutorial: the camera reaches the main window,
        // accept clicks Play, the menu fades and Dezira walks in.
        void PlayFromHub(Pad pad)
        {
            mHarness.RunFrames(static_cast<int>(3.0f / FrameSeconds));
            Accept(pad);
            for (int frame = 0; frame < 1200 && InMenu; ++frame)
                mHarness.RunFrames(1);
            ASSERT_FALSE(InMenu);
            ASSERT_FALSE(InputBlocked);
        }

        UpdateShipTuto* Tuto() { return PresentationLevel::Find<UpdateShipTuto>("TutorialWatch"); }
        Transform2D& Player() { return *PresentationLevel::Find<Transform2D>("Player"); }
        float PlayerX() { return Player().mWorldTransform.mPosition.x; }
        float XOf(const char* name) { return PresentationLevel::Find<Transform2D>(name)->mWorldTransform.mPosition.x; }

        // One frame, noting every step the tutorial enters.
        void Frame()
        {
            mHarness.RunFrames(1);
            if (!Tuto())
                return;
            const UpdateShipTuto::Step step = Tuto()->CurrentStep();
            if (mSteps.empty() || mSteps.back() != step)
                mSteps.push_back(step);
        }

        bool RunUntil(const std::function<bool()>& done, float seconds)
        {
            for (int frame = 0; frame < static_cast<int>(seconds / FrameSeconds); ++frame)
            {
                if (done())
                    return true;
                Frame();
            }
            return done();
        }

        // Frames until the level switches (the tutorial's step machine is gone then).
        bool RunUntilLevelChange(float seconds)
        {
            const uint32_t start = CurrentLevel;
            for (int frame = 0; frame < static_cast<int>(seconds / FrameSeconds) && CurrentLevel == start; ++frame)
                mHarness.RunFrames(1);
            return CurrentLevel != start;
        }

        void Run(float seconds)
        {
            RunUntil([] { return false; }, seconds);
        }

        void Press(SDL_Keycode key)
        {
            mHarness.KeyDown(key);
            Frame();
            Frame();
            mHarness.KeyUp(key);
            Frame();
        }

        void Press(SDL_GameControllerButton button)
        {
            mHarness.ControllerButton(button, true);
            Frame();
            Frame();
            mHarness.ControllerButton(button, false);
            Frame();
        }

        void Accept(Pad pad)
        {
            if (pad == Pad::Controller)
                Press(SDL_CONTROLLER_BUTTON_A);
            else
                Press(SDLK_e);
        }

        void Hold(SDL_Keycode key, float seconds)
        {
            mHarness.KeyDown(key);
            Run(seconds);
            mHarness.KeyUp(key);
            Frame();
        }

        // Dezira walks (stick or keys) towards x until she reaches it or the walk has done
        // what it was for; false when the time runs out first.
        bool WalkTo(float x, Pad pad = Pad::Keyboard, const std::function<bool()>& done = nullptr, float seconds = 10.0f)
        {
            const bool right = PlayerX() < x;
            if (pad == Pad::Controller)
                mHarness.ControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, right ? 32767 : -32768);
            else
                mHarness.KeyDown(right ? SDLK_d : SDLK_a);
            const bool reached = RunUntil([&] { return (done && done()) || (right ? PlayerX() >= x : PlayerX() <= x); }, seconds);
            if (pad == Pad::Controller)
                mHarness.ControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
            else
                mHarness.KeyUp(right ? SDLK_d : SDLK_a);
            Run(0.2f);
            return reached;
        }

        // Dezira stands at the named object (at its height plus dy): a climb or a jump.
        void GoTo(const char* name, float dy = 0.0f)
        {
            const glm::vec3 at = PresentationLevel::Find<Transform2D>(name)->mWorldTransform.mPosition;
            Player().SetWorldPos({at.x, at.y + dy, 0.0f});
            // Standing still, Dezira keeps to the spot where she stopped.
            PresentationLevel::Find<PlayerMovement>("Player")->mIdlePosition = Player().mWorldTransform.mPosition;
            PresentationLevel::Find<RigidBody>("Player")->mVelocity = glm::vec3(0.0f);
            Run(0.3f);
        }

        bool Open(const char* name) { return PresentationLevel::Find<Dialogue>(name)->IsOpen(); }
        bool Shows(const char* name) { return PresentationLevel::Find<SpriteComponent>(name)->mVisible; }
        Station* StationOf(const char* name) { return PresentationLevel::Object(name)->GetDerivedComponent<Station>(); }
        ColliderComponent& ColliderOf(const char* name) { return *PresentationLevel::Object(name)->GetDerivedComponent<ColliderComponent>(); }
        StationInterface& Ship() { return *PresentationLevel::Find<StationInterface>("Player"); }

        // The harbour: the quay, the crates, the dummy, the shop and the hangar, up to the
        // sail-out from the dock.
        void HarbourLessons()
        {
            EXPECT_TRUE(Open("Moving"));
            // Along the quay the bridge and Dezira shots pass, and the market's view holds
            // Dezira until the jump and fly lessons open.
            ASSERT_TRUE(WalkTo(XOf("SeeMarket")));
            ASSERT_TRUE(RunUntil([this] { return Open("Flying"); }, 6.0f));
            EXPECT_TRUE(Open("Jumping"));
            EXPECT_FALSE(InputBlocked);

            // The fly lesson: the top of the crates closes it and brings the dummy's.
            GoTo("DiaFly");
            PresentationLevel::Shot(mHarness, "tutorial_crates");
            EXPECT_FALSE(Open("Flying"));
            EXPECT_TRUE(Open("Attacking"));

            // Three swings knock the dummy over: the door opens and the shopkeeper can talk.
            GoTo("Dummy", -1.5f);
            Player().SetWorldPos(PresentationLevel::Find<Transform2D>("Dummy")->mWorldTransform.mPosition + glm::vec3(-2.2f, -1.0f, 0.0f));
            Press(SDLK_d);   // facing the dummy
            for (int swing = 0; swing < 4 && !PresentationLevel::Find<NPC>("TalkShopKeeper")->mActivated; ++swing)
            {
                Press(SDLK_SPACE);
                Run(0.6f);
            }
            PresentationLevel::Shot(mHarness, "tutorial_dummy");
            ASSERT_TRUE(PresentationLevel::Find<NPC>("TalkShopKeeper")->mActivated);
            EXPECT_TRUE(ColliderOf("BlockingDoor1").mGhost);
            EXPECT_FALSE(Open("Attacking"));
            EXPECT_FALSE(PresentationLevel::Find<ChickenAI>("Chicken")->mAtDummy);

            // Through the open door to the shop: its trigger plays the shop texts once, then
            // the shopkeeper has his own word.
            ASSERT_TRUE(WalkTo(XOf("TalkShopKeeper"), Pad::Keyboard, [this] { return Open("MarketText1"); }));
            ASSERT_TRUE(Open("MarketText1"));
            PresentationLevel::Shot(mHarness, "tutorial_shop");
            bool shopTalked = false;
            for (int press = 0; press < 8 && Shows("DialogueBox"); ++press)
            {
                Press(SDLK_e);
                Run(0.6f);
                shopTalked = shopTalked || Open("ShopTalk");
            }
            EXPECT_TRUE(shopTalked);
            ASSERT_FALSE(Shows("DialogueBox"));
            Run(1.5f);
            EXPECT_FALSE(InputBlocked);

            // Into the hangar and up the gallery: the camera pans along the ship, Dezira runs
            // aboard, the chicken follows on and the mechanic tells of the broken rudder.
            ASSERT_TRUE(WalkTo(XOf("DeziraCameraXY") + 1.0f));
            GoTo("ShipCamera");
            EXPECT_TRUE(PresentationLevel::Find<ChickenAI>("Chicken")->IsBoarding());
            ASSERT_TRUE(RunUntil([] { return !InputBlocked; }, 3.0f));
            EXPECT_TRUE(Open("Fixing"));
            ASSERT_TRUE(StationOf("SRudder")->IsBroken());
            // The lever does nothing while the rudder is broken.
            GoTo("Lever", 1.2f);
            Press(SDLK_e);
            EXPECT_FALSE(ColliderOf("HangarMid").mGhost);
            GoTo("SRudder", 0.6f);
            PresentationLevel::Shot(mHarness, "tutorial_hangar");
            Hold(SDLK_e, 3.6f);
            ASSERT_FALSE(StationOf("SRudder")->IsBroken());
            EXPECT_FALSE(Open("Fixing"));
            EXPECT_TRUE(Open("Down"));

            // Down in the dock the lever opens the gate and the wheel's sail-out trigger.
            GoTo("Lever", 1.2f);
            EXPECT_FALSE(Open("Down"));
            EXPECT_TRUE(Open("Iteracting"));
            EXPECT_TRUE(Shows("ArrowHangar"));
            Press(SDLK_e);
            EXPECT_TRUE(ColliderOf("HangarMid").mGhost);
            EXPECT_TRUE(Open("Leaving"));
            EXPECT_TRUE(Shows("ArrowWheel"));
            PresentationLevel::Shot(mHarness, "tutorial_dock");
        }

        // At the wheel the ship sails out to its post at sea, and Dezira is free again.
        void SailOut()
        {
            GoTo("tutoWheel");
            Press(SDLK_e);
            UpdateCameraTutorial& sail = *PresentationLevel::Find<UpdateCameraTutorial>("Player");
            ASSERT_TRUE(sail.mSailingOut);
            EXPECT_TRUE(Open("Entering"));
            EXPECT_FALSE(Shows("ArrowWheel"));
            Run(3.0f);
            PresentationLevel::Shot(mHarness, "tutorial_sailout");
            ASSERT_TRUE(RunUntil([&] { return !sail.mSailingOut; }, 20.0f));
            EXPECT_FLOAT_EQ(PresentationLevel::Find<Transform2D>("Ship")->mLocalTransform.mPosition.x, 0.0f);
            EXPECT_FALSE(InputBlocked);
            EXPECT_EQ(Tuto()->CurrentStep(), UpdateShipTuto::WaitAtWheel);
            Run(1.0f);
            EXPECT_EQ(PresentationLevel::Find<ChickenAI>("Chicken")->mRouteStep, 4);
        }

        // Dashes through the course when its first rock is near, until the course has passed.
        bool DashThroughCourse()
        {
            return RunUntil(
                [this] {
                    if (Tuto()->CurrentStep() != UpdateShipTuto::FreeDashRun)
                        return true;
                    GameObject* course = Tuto()->mFreeDashCourse ? Manager::FindObjectById(Tuto()->mFreeDashCourse) : nullptr;
                    if (!course || course->mChildList.empty())
                        return false;
                    const float x = course->mChildList.front()->GetComponent<Transform2D>()->mWorldTransform.mPosition.x;
                    if (x < 55.0f && x > 20.0f && !Ship().mDashing && !Ship().mDashCharging)
                    {
                        GoTo("SDash", 0.6f);
                        Press(SDLK_e);
                    }
                    return false;
                },
                90.0f);
        }

        // At sea: the wheel, the first rock, the engine, the dash and the dash course.
        void SeaLessons()
        {
            // Until Dezira takes the wheel nothing moves: the real level stands, the HUD is away.
            EXPECT_FALSE(PresentationLevel::Find<WorldMovement>("RockArch")->mScrolling);
            EXPECT_FALSE(ColliderOf("SDash").mActive);
            GoTo("SWheel", 0.6f);
            Press(SDLK_e);
            ASSERT_TRUE(RunUntil([this] { return Tuto()->CurrentStep() == UpdateShipTuto::RockAndEngine; }, 2.0f));
            EXPECT_TRUE(Open("Moving"));
            EXPECT_TRUE(Ship().mNoBreak);
            ASSERT_NE(PresentationLevel::Object("firstStone"), nullptr);
            Run(6.0f);
            PresentationLevel::Shot(mHarness, "tutorial_first_rock");

            // The first rock comes and goes; the life is held full meanwhile.
            ASSERT_TRUE(RunUntil([this] { return Tuto()->mFirstStone == 0; }, 30.0f));
            EXPECT_FLOAT_EQ(ShipLife, 12.0f);
            EXPECT_TRUE(Open("ExitingWheel"));
            // The last rock breaks the engine; Dezira mends it once its lesson is up.
            ASSERT_TRUE(RunUntil([this] { return StationOf("SEngine")->IsBroken(); }, 40.0f));
            EXPECT_TRUE(Open("Failing"));
            ASSERT_TRUE(RunUntil([this] { return Open("Engining"); }, 8.0f));
            Press(SDLK_e);   // off the wheel
            GoTo("SEngine", 0.6f);
            Hold(SDLK_e, 3.6f);
            ASSERT_FALSE(StationOf("SEngine")->IsBroken());
            ASSERT_TRUE(RunUntil([this] { return Tuto()->CurrentStep() == UpdateShipTuto::DashLesson; }, 1.0f));

            // The dash lesson opens after its wait; the first dash ends it.
            ASSERT_TRUE(RunUntil([this] { return Open("DashEntering"); }, 4.0f));
            EXPECT_GE(Tuto()->mStepTimer, Tuto()->mDashPromptStart);
            EXPECT_TRUE(ColliderOf("SDash").mActive);
            GoTo("SDash", 0.6f);
            Press(SDLK_e);
            ASSERT_TRUE(RunUntil([this] { return Tuto()->CurrentStep() == UpdateShipTuto::FreeDashRun; }, 3.0f));
            EXPECT_NE(Tuto()->mFreeDashCourse, 0u);

            Run(3.0f);
            PresentationLevel::Shot(mHarness, "tutorial_dash_course");
            ASSERT_TRUE(DashThroughCourse());
            ASSERT_TRUE(RunUntil([this] { return Tuto()->CurrentStep() == UpdateShipTuto::HandOver; }, 1.0f));
            EXPECT_FALSE(Ship().mNoBreak);
            EXPECT_EQ(GameHooks::TutorialCheckpoint, 1);
            EXPECT_TRUE(PresentationLevel::Find<WorldMovement>("RockArch")->mScrolling);
        }

        LogCapture mLog;
        LevelHarness mHarness{LevelHarness::RepositoryData};
        std::vector<UpdateShipTuto::Step> mSteps;
    };
}

TEST_F(TutorialRun, AKeyboardPlayerGoesFromTheHubsPlayThroughTheTutorialIntoLevelOne)
{
    PlayFromHub(Pad::Keyboard);
    // The sea lessons' rocks wait for their lessons, however long the harbour takes.
    const char* const lessonRocks[] = {"Rock1", "lastRock", "DashRock1"};
    std::vector<float> waiting;
    for (const char* rock : lessonRocks)
        waiting.push_back(XOf(rock));
    HarbourLessons();
    if (HasFatalFailure())
        return;
    SailOut();
    if (HasFatalFailure())
        return;
    for (std::size_t i = 0; i < waiting.size(); ++i)
        EXPECT_FLOAT_EQ(XOf(lessonRocks[i]), waiting[i]) << lessonRocks[i];
    EXPECT_FALSE(StationOf("SEngine")->IsBroken());
    SeaLessons();
    if (HasFatalFailure())
        return;
    const std::vector<UpdateShipTuto::Step> order = {UpdateShipTuto::WaitAtWheel, UpdateShipTuto::RockAndEngine,
                                                     UpdateShipTuto::DashLesson, UpdateShipTuto::FreeDashRun,
                                                     UpdateShipTuto::HandOver};
    EXPECT_EQ(mSteps, order);

    // The first stretch of sea ends in level 1, and leaving the tutorial unlocks it. The
    // stretch's end is brought near: its minute of sailing is the sea levels' own ground.
    Settings::Instance()->progress = 0;
    PresentationLevel::Find<Transform2D>("ToLvl01")->mLocalTransform.mPosition.x = 30.0f;
    const uint32_t tutorial = CurrentLevel;
    ASSERT_TRUE(RunUntilLevelChange(20.0f));
    EXPECT_NE(CurrentLevel, tutorial);
    EXPECT_GE(Settings::Instance()->progress, 1);
    EXPECT_NE(PresentationLevel::Object("King"), nullptr);
}

TEST_F(TutorialRun, AControllerPlayerTakesTheFirstSteps)
{
    ASSERT_TRUE(mHarness.AttachController());
    PlayFromHub(Pad::Controller);
    ASSERT_TRUE(Settings::Instance()->ControllerInUse);
    // The stick walks Dezira along the quay into the bridge's shot.
    CameraForTutorial& director = *PresentationLevel::Find<CameraForTutorial>("Camera");
    ASSERT_TRUE(WalkTo(XOf("BridgeCamera") + 1.0f, Pad::Controller));
    EXPECT_EQ(director.mShotIndex, CameraForTutorial::BridgeCamera);
    // A jumps; the keyboard's jump key does nothing while the controller is in use.
    const float ground = Player().mWorldTransform.mPosition.y;
    Press(SDLK_w);
    Run(0.2f);
    EXPECT_NEAR(Player().mWorldTransform.mPosition.y, ground, 0.05f);
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(RunUntil([&] { return Player().mWorldTransform.mPosition.y > ground + 0.5f; }, 1.0f));
}

TEST_F(TutorialRun, AReloadAfterTheDashCourseStartsAtTheHandOver)
{
    PlayFromHub(Pad::Keyboard);
    GameHooks::TutorialCheckpoint = 1;
    TestProbe::sRequestRestart = true;
    PresentationLevel::Object("SeaPost")->AddChild("Restarter")->GetOrAddComponent<TestProbe>();
    mHarness.RunFrames(3);
    TestProbe::sRequestRestart = false;
    mSteps.clear();
    Run(0.5f);
    EXPECT_EQ(mSteps, std::vector<UpdateShipTuto::Step>{UpdateShipTuto::HandOver});
    EXPECT_FALSE(Ship().mNoBreak);
    EXPECT_TRUE(ColliderOf("SDash").mActive);
    EXPECT_TRUE(PresentationLevel::Find<WorldMovement>("RockArch")->mScrolling);
}

// Every dialogue the tutorial's scripts open leads, by its chain, through dialogues that
// exist and have words in the chosen language.
TEST_F(TutorialRun, EveryLessonChainReadsInEachLanguage)
{
    const char* const opened[] = {"Beginning", "Moving", "Jumping", "Flying", "Attacking", "MarketText1", "Fixing",
                                  "Down", "Iteracting", "Leaving", "Entering", "RecoveringLife", "ExitingWheel",
                                  "Failing", "Failing2", "Engining", "AnotherChancing", "DashEntering",
                                  "DashEntering2", "FreeDashing", "TryAgain", "ShopTalk"};
    const struct
    {
        uint32_t setting;
        int language;
    } languages[] = {{0, TextComponent::English}, {1, TextComponent::Basque}, {2, TextComponent::Spanish}};
    for (const auto& language : languages)
    {
        Settings::Instance()->LanguageSelected = language.setting;
        for (const char* first : opened)
        {
            std::set<std::string> seen;
            for (std::string name = first; !name.empty();)
            {
                SCOPED_TRACE("language " + std::to_string(language.setting) + ", chain from " + first + " at " + name);
                GameObject* object = PresentationLevel::Object(name.c_str());
                ASSERT_NE(object, nullptr);
                const Dialogue* dialogue = object->GetComponent<Dialogue>();
                TextComponent* text = object->GetComponent<TextComponent>();
                ASSERT_NE(dialogue, nullptr);
                ASSERT_NE(text, nullptr);
                ASSERT_EQ(text->ShownLanguage(), language.language);
                EXPECT_FALSE(text->mTexts[language.language].empty());
                ASSERT_TRUE(seen.insert(name).second) << "the chain runs in a circle";
                name = dialogue->mNextDialogue;
            }
        }
    }
    Settings::Instance()->LanguageSelected = 0;
}
