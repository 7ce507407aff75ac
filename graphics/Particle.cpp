/*
 * Advances one particle by a time step and computes its colour, blending birth and death values by
 * the fraction of life passed; the owner must collect it once mAlive is cleared.
 */
#include "graphics/Particle.h"

#include <cmath>

namespace
{
float Lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}
}

void Particle::Step(float dt)
{
    mAge += dt;
    if (mAge > mLifetime)
    {
        mAlive = false;
        return;
    }
    const float t = LifeFraction();
    mScale = glm::vec2(Lerp(mScaleAtBirth.x, mScaleAtDeath.x, t), Lerp(mScaleAtBirth.y, mScaleAtDeath.y, t));
    mSpinRate = Lerp(mSpinAtBirth, mSpinAtDeath, t);
    // Turning through the heading angle keeps the direction at length one, so speed alone sets the
    // distance: 4.8 units per second with dt 0.1 moves it 0.48.
    const float heading = std::atan2(mDirection.y, mDirection.x) + Lerp(mTurnAtBirth, mTurnAtDeath, t) * dt;
    mDirection = glm::vec2(std::cos(heading), std::sin(heading));
    mPosition += mDirection * Lerp(mSpeedAtBirth, mSpeedAtDeath, t) * dt;
    mRotation += mSpinRate * dt;
}

Color Particle::CurrentColor() const
{
    const float t = LifeFraction();
    return Color(Lerp(mColorAtBirth.r, mColorAtDeath.r, t), Lerp(mColorAtBirth.g, mColorAtDeath.g, t),
                 Lerp(mColorAtBirth.b, mColorAtDeath.b, t), Lerp(mColorAtBirth.a, mColorAtDeath.a, t));
}
