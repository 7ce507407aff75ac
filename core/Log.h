#pragma once
// The engine's log: one line on standard output per problem, then the caller skips the
// operation and carries on. The editor console listens to the same lines.
#include <functional>
#include <string>

namespace Log
{
    // Prints "ERROR: in file <source> in function <function>: <text>" and a line end.
    void Error(const std::string& source, const std::string& function, const std::string& text);

    // Prints the text as it stands followed by a line end (warnings, notices).
    void Line(const std::string& text);

    // Receives every line written through this module (used by the editor console and tests).
    using Sink = std::function<void(const std::string& line)>;
    void SetSink(Sink sink);

    // A second receiver beside the sink: the editor's console, set only while an editor
    // exists (never during a threaded asset load, so it runs on the main thread alone).
    void SetConsole(Sink console);
}
