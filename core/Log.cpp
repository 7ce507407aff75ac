/*
 * Writes each log line to standard output and then to up to two receivers, all under one mutex, so
 * lines from several threads never mix.
 */
#include "core/Log.h"

#include <cstdio>
#include <mutex>

namespace
{
    Log::Sink gSink;
    Log::Sink gConsole;
    // Loader threads may log at the same time as each other and the main thread.
    std::mutex gLineMutex;
}

namespace Log
{
    void Error(const std::string& source, const std::string& function, const std::string& text)
    {
        Line("ERROR: in file " + source + " in function " + function + ": " + text);
    }

    void Line(const std::string& text)
    {
        // Held while both receivers run, and not recursive: a receiver that calls back into this
        // module would lock up.
        const std::lock_guard<std::mutex> lock(gLineMutex);
        std::fputs(text.c_str(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        if (gSink)
            gSink(text);
        if (gConsole)
            gConsole(text);
    }

    void SetSink(Sink sink)
    {
        const std::lock_guard<std::mutex> lock(gLineMutex);
        gSink = std::move(sink);
    }

    void SetConsole(Sink console)
    {
        const std::lock_guard<std::mutex> lock(gLineMutex);
        gConsole = std::move(console);
    }
}
