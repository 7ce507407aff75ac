// Every shipped level survives a few hundred frames of random play: first on the keyboard,
// then on a game controller plugged in mid-level, with random buttons and sticks. Menus
// open and close, levels may change under the random presses, Dezira runs into whatever is
// there: none of it may crash or print an error line. The presses are random but seeded
// per level, so a failure repeats.
#include "core/EngineGlobals.h"
#include "data/FilePath.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace
{
    constexpr int KeyboardFrames = 200;
    constexpr int ControllerFrames = 200;

    // The keys the game listens to in play and in its menus (no Ctrl: those are the
    // editor's and the debug shortcuts).
    const SDL_Keycode PlayKeys[] = {SDLK_a, SDLK_d, SDLK_w, SDLK_s, SDLK_e, SDLK_SPACE, SDLK_h,
                                    SDLK_RETURN, SDLK_ESCAPE, SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};
    const SDL_GameControllerButton PlayButtons[] = {
        SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
        SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_DPAD_UP,
        SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
        SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER};
    const SDL_GameControllerAxis PlayAxes[] = {SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY,
                                              SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY,
                                              SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};

    std::vector<std::string> LevelNames()
    {
        std::vector<std::string> names;
        Json::Value list;
        const std::string file = std::string(DORVEL_SOURCE_DIR) + "/Assets/Levels/Levels.json";
        if (JsonFile::Parse(FileSystem::ReadText(file).value_or(""), list))
            for (const Json::Value& level : list["Levels"])
                names.push_back(FilePath(level["Objects"].asString()).mName);
        return names;
    }

    template <class T, size_t N>
    const T& Pick(std::mt19937& random, const T (&choices)[N])
    {
        return choices[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
    }

    // Holds a few keys at a time: each frame one key may go down or come back up.
    void PlayKeyboard(LevelHarness& harness, std::mt19937& random)
    {
        std::vector<SDL_Keycode> held;
        std::bernoulli_distribution press(0.2);
        for (int frame = 0; frame < KeyboardFrames && ::Running; ++frame)
        {
            if (press(random))
            {
                const SDL_Keycode key = Pick(random, PlayKeys);
                if (std::erase(held, key) > 0)
                    harness.KeyUp(key);
                else
                {
                    harness.KeyDown(key);
                    held.push_back(key);
                }
            }
            harness.RunFrames(1);
        }
        for (SDL_Keycode key : held)
            harness.KeyUp(key);
        harness.RunFrames(1);
    }

    void PlayController(LevelHarness& harness, std::mt19937& random)
    {
        std::vector<SDL_GameControllerButton> held;
        std::bernoulli_distribution press(0.2), steer(0.1);
        std::uniform_int_distribution<int> stick(-32768, 32767);
        for (int frame = 0; frame < ControllerFrames && ::Running; ++frame)
        {
            if (press(random))
            {
                const SDL_GameControllerButton button = Pick(random, PlayButtons);
                const bool wasHeld = std::erase(held, button) > 0;
                harness.ControllerButton(button, !wasHeld);
                if (!wasHeld)
                    held.push_back(button);
            }
            if (steer(random))
                harness.ControllerAxis(Pick(random, PlayAxes), static_cast<int16_t>(stick(random)));
            harness.RunFrames(1);
        }
    }

    class Soak : public ::testing::TestWithParam<int>
    {
    };
}

TEST_P(Soak, RandomKeyboardAndControllerPlayLeavesNoErrorLine)
{
    const int index = GetParam();
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    harness.mSettings["NoEditor"] = true;
    harness.mSettings["Controller"] = true;
    harness.TakeShippedSettings();
    ASSERT_TRUE(harness.SetFirstLevel(index));
    ASSERT_TRUE(harness.Start());
    std::mt19937 random(static_cast<unsigned>(1000 + index));
    PlayKeyboard(harness, random);
    ASSERT_TRUE(harness.AttachController());
    PlayController(harness, random);
    harness.Stop();
    for (const std::string& line : log.Lines())
        if (line.rfind("ERROR", 0) == 0)
            ADD_FAILURE() << "error line: " << line;
}

INSTANTIATE_TEST_SUITE_P(Content, Soak, ::testing::Range(0, static_cast<int>(LevelNames().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = LevelNames()[info.param];
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });
