// Figures for the object model at level scale: loading a level file (every stored id is
// checked against the live tree), one frame's tree walks, saving and clearing. Times are
// this thread's processor time, the best of a few rounds, so that other work on the
// machine decides as little as it can.
#include "core/EngineGlobals.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/Factory.h"
#include "data/JsonFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{
    constexpr int kRounds = 3;

    double ThreadMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    double Milliseconds(double since)
    {
        return ThreadMs() - since;
    }

    // A level of groups of ten objects under World, each with a transform.
    void WriteLevel(const std::string& path, int objects)
    {
        Log::SetSink(nullptr);
        World = Manager::CreateObject("World", nullptr);
        GameObject* group = nullptr;
        for (int i = 0; i < objects; ++i)
        {
            GameObject* object = (i % 10 == 0 || group == nullptr) ? (group = World->AddChild("Group")) : group->AddChild("Item");
            object->GetOrAddComponent<Transform2D>()->mLocalTransform.mPosition.x = static_cast<float>(i);
        }
        Factory::SaveObjects(path.c_str());
        Manager::ClearWorld();
        NextObjectId = 0;
    }

    // Clearing the same tree built in place with a tag on every object and every group an
    // instance of an archetype, as a level's props and enemies are.
    double MeasureTaggedClear(int objects)
    {
        Archetype* crate = RegisterArchetype("BenchCrate");
        World = Manager::CreateObject("World", nullptr);
        GameObject* group = nullptr;
        for (int i = 0; i < objects; ++i)
        {
            const bool startsGroup = i % 10 == 0 || group == nullptr;
            GameObject* object = startsGroup ? (group = World->AddChild("Group")) : group->AddChild("Item");
            object->GetOrAddComponent<Transform2D>()->mLocalTransform.mPosition.x = static_cast<float>(i);
            object->mTag.AddTag(startsGroup ? "Cargo" : "Item");
            if (startsGroup)
            {
                object->mArchetype = "BenchCrate";
                crate->AddInstance(object);
            }
        }
        const auto start = ThreadMs();
        Manager::ClearWorld();
        const double clear = Milliseconds(start);
        UnloadArchetype("BenchCrate");
        NextObjectId = 0;
        return clear;
    }

    struct Figures
    {
        double parse, load, refresh, transforms, updates, save, clear, taggedClear;

        void KeepBest(const Figures& other)
        {
            parse = std::min(parse, other.parse);
            load = std::min(load, other.load);
            refresh = std::min(refresh, other.refresh);
            transforms = std::min(transforms, other.transforms);
            updates = std::min(updates, other.updates);
            save = std::min(save, other.save);
            clear = std::min(clear, other.clear);
            taggedClear = std::min(taggedClear, other.taggedClear);
        }
    };

    Figures Measure(const std::string& path, int objects)
    {
        WriteLevel(path, objects);
        Figures f{};
        auto start = ThreadMs();
        Json::Value parsed;
        JsonFile::Load(path, parsed, "Bench", "main");
        f.parse = Milliseconds(start);

        start = ThreadMs();
        Factory::LoadObjects(path.c_str());
        f.load = Milliseconds(start);

        constexpr int kFrames = 20;
        for (int frame = 0; frame < kFrames; ++frame)
        {
            start = ThreadMs();
            Manager::Refresh();
            f.refresh += Milliseconds(start) / kFrames;
            start = ThreadMs();
            Manager::UpdateWorldTransforms();
            f.transforms += Milliseconds(start) / kFrames;
            start = ThreadMs();
            Manager::UpdateObjects();
            f.updates += Milliseconds(start) / kFrames;
        }

        start = ThreadMs();
        Factory::SaveObjects(path.c_str());
        f.save = Milliseconds(start);

        start = ThreadMs();
        Manager::ClearWorld();
        f.clear = Milliseconds(start);
        NextObjectId = 0;
        f.taggedClear = MeasureTaggedClear(objects);
        return f;
    }
}

int main(int argc, char** argv)
{
    // Sizes may be given on the command line (for a profiler run of one size).
    std::vector<int> sizes = {1000, 5000, 20000};
    if (argc > 1)
    {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(std::atoi(argv[i]));
    }
    // A file of this run's own: two runs at once (a profiler's beside a plain one) would
    // read each other's levels.
    const std::string fileName = "dorvel_bench_level_" + std::to_string(getpid()) + ".json";
    const std::string path = (std::filesystem::temp_directory_path() / fileName).string();
    std::printf("object tree in groups of ten under World; the frame walks are Refresh, the world transforms\n"
                "and the updates of one frame (mean of 20); best of %d rounds of thread time. Goal: clearing, walking and saving grow linearly,\n"
                "so each figure's growth stays near the growth in objects (x5, then x4)\n", kRounds);
    std::printf("(tagged: clearing the tree with a tag on every object and every group an archetype's instance)\n");
    std::printf("%8s %9s %9s %9s %9s %9s %9s %9s %9s %9s\n", "objects", "parse ms", "load ms", "refresh", "transforms",
                "updates", "walks ms", "save ms", "clear ms", "tagged ms");
    Figures previous{};
    int previousCount = 0;
    for (int objects : sizes)
    {
        Figures f = Measure(path, objects);
        for (int round = 1; round < kRounds; ++round)
            f.KeepBest(Measure(path, objects));
        const double walks = f.refresh + f.transforms + f.updates;
        std::printf("%8d %9.2f %9.2f %9.3f %9.3f %9.3f %9.3f %9.2f %9.2f %9.2f\n", objects, f.parse, f.load, f.refresh,
                    f.transforms, f.updates, walks, f.save, f.clear, f.taggedClear);
        if (previousCount > 0)
        {
            const double before = previous.refresh + previous.transforms + previous.updates;
            std::printf("%8s growth x%.0f objects: load x%.1f  walks x%.1f  save x%.1f  clear x%.1f  tagged x%.1f\n", "",
                        static_cast<double>(objects) / previousCount, f.load / previous.load, walks / before,
                        f.save / previous.save, f.clear / previous.clear, f.taggedClear / previous.taggedClear);
        }
        previous = f;
        previousCount = objects;
    }
    std::filesystem::remove(path);
    return 0;
}
