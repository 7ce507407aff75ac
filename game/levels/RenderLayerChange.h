#pragma once
// Cross-fades the level's two views of a building when Dezira walks in: the outside
// layer fades away as the inside layer comes up, once per level. It waits switched off
// until the tutorial's door trigger sends ChangeRenderLayer.
#include "core/Script.h"

class RenderLayer;
struct ChangeRenderLayer;

class RenderLayerChange : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(RenderLayerChange)

    RenderLayerChange();
    ~RenderLayerChange() override;

    void Initialize() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    float mTimeToChangeLayers = 0.0f;
    // Not reset: the fade runs once per level.
    float mFadeTimer = 0.0f;

private:
    void OnChangeRenderLayer(const ChangeRenderLayer* event);

    RenderLayer* mInside = nullptr;
    RenderLayer* mOutside = nullptr;
};
