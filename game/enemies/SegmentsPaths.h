#pragma once
// Marks one piece of the final boss's body (a segment or the tail). The head's
// FinalBossPaths moves the piece; this script only keeps a time offset designers may set.
#include "core/Script.h"
#include "game/ship/Path.h"

#include <queue>

class Transform2D;

class SegmentsPaths : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(SegmentsPaths)

    void Initialize() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    std::queue<Path> mPaths;
    Path mPath;
    float mOffsetTime = 0.0f;

private:
    Transform2D* mTransform = nullptr;
};
