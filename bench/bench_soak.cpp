// A long soak over every shipped level: the real frame loop on the real clock, a level at a
// time for a while before the next one is entered, under random keyboard presses and then,
// in every other stretch, a game controller (one that exists only inside SDL) pressed and
// steered at random. Prints the frame-time percentiles per level and overall, the peak
// memory of the program and every error line the game printed. Random input can also quit
// the game from the hub's exit window: the soak then counts it and starts that level again,
// so that it still runs for the time asked.
// Needs an X display (Xvfb). Run by hand (scripts/soak.sh):
//
//     bench_soak [minutes] [seconds per level]   (default 30 minutes, 60 s per level)
#include "BenchFolder.h"
#include "core/EngineGlobals.h"
#include "core/Log.h"
#include "core/Main.h"
#include "core/MainLoop.h"
#include "data/ResourceManager.h"
#include "tests/support/VirtualPad.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace
{
    using Clock = std::chrono::steady_clock;

    const SDL_Keycode PlayKeys[] = {SDLK_a, SDLK_d, SDLK_w, SDLK_s, SDLK_e, SDLK_SPACE, SDLK_h,
                                    SDLK_RETURN, SDLK_ESCAPE, SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};

    struct Percentiles
    {
        std::vector<double> samples;
        double At(double p)
        {
            if (samples.empty())
                return 0.0;
            std::sort(samples.begin(), samples.end());
            return samples[static_cast<size_t>(p * (samples.size() - 1))];
        }
    };

    void PushKey(SDL_Keycode key, bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.type = event.type;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&event);
    }

    std::vector<std::string> LevelNames()
    {
        std::vector<std::string> names;
        Json::Value list;
        if (JsonFile::Load("Assets/Levels/Levels.json", list, "bench_soak", "LevelNames"))
            for (const Json::Value& level : list["Levels"])
                names.push_back(FilePath(level["Objects"].asString()).mName);
        return names;
    }
}

int main(int argc, char** argv)
{
    const double minutes = argc > 1 ? std::max(0.1, std::atof(argv[1])) : 30.0;
    const double perLevel = argc > 2 ? std::max(5.0, std::atof(argv[2])) : 60.0;
    const std::filesystem::path source = DORVEL_SOURCE_DIR;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dorvel_bench_soak_" + std::to_string(getpid()));
    if (!PrepareBenchFolder(source, folder, "Logos", "bench_soak"))
        return 1;
    const std::vector<std::string> levels = LevelNames();

    std::vector<std::string> errors;
    Log::SetSink([&errors](const std::string& line) {
        if (line.rfind("ERROR", 0) == 0)
            errors.push_back(line);
    });
    GameState* state = Dorvelhaven::StartUp();
    if (!state)
    {
        std::fprintf(stderr, "start-up failed (is DISPLAY set?)\n");
        return 1;
    }
    MainLoop loop(state, Dorvelhaven::LevelServices());

    std::mt19937 random(20261227);
    std::bernoulli_distribution press(0.2), steer(0.1);
    std::uniform_int_distribution<int> stick(-32768, 32767);
    std::map<std::string, Percentiles> perLevelFrames;
    Percentiles all;
    std::vector<SDL_Keycode> held;
    VirtualPad pad;

    const Clock::time_point start = Clock::now();
    double elapsed = 0.0;
    int quits = 0;
    size_t stretch = 0;
    std::string current = "Logos";
    while (::Running)
    {
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (elapsed >= minutes * 60.0)
            break;
        // Each stretch enters the next level; every other one plays on the pad.
        if (const size_t now = static_cast<size_t>(elapsed / perLevel); now != stretch && !levels.empty())
        {
            stretch = now;
            current = levels[stretch % levels.size()];
            for (SDL_Keycode key : held)
                PushKey(key, false);
            held.clear();
            if (stretch % 2 == 1)
                pad.Attach("Soak pad");
            else
                pad.Detach();
            GoToLevel(current);
        }
        if (press(random))
        {
            if (pad.Attached())
            {
                const int button = std::uniform_int_distribution<int>(0, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)(random);
                pad.Button(static_cast<SDL_GameControllerButton>(button), random() % 2 == 0);
            }
            else
            {
                const SDL_Keycode key = PlayKeys[random() % std::size(PlayKeys)];
                const bool wasHeld = std::erase(held, key) > 0;
                PushKey(key, !wasHeld);
                if (!wasHeld)
                    held.push_back(key);
            }
        }
        if (pad.Attached() && steer(random))
            pad.Axis(static_cast<SDL_GameControllerAxis>(random() % SDL_CONTROLLER_AXIS_MAX),
                     static_cast<int16_t>(stick(random)));
        const Clock::time_point frameStart = Clock::now();
        const size_t errorsBefore = errors.size();
        loop.RunPass();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count();
        perLevelFrames[current].samples.push_back(ms);
        all.samples.push_back(ms);
        // A stop that logged no error is the player's own choice of the exit window.
        if (!::Running && errors.size() == errorsBefore)
        {
            ++quits;
            ::Running = true;
            GoToLevel(current);
        }
    }
    pad.Detach();

    std::printf("soak: %.1f minutes over %zu levels, %zu frames\n", elapsed / 60.0, levels.size(), all.samples.size());
    std::printf("  %-26s %8s %8s %8s %8s %8s\n", "frame ms", "frames", "p50", "p90", "p99", "max");
    const auto row = [](const std::string& name, Percentiles& figures) {
        std::printf("  %-26s %8zu %8.2f %8.2f %8.2f %8.2f\n", name.c_str(), figures.samples.size(), figures.At(0.5),
                    figures.At(0.9), figures.At(0.99), figures.At(1.0));
    };
    for (auto& [name, figures] : perLevelFrames)
        row(name, figures);
    row("all levels", all);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("  peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
    std::printf("  quits from the exit window: %d (the level started again after each)\n", quits);
    std::printf("  error lines: %zu\n", errors.size());
    for (const std::string& line : errors)
        std::printf("    %s\n", line.c_str());

    Dorvelhaven::ShutDown(loop);
    Log::SetSink(nullptr);
    std::filesystem::current_path(source);
    std::filesystem::remove_all(folder);
    return errors.empty() ? 0 : 1;
}
