/*
 * Builds sounds as plain sample buffers: generators such as Tone, WhiteNoise and Pluck create one,
 * shapers and effects change it in place, and MixInto and Sum layer several. Pitch, cutoff and
 * level are passed as Curves, functions of the time in seconds since the buffer's start, so they
 * can move while a sound plays. Samples are floats with no limit during mixing; Normalize sets the
 * final peak, and EncodeWav clamps whatever still goes beyond one. Randomness comes from Noise,
 * seeded by the caller.
 */
#include "tools/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace sound
{
Curve Constant(float v)
{
    return [v](float) { return v; };
}

// Moves by equal ratios in equal times, which the ear hears as an even glide: from 240 to 160 the
// midpoint is about 196, not 200. Both ends must be nonzero and of the same sign, and the duration
// above zero. After that time it holds b.
Curve Sweep(float a, float b, float duration)
{
    return [=](float t) { return a * std::pow(b / a, std::clamp(t / duration, 0.0f, 1.0f)); };
}

// Moves by equal steps, so unlike Sweep it may start at, end at or cross zero.
Curve Linear(float a, float b, float duration)
{
    return [=](float t) { return a + (b - a) * std::clamp(t / duration, 0.0f, 1.0f); };
}

// A xorshift generator. A state of zero would stay zero for good, so the state must start nonzero.
float Noise::Next()
{
    mState ^= mState << 13;
    mState ^= mState >> 17;
    mState ^= mState << 5;
    // The low 24 bits fit a float exactly and map to the range from -1 up to, but not including,
    // 1.
    return (mState & 0xffffff) / float(0x800000) - 1.0f;
}

namespace
{
// Rounds down to whole samples and treats a negative time as zero, so the size never wraps to a
// huge number.
size_t Samples(float seconds)
{
    return size_t(std::max(0.0f, seconds) * Rate);
}

// Expects a phase from 0 up to 1, one full cycle. duty matters only to the square, as the part of
// the cycle spent high.
float Oscillate(Wave wave, float phase, float duty)
{
    switch (wave)
    {
    case Wave::Sine: return std::sin(2 * Pi * phase);
    case Wave::Square: return phase < duty ? 1.0f : -1.0f;
    case Wave::Saw: return 2.0f * phase - 1.0f;
    case Wave::Triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    }
    return 0.0f;
}
}

Buffer Silence(float seconds)
{
    return Buffer(Samples(seconds), 0.0f);
}

// Adds up the phase sample by sample rather than multiplying frequency by time, so a changing
// pitch bends smoothly with no jumps in the wave.
Buffer Tone(float seconds, Wave wave, const Curve& frequency, float duty)
{
    Buffer b(Samples(seconds));
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i)
    {
        b[i] = Oscillate(wave, float(phase), duty);
        phase += frequency(float(i) / Rate) / Rate;
        // Keeps only the fraction, so precision does not fade over a long tone.
        phase -= std::floor(phase);
    }
    return b;
}

Buffer WhiteNoise(float seconds, uint32_t seed)
{
    Noise noise(seed);
    Buffer b(Samples(seconds));
    for (float& s : b)
        s = noise.Next();
    return b;
}

// Like WhiteNoise, but draws only rate new values a second and glides between them, so a lower
// rate gives a deeper rumble.
Buffer SteppedNoise(float seconds, const Curve& rate, uint32_t seed)
{
    Noise noise(seed);
    Buffer b(Samples(seconds));
    float value = noise.Next(), next = noise.Next();
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i)
    {
        // Smoothly from one random value to the next, so the rumble has no clicks.
        float t = float(phase);
        b[i] = value + (next - value) * t * t * (3 - 2 * t);
        phase += rate(float(i) / Rate) / Rate;
        if (phase >= 1.0)
        {
            phase -= std::floor(phase);
            value = next;
            next = noise.Next();
        }
    }
    return b;
}

