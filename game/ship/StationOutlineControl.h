#pragma once
// Switches a station's skeleton between its "normal" and "highlight" skins on the outline
// events for its own station number. It runs its Update only while a timed highlight is
// pending.
#include "core/Script.h"

class SpineAnimation;
struct StationOutlineEvent;

class StationOutlineControl : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(StationOutlineControl)

    StationOutlineControl();
    ~StationOutlineControl() override;

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    int32_t mStation = 0;
    float mHighlightTimer = 0.0f;

private:
    void OnOutline(const StationOutlineEvent* event);
    void ShowSkin(const char* skin);

    SpineAnimation* mSpine = nullptr;
};
