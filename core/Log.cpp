#include "core/Log.h"

#include <cstdio>

namespace
{
    Log::Sink gSink;
}

namespace Log
{
    void Error(const std::string& source, const std::string& function, const std::string& text)
    {
        Line("ERROR: in file " + source + " in function " + function + ": " + text);
    }

    void Line(const std::string& text)
    {
        std::fputs(text.c_str(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        if (gSink)
            gSink(text);
    }

    void SetSink(Sink sink)
    {
        gSink = std::move(sink);
    }
}
