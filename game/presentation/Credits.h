#pragma once
// The credits roll: a tree of texts and pictures that climbs from where the level put it to
// a finish height (six times as fast while up is held) and then says it has ended. It is
// shown and started, or hidden and stopped, by CreditsActivation, from the end level and
// from the main menu's credits window. The two "go faster" hints are taken out of the roll
// so they stay on screen while it climbs.
#include "core/Script.h"

class GameObject;
class TextComponent;
class Transform2D;
struct CreditsActivation;

// Shows or hides every sprite and text of the tree (children first), in the layer "HUD".
void SetCreditsVisible(GameObject* object, bool on);

class Credits : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(Credits)

    Credits();
    ~Credits() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    void OnCreditsActivation(const CreditsActivation* event);

    static constexpr float FasterFactor = 6.0f;

    float mVelocity = 0.0f;
    float mFinishY = 0.0f;
    float mStartY = 0.0f;
    TextComponent* mGoFasterKey = nullptr;
    TextComponent* mGoFasterCon = nullptr;

private:
    TextComponent* TakeOutHint(const char* name);

    Transform2D* mTransform = nullptr;
};
