#pragma once
// The cannon's ammunition counter: shows the count (two digits at least), with the panel
// it sits on, for a few seconds after each shown update from the cannon or reload station.
#include "core/Script.h"

class SpriteComponent;
class TextComponent;
struct ActivateHUD;
struct UpdateAmmoHUD;

class AmmoHUD : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(AmmoHUD)

    AmmoHUD();
    ~AmmoHUD() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    void OnUpdateAmmoHUD(const UpdateAmmoHUD* event);
    void OnActivateHUD(const ActivateHUD* event);

    static constexpr float ShowTime = 3.0f;

    TextComponent* mText = nullptr;
    float mDisplayTimer = 0.0f;
    bool mEnabled = false;

private:
    // Shows or hides the count together with its panel and the panel's icon.
    void SetShown(bool shown);
};
