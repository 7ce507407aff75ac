#pragma once
// The "FPS Graph" overlay: the frame rate of the last 200 frames as a line, with the
// average and the current rate. In edit mode it sits centred at the bottom; in play mode in
// a corner of the screen chosen from its right-click menu. The line turns from red (an
// average of 25 or less) to green (60 or more).
#include "editor/EditorWindow.h"

#include <deque>

struct ImVec4;

class FpsGraph : public EditorWindow
{
public:
    void Draw(DorvelEditor& editor) override;
    bool DrawsInPlay() const override { return true; }

    static constexpr std::size_t HistorySize = 200;

    // Appends the rate of a frame of that length, dropping the oldest past the history size.
    static void AddFrame(std::deque<float>& history, float seconds);
    static float Average(const std::deque<float>& history);
    // The line colour for an average rate, each channel cut to whole 255ths.
    static ImVec4 LineColor(float average);

private:
    std::deque<float> mHistory;
};
