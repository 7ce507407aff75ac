/*
 * Gives the fuzz targets a scratch folder, file access inside it and the check that a saved file
 * survives another load. Start makes the folder the current directory, so the relative paths used
 * by Write, Read and the engine's loaders land there; it must run before any of them. RoundTrip
 * calls it itself, then compares two saves, not the input with its save, since a loader may drop
 * or repair what it reads.
 */
#include "FuzzSupport.h"

#include "core/EngineGlobals.h"
#include "data/FileSystem.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace Fuzz
{
    void Start()
    {
        static bool started = false;
        if (started)
            return;
        started = true;
        std::string folder = (std::filesystem::temp_directory_path() / "dorvel-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and
        // folder then holds the real name.
        if (mkdtemp(folder.data()) == nullptr)
        {
            std::perror("mkdtemp");
            std::abort();
        }
        std::filesystem::current_path(folder);
        // The log prints every refusal on standard output; libFuzzer reports on standard error.
        if (std::freopen("/dev/null", "w", stdout) == nullptr)
            std::perror("freopen");
        EditorMode = true;
    }

    std::string Bytes(const uint8_t* data, size_t size)
    {
        return std::string(reinterpret_cast<const char*>(data), size);
    }

    std::string Write(const std::string& relativePath, const std::string& bytes)
    {
        if (!FileSystem::WriteTextAtomically(relativePath, bytes))
        {
            std::fprintf(stderr, "cannot write %s in the fuzz folder\n", relativePath.c_str());
            std::abort();
        }
        return relativePath;
    }

    std::string Read(const std::string& relativePath)
    {
        return FileSystem::ReadText(relativePath).value_or(std::string());
    }

    void RoundTrip(const std::string& inputPath, const uint8_t* data, size_t size, LoadAndSave loadAndSave,
                   const char* what)
    {
        Start();
        Write(inputPath, Bytes(data, size));
        // Saves left by the input before would otherwise pass for this one's.
        FileSystem::Remove("First.json");
        FileSystem::Remove("Second.json");
        // Refusing the raw input is a normal outcome; refusing the engine's own save is not.
        if (!loadAndSave(inputPath, "First.json"))
            return;
        const std::string first = Read("First.json");
        const bool loadedAgain = loadAndSave("First.json", "Second.json");
        const std::string second = Read("Second.json");
        if (loadedAgain && first == second)
            return;
        std::fprintf(stderr, "%s: the saved file loads back differently.\n--- first save ---\n%s\n--- second save ---\n%s\n",
                     what, first.c_str(), loadedAgain ? second.c_str() : "(nothing loaded)");
        std::abort();
    }
}
