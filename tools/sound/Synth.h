#pragma once
// The sound generator's synthesiser: mono sample buffers, oscillators with a frequency
// that may change over time, noise, envelopes, filters, a little distortion and echo, and
// the WAV writer. Noise comes from a seeded generator, so every sound is the same bytes on
// every run.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sound
{
constexpr int Rate = 22050;
constexpr float Pi = 3.14159265f;

using Buffer = std::vector<float>;
// A value that changes over the sound's time in seconds (a pitch, a cutoff, a level).
using Curve = std::function<float(float t)>;

Curve Constant(float v);
// From a to b over the duration, exponentially (pitch sweeps sound even this way).
Curve Sweep(float a, float b, float duration);
Curve Linear(float a, float b, float duration);

enum class Wave { Sine, Square, Saw, Triangle };

class Noise
{
public:
    explicit Noise(uint32_t seed) : mState(seed * 747796405u + 2891336453u) {}
    float Next();   // white noise in [-1, 1]

private:
    uint32_t mState;
};

Buffer Silence(float seconds);
// An oscillator of the given wave whose frequency follows the curve; duty is the square's.
Buffer Tone(float seconds, Wave wave, const Curve& frequency, float duty = 0.5f);
Buffer WhiteNoise(float seconds, uint32_t seed);
// Noise that holds each random value for a while: rumbles and crackles.
Buffer SteppedNoise(float seconds, const Curve& rate, uint32_t seed);
// A plucked string (Karplus-Strong): bow twangs and bass plucks.
Buffer Pluck(float seconds, float frequency, float damping, uint32_t seed);
// Inharmonic partials with their own decays: bells, clanks and pings.
Buffer Metal(float seconds, float base, const std::vector<float>& ratios, float decay, uint32_t seed);

// Envelopes: the buffer multiplied by the curve, or by attack, hold and exponential decay.
void Shape(Buffer& b, const Curve& level);
void Envelope(Buffer& b, float attack, float hold, float decay);
// Linear attack-decay-sustain-release over the buffer's length.
void Adsr(Buffer& b, float attack, float decay, float sustain, float release);

// A resonant state-variable filter with a moving cutoff.
enum class Filter { LowPass, HighPass, BandPass };
void Filtered(Buffer& b, Filter kind, const Curve& cutoff, float resonance = 0.7f);

void Drive(Buffer& b, float amount);   // soft clipping distortion
// Takes out any constant offset (a lopsided square wave leaves one).
void RemoveDc(Buffer& b);
void Echo(Buffer& b, float delaySeconds, float feedback, float wet);
// Folds the tail beyond length back onto the start: a loop whose echoes wrap around.
void WrapTail(Buffer& b, size_t length);

// Adds src into dst starting at the given time (dst grows as needed).
void MixInto(Buffer& dst, const Buffer& src, float atSeconds, float gain = 1.0f);
Buffer Sum(const std::vector<std::pair<Buffer, float>>& parts);
void Normalize(Buffer& b, float peak);
void FadeEdges(Buffer& b, float inSeconds, float outSeconds);

// 16-bit mono PCM WAV file bytes.
std::string EncodeWav(const Buffer& b);

float MidiFrequency(float note);
} // namespace sound
