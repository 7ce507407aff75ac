// The CPU cost of a frame of a real level: the shipped level runs for a fixed number of
// frames at a fixed frame time while Dezira runs, jumps, flies and swings on scripted keys,
// and each frame is timed in three parts (the update walk with the scripts, the collision
// pass, the draw submission) and whole (with the buffer swap). The level plays in a copy of
// the repository's Assets, so nothing of the repository is rewritten.
// Needs an X display (Xvfb). Goal: update + collisions + draw submission under 2 ms.
//
//     bench_frame [level name] [frames] [stations | enemies [count] | boss]   (default "Lvl01", 1200 frames)
//
// With "stations" every station of the ship works meanwhile: the engine is broken and
// bleeds, the cannon fires and is refilled, the dash and the flamethrower run their cycles.
// With "enemies" (count 60 unless given) that many enemies of every kind live on and around
// the ship: grunts and bombers boarding, kamikazes and archers flying at it; one that dies
// or leaves is replaced before the next frame (outside the timed part).
// With "boss" (on "FinalBoss") the stations work too, and the boss skips its entrance for
// the busiest moment of its fight: a full wave of its crew called, and its flame at the
// ship. The program's peak memory is printed at the end (goal for the boss: under 300 MB).
#include "BenchFolder.h"
#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameState.h"
#include "core/Main.h"
#include "core/MainLoop.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "game/GameEvents.h"
#include "game/enemies/BackBoss.h"
#include "game/enemies/FinalBoss.h"
#include "game/enemies/FrontBoss.h"
#include "game/ship/StationCannonUp.h"
#include "game/ship/StationDash.h"
#include "game/ship/StationFlammer.h"
#include "graphics/GraphicSys.h"
#include "physics/CollisionSystem.h"
#include "platform/InputManager.h"
#include "platform/NewAudioManager.h"