// Karplus-Strong string: a loop of noise one period long is read round and round, and each pass
// averages neighbouring samples. That wears away the high harmonics first, while damping below 1
// drains the whole. Low notes ring longer, as their loop comes round less often.
Buffer Pluck(float seconds, float frequency, float damping, uint32_t seed)
{
    Noise noise(seed);
    // A whole number of samples, so high notes land slightly off the asked pitch. At least two, so
    // that each sample has a neighbour.
    const size_t period = std::max<size_t>(2, size_t(Rate / frequency));
    std::vector<float> line(period);
    for (float& s : line)
        s = noise.Next();
    Buffer b(Samples(seconds));
    size_t at = 0;
    for (float& s : b)
    {
        size_t next = (at + 1) % period;
        s = line[at];
        line[at] = (line[at] + line[next]) * 0.5f * damping;
        at = next;
    }
    return b;
}

// Sums sine partials at the given multiples of base, each starting at a random phase so that their
// peaks do not line up at the start.
Buffer Metal(float seconds, float base, const std::vector<float>& ratios, float decay, uint32_t seed)
{
    Noise noise(seed);
    Buffer b(Samples(seconds), 0.0f);
    for (size_t k = 0; k < ratios.size(); ++k)
    {
        float frequency = base * ratios[k], phase = (noise.Next() + 1) * 0.5f;
        // Higher partials are quieter and die sooner: for k = 2 the gain is 0.5 and the decay is
        // divided by 2.2.
        float partialDecay = decay / (1.0f + k * 0.6f), gain = 1.0f / (1.0f + k * 0.5f);
        for (size_t i = 0; i < b.size(); ++i)
        {
            // The ring dies away over the last fifth, however long its decay.
            float t = float(i) / Rate, end = std::min(1.0f, (seconds - t) / (seconds * 0.2f));
            b[i] += gain * end * std::exp(-t / partialDecay) * std::sin(2 * Pi * (frequency * t + phase));
        }
    }
    return b;
}

void Shape(Buffer& b, const Curve& level)
{
    for (size_t i = 0; i < b.size(); ++i)
        b[i] *= level(float(i) / Rate);
}

// decay is a time constant: that long after the hold the level is down to about 37%. An attack of
// zero is fine, as its branch is then never taken.
void Envelope(Buffer& b, float attack, float hold, float decay)
{
    // The last hundredth of a second fades out, so a tail cut before it has died away does
    // not click.
    const float length = float(b.size()) / Rate;
    Shape(b, [=](float t)
          {
              const float end = std::clamp((length - t) / 0.01f, 0.0f, 1.0f);
              if (t < attack)
                  return t / attack * end;
              if (t < attack + hold)
                  return end;
              return std::exp(-(t - attack - hold) / decay) * end;
          });
}

// The release multiplies whatever level the note has reached, so a note too short to finish its
// decay still fades to nothing without a jump.
void Adsr(Buffer& b, float attack, float decay, float sustain, float release)
{
    const float length = float(b.size()) / Rate;
    Shape(b, [=](float t)
          {
              float level = t < attack ? t / attack : (t < attack + decay ? 1.0f - (1.0f - sustain) * (t - attack) / decay : sustain);
              if (t > length - release)
                  level *= std::max(0.0f, (length - t) / release);
              return level;
          });
}

void Filtered(Buffer& b, Filter kind, const Curve& cutoff, float resonance)
{
    // Chamberlin's state-variable filter, run twice per sample for stability at high cutoffs.
    float low = 0, band = 0;
    // More resonance means less damping: 0 gives 2.05 and the cap of 0.98 gives 0.09. The added
    // 0.05 keeps it above zero, where the filter would ring on.
    const float damping = 2.0f * (1.0f - std::clamp(resonance, 0.0f, 0.98f)) + 0.05f;
    for (size_t i = 0; i < b.size(); ++i)
    {
        // The divisor is twice the rate because each sample gets two passes. The clamp holds the
        // cutoff in the range where the filter stays stable.
        float f = 2.0f * std::sin(Pi * std::clamp(cutoff(float(i) / Rate), 20.0f, Rate * 0.22f) / (Rate * 2.0f));
        float high = 0;
        for (int pass = 0; pass < 2; ++pass)
        {
            low += f * band;
            high = b[i] - low - damping * band;
            band += f * high;
        }
        b[i] = kind == Filter::LowPass ? low : kind == Filter::HighPass ? high : band;
    }
}

// Soft clipping, scaled so that an input of 1 still comes out as 1. amount must not be zero.
void Drive(Buffer& b, float amount)
{
    const float scale = 1.0f / std::tanh(amount);
    for (float& s : b)
        s = std::tanh(s * amount) * scale;
}

