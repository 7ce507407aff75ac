#pragma once
// Collects the engine's log lines while a test runs. Loader threads log too, so the lines
// are guarded by a lock (test code only; the engine itself takes none).
#include "core/Log.h"

#include <mutex>
#include <string>
#include <vector>

class LogCapture
{
public:
    LogCapture()
    {
        Log::SetSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(mMutex);
            mLines.push_back(line);
        });
    }
    ~LogCapture() { Log::SetSink(nullptr); }

    std::vector<std::string> Lines() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mLines;
    }
    // The number of lines that contain the text.
    int Count(const std::string& text) const
    {
        int count = 0;
        for (const auto& line : Lines())
            count += line.find(text) != std::string::npos;
        return count;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mLines.clear();
    }

private:
    mutable std::mutex mMutex;
    std::vector<std::string> mLines;
};
