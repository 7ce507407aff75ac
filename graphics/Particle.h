#pragma once
// One particle of a ParticleSystem's pool: drawn values for its birth and death, and its
// current state, which moves linearly from the one to the other over its lifetime.
#include "graphics/Color.h"

#include <glm/vec2.hpp>

struct Particle
{
    bool mAlive = false;
    glm::vec2 mPosition{0.0f};   // world units
    float mSpinRate = 0.0f;      // radians per second, recomputed every step
    float mRotation = 0.0f;      // radians
    float mSpinAtBirth = 0.0f;
    float mSpinAtDeath = 0.0f;
    glm::vec2 mScaleAtBirth{1.0f};
    glm::vec2 mScale{1.0f};
    glm::vec2 mScaleAtDeath{1.0f};
    float mTurnAtBirth = 0.0f;   // turning rate of the direction, radians per second
    float mTurnAtDeath = 0.0f;
    float mSpeedAtBirth = 0.0f;  // world units per second
    float mSpeedAtDeath = 0.0f;
    glm::vec2 mDirection{1.0f, 0.0f};
    Color mColorAtBirth;
    Color mColorAtDeath;
    float mLifetime = 0.0f;      // seconds
    float mAge = 0.0f;           // seconds

    // How far through its life the particle is: 0 at birth, 1 at its lifetime (and for a
    // particle without lifetime, which must not divide by zero).
    float LifeFraction() const { return mLifetime > 0.0f ? mAge / mLifetime : 1.0f; }

    // Ages the particle by dt and moves it; clears mAlive once the age passes the lifetime.
    void Step(float dt);

    // The colour at the particle's current age.
    Color CurrentColor() const;
};
