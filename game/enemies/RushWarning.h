#pragma once
// The warning before the boss rushes the ship: three bars at the ship's height that blink
// (fade in over a second, out over the next) from the start of the rush's wind-up to its end.
#include "core/Script.h"

#include <array>

class SpriteComponent;
struct EndRushShipAnticip;
struct StartRushShip;

class RushWarning : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(RushWarning)

public:
    // The bars stand this far below the ship's origin, across its decks.
    static constexpr float BelowShip = 4.0f;

    RushWarning();
    ~RushWarning() override;

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    std::array<float, 3> mBarAlphas{1.0f, 1.0f, 1.0f};
    float mTimer = 0.0f;
    float mBlinkPeriod = 1.0f;
    bool mFadingIn = true;

private:
    void OnStart(const StartRushShip* event);
    void OnEnd(const EndRushShipAnticip* event);
    void SetBars(bool visible, float share);

    std::array<SpriteComponent*, 3> mBars{};
};