#include <GL/glew.h>
#include <SDL_keycode.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
    constexpr float FrameSeconds = 1.0f / 60.0f;
    constexpr int WarmUpFrames = 60;

    using Clock = std::chrono::steady_clock;

    double Milliseconds(Clock::time_point from, Clock::time_point to)
    {
        return std::chrono::duration<double, std::milli>(to - from).count();
    }

    struct Figures
    {
        std::vector<double> samples;
        void Add(double value) { samples.push_back(value); }
        double Percentile(double p)
        {
            std::sort(samples.begin(), samples.end());
            return samples.empty() ? 0.0 : samples[static_cast<size_t>(p * (samples.size() - 1))];
        }
        double Mean() const
        {
            double sum = 0.0;
            for (double value : samples)
                sum += value;
            return samples.empty() ? 0.0 : sum / samples.size();
        }
    };

    // Dezira's scripted keys: runs right and left along the deck, jumps and flies now and
    // then, and swings her wrench.
    void ScriptKeys(int frame)
    {
        const int phase = frame % 240;
        const auto hold = [](SDL_Keycode key, bool down) {
            KeyState& state = KeyboardStates[key];
            state = down ? (state == KeyStates::Up || state == KeyStates::Released ? KeyStates::Pressed : KeyStates::Held)
                         : (state == KeyStates::Pressed || state == KeyStates::Held ? KeyStates::Released : KeyStates::Up);
        };
        hold(SDLK_d, phase < 80);
        hold(SDLK_a, phase >= 120 && phase < 200);
        hold(SDLK_w, phase >= 40 && phase < 90);
        hold(SDLK_SPACE, phase == 100 || phase == 210);
    }

    template <class T>
    T* StationOf(const char* name)
    {
        GameObject* object = Manager::FindObject(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Keeps every station at work: the engine broken from the start, a cannon shot every
    // quarter second (refilled when empty), a dash and a flame cycle whenever they are ready.
    void WorkStations(int frame)
    {
        if (frame == WarmUpFrames)
        {
            BreakRoomEvent engine;
            engine.station = 1;
            GameEvents::Send(engine);
        }
        if (StationCannonUp* cannon = StationOf<StationCannonUp>("SCannonUp"); cannon && frame % 15 == 0)
        {
            if (cannon->mAmmo == 0)
                cannon->RefillAmmo();
            cannon->Shoot();
        }
        if (StationDash* dash = StationOf<StationDash>("SDash"); dash && dash->CanBeUsed() && dash->mChargeTimer < 0.0f)
            dash->StartDash();
        if (StationFlammer* flammer = StationOf<StationFlammer>("SCannonDown"))
            flammer->Ignite();
    }

    // Keeps count enemies alive around the ship, by id (their scripts remove them).
    class EnemyCrowd
    {
    public:
        explicit EnemyCrowd(int count) : mIds(static_cast<size_t>(count), 0u) {}

        void TopUp()
        {
            const char* const kinds[] = {"Grunt", "Bomber", "Kamikaze", "Archer"};
            for (size_t i = 0; i < mIds.size(); ++i)
            {
                GameObject* live = mIds[i] ? Manager::FindObjectById(mIds[i]) : nullptr;
                if (live && live->mAlive)
                    continue;
                Archetype* source = FindArchetype(kinds[i % 4]);
                GameObject* enemy = source ? source->Instantiate(1.0f, 1.0f) : nullptr;
                mIds[i] = enemy ? enemy->mId : 0u;
                if (!enemy)
                    continue;
                enemy->mTag.AddTag("DontSerialize");
                // Spread over a box round the ship: ground enemies near its entries, flyers above.
                const float x = -14.0f + static_cast<float>((i * 7) % 36);
                const float y = -5.0f + static_cast<float>((i * 5) % 16);
                enemy->GetComponent<Transform2D>()->SetWorldPos(glm::vec3(x, y, 0.0f));
                ++mSpawned;
            }
        }

        int Spawned() const { return mSpawned; }

    private:
        std::vector<uint32_t> mIds;
        int mSpawned = 0;
    };

    // Once warmed up, hands the boss straight to its director: every kind of its crew at the
    // most a call brings, and its flame attack.
    void StartBossFight(int frame)
    {
        if (frame != WarmUpFrames)
            return;
        GameObject* root = Manager::FindObject("FinalBoss");
        GameObject* head = root ? root->FindChild("Head") : nullptr;
        FinalBoss* boss = head ? head->GetComponent<FinalBoss>() : nullptr;
        if (!boss)
        {
            std::fprintf(stderr, "no boss in this level: the frames run without it\n");
            return;
        }
        boss->mGruntRangeS = boss->mGruntRangeE;
        boss->mArcherRangeS = boss->mArcherRangeE;
        boss->mKamikazeRangeS = boss->mKamikazeRangeE;
        boss->mBomberRangeS = boss->mBomberRangeE;
        boss->SpawnWaves();
        for (Component* entrance : {static_cast<Component*>(head->GetComponent<FrontBoss>()),
                                    static_cast<Component*>(head->GetComponent<BackBoss>())})
            if (entrance)
                entrance->mActive = false;
        GameEvents::Send(ActivateMidBoss{});
        boss->mStartTimer = boss->mStartDelay + 1.0f;
        boss->GoTo(FinalBoss::FireAttack);
    }

    // The program's peak resident memory so far, in megabytes (0 where it cannot be read).
    double PeakMegabytes()
    {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmHWM:", 0) == 0)
                return std::atof(line.c_str() + 6) / 1024.0;
        return 0.0;
    }
}

int main(int argc, char** argv)
{
    const std::string level = argc > 1 ? argv[1] : "Lvl01";
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1200;
    const std::string mode = argc > 3 ? argv[3] : "";
    const bool boss = mode == "boss";
    const bool stations = boss || mode == "stations";
    const bool enemies = mode == "enemies";
    const int enemyCount = enemies && argc > 4 ? std::max(1, std::atoi(argv[4])) : 60;
    const std::filesystem::path source = DORVEL_SOURCE_DIR;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dorvel_bench_frame_" + std::to_string(getpid()));
    if (!PrepareBenchFolder(source, folder, level, "bench_frame"))
        return 1;

    GameState* state = Dorvelhaven::StartUp();
    if (!state)
    {
        std::fprintf(stderr, "start-up failed (is DISPLAY set?)\n");
        return 1;
    }
    MainLoop loop(state, Dorvelhaven::LevelServices());

    Figures update, collisions, simulation, draw, cpu, whole;
    EnemyCrowd crowd(enemies ? enemyCount : 0);
    for (int frame = 0; frame < WarmUpFrames + frames; ++frame)
    {
        const Clock::time_point start = Clock::now();
        state->HandleInput();
        ScriptKeys(frame);
        if (stations)
            WorkStations(frame);
        if (enemies)
            crowd.TopUp();
        if (boss)
            StartBossFight(frame);
        DeltaTime = FrameSeconds;

        const Clock::time_point updateStart = Clock::now();
        Manager::Refresh(World);
        Manager::UpdateWorldTransforms();
        Manager::UpdateObjects(World);
        UpdateVoices();
        const Clock::time_point collisionStart = Clock::now();
        CollisionSystem::UpdateCollisions();
        const Clock::time_point drawStart = Clock::now();
        GraphicSys::Render();
        const Clock::time_point drawEnd = Clock::now();
        GraphicSys::SwapBuffers();
        glFinish();
        LevelTime += DeltaTime;
        if (GameObject* player = Manager::FindObject("Player"))
            ShipDistance += GameHooks::ShipFrameTravel(*player);
        const Clock::time_point end = Clock::now();

        if (frame < WarmUpFrames)
            continue;
        update.Add(Milliseconds(updateStart, collisionStart));
        collisions.Add(Milliseconds(collisionStart, drawStart));
        simulation.Add(Milliseconds(updateStart, drawStart));
        draw.Add(Milliseconds(drawStart, drawEnd));
        cpu.Add(Milliseconds(updateStart, drawEnd));
        whole.Add(Milliseconds(start, end));
    }

    std::printf("frame of \"%s\", %d frames at %.4f s after %d warm-up frames, %zu objects:\n", level.c_str(),
                frames, FrameSeconds, WarmUpFrames, [] {
                    std::vector<GameObject*> objects;
                    Manager::CollectObjects(objects);
                    return objects.size();
                }());
    if (enemies)
        std::printf("  %d live enemies kept round the ship (%d made in all)\n", enemyCount, crowd.Spawned());
    std::printf("  %-24s %9s %9s %9s %9s\n", "ms per frame", "mean", "median", "p95", "max");
    const auto row = [](const char* name, Figures& figures) {
        std::printf("  %-24s %9.3f %9.3f %9.3f %9.3f\n", name, figures.Mean(), figures.Percentile(0.5),
                    figures.Percentile(0.95), figures.Percentile(1.0));
    };
    row("update", update);
    row("collisions", collisions);
    row("update + collisions", simulation);
    row("draw submission", draw);
    row("CPU (the three)", cpu);
    row("whole frame (with swap)", whole);
    std::printf("  goal: CPU under 2 ms per frame (median %.3f ms: %s)\n", cpu.Percentile(0.5),
                cpu.Percentile(0.5) < 2.0 ? "met" : "missed");
    std::printf("  peak memory of the program: %.1f MB\n", PeakMegabytes());

    Dorvelhaven::ShutDown(loop);
    std::filesystem::current_path(source);
    std::filesystem::remove_all(folder);
    return 0;
}
