#pragma once
// The celebration at the end of the game: four emitters ("red", "green", "blue", "yellow"
// below this object) fire bursts, each after a delay drawn from its own range, for as long
// as mPlaying is set.
#include "core/Script.h"

#include <glm/vec2.hpp>

class ParticleSystem;

class Confetti : public Script
{
    DORVEL_COMPONENT(Confetti)

    static constexpr int Colours = 4;  // red, green, blue, yellow: the order they fire in

    void Initialize() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Draws every colour's delay anew from its range.
    void DrawTimers();

    bool mPlaying = false;
    // Delay ranges before a colour's next burst (x min, y max), seconds.
    glm::vec2 mRandRed{0.0f, 0.0f};
    glm::vec2 mRandGreen{0.0f, 0.0f};
    glm::vec2 mRandBlue{0.0f, 0.0f};
    glm::vec2 mRandYellow{0.0f, 0.0f};

private:
    glm::vec2& RangeOf(int colour);
    float DrawDelay(int colour);

    float mTimers[Colours] = {};
    ParticleSystem* mEmitters[Colours] = {};
};
