#pragma once
// The whole program in edit mode on the "basic" fixture levels, with helpers to drive the
// editor as a designer would: keys, chords, the mouse, and the level's JSON as the editor
// would save it (child lists in id order, since undo brings objects back as last children).
// The mouse is scripted only: real pointer events, which other test programs on the same
// display cause, are dropped.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "editor/DorvelEditor.h"
#include "editor/GuiPlatform.h"
#include "level/LevelHarness.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

class EditorSession
{
public:
    static constexpr int Width = 1280;
    static constexpr int Height = 720;

    EditorSession() : mHarness("basic")
    {
        mHarness.mSettings["NoEditor"] = false;
        mHarness.mSettings["ResWidth"] = Width;
        mHarness.mSettings["ResHeight"] = Height;
    }

    ~EditorSession()
    {
        mHarness.Stop();
        GuiMouseInsideWindow = IsMouseInsideWindow;
    }

    bool Start()
    {
        if (!mHarness.Start())
            return false;
        // Test programs run side by side on one display: the real pointer is not this test's
        // (the harness passes on only the mouse events it queues).
        GuiMouseInsideWindow = [] { return true; };
        mHarness.RunFrames(2);
        return DorvelEditor::Existing() != nullptr;
    }

    DorvelEditor& Editor() { return *DorvelEditor::Instance(); }
    LevelHarness& Harness() { return mHarness; }
    void Frames(int count) { mHarness.RunFrames(count); }

    // A key pressed and let go, each seen by the loop for a frame.
    void Tap(SDL_Keycode key)
    {
        mHarness.KeyDown(key);
        Frames(1);
        mHarness.KeyUp(key);
        Frames(1);
    }
    // Ctrl held from an earlier frame, then the key.
    void Chord(SDL_Keycode key)
    {
        mHarness.KeyDown(SDLK_LCTRL);
        Frames(2);
        Tap(key);
        mHarness.KeyUp(SDLK_LCTRL);
        Frames(1);
    }

    // Moves the mouse over the window, seen by the loop for a frame.
    void MouseTo(int x, int y)
    {
        mHarness.MouseMove(x, y);
        Frames(1);
    }
    void Button(bool down)
    {
        mHarness.MouseButton(down);
        // The GUI sees a button from its second frame down.
        Frames(2);
    }
    void Click(int x, int y)
    {
        MouseTo(x, y);
        Button(true);
        Button(false);
    }

    // The level as its file would hold it, child lists ordered by id.
    static Json::Value LevelJson()
    {
        Json::Value record;
        if (World)
            World->ToJson(record);
        Order(record);
        return record;
    }

private:
    static void Order(Json::Value& record)
    {
        Json::Value& children = record["mChildList"];
        if (!children.isArray())
            return;
        std::vector<Json::Value> list(children.begin(), children.end());
        for (Json::Value& child : list)
            Order(child);
        std::sort(list.begin(), list.end(),
                  [](const Json::Value& a, const Json::Value& b) { return a["mId"].asUInt() < b["mId"].asUInt(); });
        children = Json::Value(Json::arrayValue);
        for (const Json::Value& child : list)
            children.append(child);
    }

    LevelHarness mHarness;
};
