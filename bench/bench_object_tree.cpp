// Figures for the object model at level scale: loading a level file (every stored id is
// checked against the live tree), one frame's tree walks, saving and clearing.
#include "core/EngineGlobals.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Factory.h"
#include "data/JsonFile.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace
{
    double Milliseconds(const std::chrono::steady_clock::time_point& since)
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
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
}

int main()
{
    const std::string path = (std::filesystem::temp_directory_path() / "dorvel_bench_level.json").string();
    for (int objects : {500, 2000, 5000})
    {
        WriteLevel(path, objects);
        auto start = std::chrono::steady_clock::now();
        Json::Value parsed;
        JsonFile::Load(path, parsed, "Bench", "main");
        const double parse = Milliseconds(start);

        start = std::chrono::steady_clock::now();
        Factory::LoadObjects(path.c_str());
        const double load = Milliseconds(start);

        constexpr int kFrames = 20;
        start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame)
        {
            Manager::Refresh();
            Manager::UpdateWorldTransforms();
            Manager::UpdateObjects();
        }
        const double frame = Milliseconds(start) / kFrames;

        start = std::chrono::steady_clock::now();
        Factory::SaveObjects(path.c_str());
        const double save = Milliseconds(start);

        start = std::chrono::steady_clock::now();
        Manager::ClearWorld();
        const double clear = Milliseconds(start);
        NextObjectId = 0;

        std::printf("%5d objects: parse alone %7.2f ms  load %8.2f ms  frame walks %6.3f ms  save %7.2f ms  clear %7.2f ms\n",
                    objects, parse, load, frame, save, clear);
    }
    std::filesystem::remove(path);
    return 0;
}
