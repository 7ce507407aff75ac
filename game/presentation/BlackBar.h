#pragma once
// One letterbox bar. At rest it waits outside the view, inactive; a Cinematic event makes
// it glide (linearly, in mMoveTime seconds) to its place inside the view or back to where
// the level put it. A new event during a glide starts a fresh glide from where the bar is.
#include "core/Script.h"

class Transform2D;
struct Cinematic;

class BlackBar : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(BlackBar)

    BlackBar();
    ~BlackBar() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    void OnCinematic(const Cinematic* event);

    bool mUp = false;
    float mYInsideCamera = 0.0f;
    float mRestY = 0.0f;
    float mMoveTime = 1.0f;

private:
    Transform2D* mTransform = nullptr;
    float mStartY = 0.0f;
    float mTargetY = 0.0f;
    float mTimer = 0.0f;
};
