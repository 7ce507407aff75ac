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
        // Test programs run side by side on one display: the pointer and the mouse events
        // other windows cause are not this test's. Only the mouse this test scripts counts.
        GuiMouseInsideWindow = [] { return true; };
        SDL_GetEventFilter(&sPreviousFilter, &sPreviousData);
        SDL_SetEventFilter(ScriptedMouseOnly, nullptr);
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
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.which = ScriptedMouse;
        event.motion.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
        Frames(1);
        mX = x;
        mY = y;
    }
    void Button(bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.which = ScriptedMouse;
        event.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = mX;
        event.button.y = mY;
        SDL_PushEvent(&event);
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
    static constexpr Uint32 ScriptedMouse = 0x5eed;
    static inline SDL_EventFilter sPreviousFilter = nullptr;
    static inline void* sPreviousData = nullptr;

    static int ScriptedMouseOnly(void*, SDL_Event* event)
    {
        switch (event->type)
        {
        case SDL_MOUSEMOTION:
            if (event->motion.which != ScriptedMouse)
                return 0;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event->button.which != ScriptedMouse)
                return 0;
            break;
        case SDL_MOUSEWHEEL:
            return 0;
        default:
            break;
        }
        return sPreviousFilter ? sPreviousFilter(sPreviousData, event) : 1;
    }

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
    int mX = 0;
    int mY = 0;
};