// Lets changes through while a constant offset leaks away. Uneven waves need it: a square with a
// duty of 0.3 averages -0.4.
void RemoveDc(Buffer& b)
{
    float previousIn = 0, previousOut = 0;
    for (float& s : b)
    {
        const float out = s - previousIn + 0.995f * previousOut;
        previousIn = s;
        previousOut = out;
        s = out;
    }
}

void Echo(Buffer& b, float delaySeconds, float feedback, float wet)
{
    const size_t delay = Samples(delaySeconds);
    if (delay == 0)
        return;
    // Repeats until they fall below a hundredth.
    const size_t repeats = size_t(std::ceil(std::log(0.01f) / std::log(std::clamp(feedback, 0.05f, 0.95f))));
    Buffer in = b;
    in.resize(b.size() + delay * repeats, 0.0f);
    Buffer echoes(in.size(), 0.0f);
    // Must run forwards, since each echo feeds on the one a delay earlier. The first repeat has
    // gain wet, the second wet * feedback, and so on.
    for (size_t i = delay; i < in.size(); ++i)
        echoes[i] = in[i - delay] + echoes[i - delay] * feedback;
    for (size_t i = 0; i < in.size(); ++i)
        in[i] += echoes[i] * wet;
    b.swap(in);
}

// The modulo lets a tail longer than the loop wrap several times: with a length of 5, sample 12
// lands on 2. length must not be zero if there is a tail.
void WrapTail(Buffer& b, size_t length)
{
    for (size_t i = length; i < b.size(); ++i)
        b[i % length] += b[i];
    b.resize(length);
}

// Grows dst when src runs past its end and never shortens it, so Sum comes out as long as its
// longest part.
void MixInto(Buffer& dst, const Buffer& src, float atSeconds, float gain)
{
    const size_t start = Samples(atSeconds);
    if (dst.size() < start + src.size())
        dst.resize(start + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i)
        dst[start + i] += src[i] * gain;
}

Buffer Sum(const std::vector<std::pair<Buffer, float>>& parts)
{
    Buffer out;
    for (const auto& [part, gain] : parts)
        MixInto(out, part, 0.0f, gain);
    return out;
}

void Normalize(Buffer& b, float peak)
{
    float highest = 0;
    for (float s : b)
        highest = std::max(highest, std::fabs(s));
    // Silence is left alone, which avoids dividing by zero.
    if (highest > 0)
        for (float& s : b)
            s *= peak / highest;
}

void FadeEdges(Buffer& b, float inSeconds, float outSeconds)
{
    // Capped at the buffer's size, so short sounds are safe to index; where the two fades overlap,
    // both apply.
    const size_t in = std::min(b.size(), Samples(inSeconds)), out = std::min(b.size(), Samples(outSeconds));
    for (size_t i = 0; i < in; ++i)
        b[i] *= float(i) / in;
    for (size_t i = 0; i < out; ++i)
        b[b.size() - 1 - i] *= float(i) / out;
}

// Writes the numbers byte by byte, lowest first, as WAV requires, whatever the machine's own byte
// order.
std::string EncodeWav(const Buffer& b)
{
    std::string out;
    auto u32 = [&](uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            out.push_back(char((v >> (8 * i)) & 255));
    };
    auto u16 = [&](uint16_t v)
    {
        out.push_back(char(v & 255));
        out.push_back(char(v >> 8));
    };
    const uint32_t dataBytes = uint32_t(b.size() * 2);
    out += "RIFF";
    // The size excludes the first eight bytes: 36 bytes of header remain, then the samples.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);          // PCM
    u16(1);          // mono
    u32(Rate);
    u32(Rate * 2);   // bytes per second
    u16(2);          // bytes per frame
    u16(16);         // bits per sample
    out += "data";
    u32(dataBytes);
    for (float s : b)
    {
        // Clamped before scaling, so a loud sample flattens at full level instead of wrapping to
        // the opposite sign.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        u16(uint16_t(int16_t(v)));
    }
    return out;
}

// Twelve notes up doubles the frequency: 69 is 440 Hz and 57 is 220 Hz. Fractions of a note work
// too.
float MidiFrequency(float note)
{
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}
} // namespace sound
