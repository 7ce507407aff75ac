// The game's sound effects, each built from a few layers: a body (a tone or filtered noise),
// a transient at its start (a click, a crack, a thump) and a tail (decay, echo), so that a
// cannon booms, a wrench clanks and a menu blips instead of beeping.
#include "tools/sound/Sounds.h"

#include <cmath>

namespace sound
{
namespace
{
// The buffer is taken by value, so the caller's copy keeps its level.
Buffer Layer(Buffer b, float gain)
{
    for (float& s : b)
        s *= gain;
    return b;
}

// A low thump: a sine falling fast in pitch.
Buffer Thump(float seconds, float from, float to, float decay)
{
    // The sweep gets half the length, so the drop in pitch falls in the early, loud part.
    Buffer b = Tone(seconds, Wave::Sine, Sweep(from, to, seconds * 0.5f));
    Envelope(b, 0.002f, 0.0f, decay);
    return b;
}

// Filtered noise with an envelope: whooshes, hisses and roars.
Buffer Rush(float seconds, Filter kind, const Curve& cutoff, float resonance, float attack, float hold, float decay, uint32_t seed)
{
    // The envelope comes after the filter, so it shapes the filter's output as well. The other way
    // round, the filter would smear the sharp attack.
    Buffer b = WhiteNoise(seconds, seed);
    Filtered(b, kind, cutoff, resonance);
    Envelope(b, attack, hold, decay);
    return b;
}

// A tone through a filter, with an envelope: whines, screams and sirens.
Buffer FilteredTone(float seconds, Wave wave, const Curve& pitch, Filter kind, const Curve& cutoff, float resonance, float attack,
                    float hold, float decay)
{
    Buffer b = Tone(seconds, wave, pitch);
    Filtered(b, kind, cutoff, resonance);
    Envelope(b, attack, hold, decay);
    return b;
}

// A short bright click at the start of a sound.
Buffer Click(float frequency, uint32_t seed)
{
    // An attack of half a millisecond and a decay of 6 ms leave only a tick; the 30 ms buffer just
    // gives it room to die away.
    Buffer b = Rush(0.03f, Filter::BandPass, Constant(frequency), 0.5f, 0.0005f, 0.0f, 0.006f, seed);
    return b;
}

// A voice-like tone: a buzzing saw through a band-pass "mouth" whose vowel moves.
Buffer Voice(float seconds, const Curve& pitch, const Curve& vowel, float roughness, uint32_t seed)
{
    // A 6 Hz vibrato of 2 percent: a pitch of 400 Hz moves between 392 and 408. The curve is
    // captured by copy, so the lambda does not depend on the caller's object.
    Buffer b = Tone(seconds, Wave::Saw, [=](float t) { return pitch(t) * (1.0f + 0.02f * std::sin(t * 2 * Pi * 6)); });
    // The grit steps at half the starting pitch, so 420 Hz gives 210 steps a second. It reads
    // pitch(0) only and does not follow a later slide.
    Buffer grit = SteppedNoise(seconds, Constant(pitch(0) * 0.5f), seed);
    for (size_t i = 0; i < b.size(); ++i)
        b[i] *= 1.0f + roughness * grit[i];
    // The copy has to be made before either filter runs, because both paths start from the same
    // gritty saw.
    Buffer mouth = b;
    Filtered(mouth, Filter::BandPass, vowel, 0.85f);
    Filtered(b, Filter::LowPass, Constant(1800), 0.3f);
    // The band-pass gives the vowel but thins out the low end; the low-passed copy at 0.35 puts
    // some body back.
    return Sum({{mouth, 1.0f}, {b, 0.35f}});
}

Buffer Explosion(float seconds, float body, float low, uint32_t seed)
{
    // Three layers share the length: a rumble whose steps slow to 60 a second, a short bright
    // crack and a sub-bass thump. A higher body makes a sharper blast; low sets the thump alone.
    Buffer rumble = SteppedNoise(seconds, Sweep(body, 60, seconds), seed);
    Filtered(rumble, Filter::LowPass, Sweep(body * 1.5f, 150, seconds), 0.3f);
    Envelope(rumble, 0.004f, 0.05f, seconds * 0.3f);
    // The crack uses seed + 1 so that its noise is not the rumble's.
    Buffer crack = Rush(seconds, Filter::LowPass, Sweep(6000, 400, 0.3f), 0.2f, 0.001f, 0.02f, 0.12f, seed + 1);
    // The thump slides around low: 70 runs from 140 Hz down to 42.
    Buffer sub = Thump(seconds, low * 2.0f, low * 0.6f, seconds * 0.25f);
    Buffer out = Sum({{rumble, 1.0f}, {crack, 0.7f}, {sub, 1.0f}});
    // Driven after the sum, so the layers distort together as one blast and not separately.
    Drive(out, 1.8f);
    return out;
}

Buffer Splash(float seconds, uint32_t seed)
{
    Buffer wash = Rush(seconds, Filter::BandPass, Sweep(2500, 900, seconds), 0.3f, 0.01f, 0.05f, seconds * 0.3f, seed);
    Buffer out = wash;
    Noise noise(seed + 5);
    for (int i = 0; i < 14; ++i)
    {
        // Droplets: short rising blips falling back into the water.
        float at = 0.05f + (noise.Next() + 1) * 0.5f * seconds * 0.6f;
        // A random value from -1 to 1 gives a pitch between 700 and 2100 Hz. The start time is
        // drawn before it, so swapping the two changes every droplet for a given seed.
        float pitch = 700 + (noise.Next() + 1) * 700;
        Buffer drop = Tone(0.05f, Wave::Sine, Sweep(pitch, pitch * 1.8f, 0.05f));
        Envelope(drop, 0.002f, 0.0f, 0.015f);
        MixInto(out, drop, at, 0.25f);
    }
    return out;
}

Buffer Blip(float seconds, Wave wave, float from, float to, float decay)
{
    // The pitch moves during the first 60 percent and the hold lasts 30 percent, so the slide is
    // still heard before the decay takes over.
    Buffer b = Tone(seconds, wave, Sweep(from, to, seconds * 0.6f), 0.35f);
    // Takes the harsh upper harmonics off square and saw waves.
    Filtered(b, Filter::LowPass, Constant(4000), 0.2f);
    Envelope(b, 0.002f, seconds * 0.3f, decay);
    return b;
}

// ---- the effects ------------------------------------------------------------------------

Buffer CannonShoot()
{
    Buffer boom = Explosion(1.3f, 900, 70, 11);
    Buffer crack = Rush(0.2f, Filter::HighPass, Constant(1500), 0.2f, 0.0005f, 0.01f, 0.03f, 12);
    Buffer out = Sum({{boom, 1.0f}, {crack, 0.8f}});
    // The echo goes on the finished mix, so boom and crack repeat together.
    Echo(out, 0.11f, 0.3f, 0.25f);
    return out;
}

Buffer Clank(float base, uint32_t seed)
{
    // The partials are not whole multiples of the base, which makes the ring read as struck metal
    // and not as a note.
    Buffer ring = Metal(0.6f, base, {1.0f, 2.41f, 3.93f, 5.37f, 7.1f}, 0.12f, seed);
    // The impact noise sits at three times the base, so it follows the size of the object: a base
    // of 820 puts it at 2460 Hz.
    Buffer hit = Rush(0.6f, Filter::BandPass, Constant(base * 3), 0.5f, 0.0005f, 0.005f, 0.02f, seed + 1);
    return Sum({{ring, 0.6f}, {hit, 1.0f}});
}

Buffer Fix()
{
    // Three ratchet turns of the wrench and a bright ding when it holds.
    Buffer out;
    // Each turn starts 0.13 s after the last and is pitched 60 Hz higher, at 820, 880 and 940, as
    // if tightening.
    for (int i = 0; i < 3; ++i)
    {
        MixInto(out, Clank(820 + i * 60, 20 + i), i * 0.13f, 0.8f);
        for (int k = 0; k < 4; ++k)
            MixInto(out, Click(3500, 30 + i * 4 + k), i * 0.13f + 0.03f + k * 0.02f, 0.35f);
    }
    // These partials lie close to whole multiples, so unlike the clanks this rings with a clear
    // pitch. It enters at 0.42 s, after the last tick at 0.35.
    Buffer ding = Metal(0.9f, 1568, {1.0f, 2.0f, 3.01f, 4.2f}, 0.35f, 27);
    MixInto(out, ding, 0.42f, 0.6f);
    return out;
}

Buffer CannonEnter()
{
    Buffer out = Clank(420, 40);
    // The lower clank and the thump share the start time 0.12, so they are heard as one heavy
    // landing.
    MixInto(out, Clank(300, 41), 0.12f, 0.9f);
    MixInto(out, Thump(0.3f, 160, 60, 0.08f), 0.12f, 0.8f);
    return out;
}

Buffer CannonReload()
{
    // The ball rolls down the barrel and the breech snaps shut.
    Buffer roll = SteppedNoise(0.45f, Constant(90), 50);
    Filtered(roll, Filter::BandPass, Sweep(500, 250, 0.45f), 0.6f);
    Envelope(roll, 0.05f, 0.25f, 0.08f);
    Buffer out = Layer(roll, 0.8f);
    // The thump lands at 0.42 s as the roll is fading out, and the clank of the breech follows at
    // 0.5.
    MixInto(out, Thump(0.3f, 140, 70, 0.06f), 0.42f, 0.9f);
    MixInto(out, Clank(650, 52), 0.5f, 0.9f);
    return out;
}

Buffer OutOfAmmo()
{
    // Two clicks fall in pitch, then a sagging square tone at 0.14 s says that nothing fired.
    Buffer out = Click(2500, 60);
    MixInto(out, Click(1800, 61), 0.09f, 0.8f);
    Buffer dud = Blip(0.35f, Wave::Square, 330, 140, 0.12f);
    MixInto(out, dud, 0.14f, 0.45f);
    return out;
}

Buffer DashStart()
{
    // Pitch and cutoff climb over the same 0.55 s, so the whine brightens as it rises. Attack,
    // hold and decay add up to 0.58 s, which just fits the buffer.
    Buffer whine = FilteredTone(0.6f, Wave::Saw, Sweep(180, 900, 0.55f), Filter::LowPass, Sweep(400, 5000, 0.55f), 0.75f, 0.3f, 0.2f, 0.08f);
    Buffer hiss = Rush(0.6f, Filter::HighPass, Sweep(1000, 5000, 0.6f), 0.2f, 0.4f, 0.1f, 0.06f, 70);
    return Sum({{whine, 0.7f}, {hiss, 0.4f}});
}

Buffer Dash()
{
    Buffer blast = Rush(0.8f, Filter::BandPass, Sweep(3000, 400, 0.8f), 0.5f, 0.01f, 0.1f, 0.25f, 80);
    Buffer rumble = Explosion(0.8f, 300, 55, 81);
    return Sum({{blast, 1.0f}, {rumble, 0.5f}});
}

Buffer Flame(float seconds, uint32_t seed)
{
    Buffer roar = SteppedNoise(seconds, Constant(700), seed);
    // The cutoff flutters seven times a second between 600 and 1200 Hz, which gives the roar its
    // flicker.
    Filtered(roar, Filter::LowPass, [](float t) { return 900 + 300 * std::sin(t * 2 * Pi * 7); }, 0.4f);
    // The hold lasts as long as the sound, so the decay is not reached; the Adsr at the end does
    // the fading.
    Buffer hiss = Rush(seconds, Filter::BandPass, Constant(2500), 0.2f, 0.05f, seconds, 1.0f, seed + 1);
    Buffer out = Sum({{roar, 1.0f}, {hiss, 0.35f}});
    Noise noise(seed + 2);
    // About 25 crackles a second, rounded down: 1.5 s gives 37 and 2 s gives 50.
    for (int i = 0; i < int(seconds * 25); ++i)
        MixInto(out, Click(1500 + (noise.Next() + 1) * 1500, seed + 10 + i), (noise.Next() + 1) * 0.5f * seconds, 0.3f);
    // Driving comes before the final envelope. Afterwards it would lift the quiet start and end
    // and spoil the fades.
    Drive(out, 1.5f);
    Adsr(out, 0.08f, 0.1f, 0.9f, 0.25f);
    return out;
}

Buffer Death(const Curve& pitch, const Curve& vowel, float seconds, uint32_t seed)
{
    Buffer cry = Voice(seconds, pitch, vowel, 0.4f, seed);
    Envelope(cry, 0.01f, seconds * 0.4f, seconds * 0.2f);
    Buffer out = cry;
    // The fall comes at 70 percent of the cry, 0.42 s into a cry of 0.6, and its 0.4 s carry on
    // after the voice has ended.
    MixInto(out, Thump(0.4f, 180, 60, 0.1f), seconds * 0.7f, 0.8f);
    return out;
}

Buffer Growl(float seconds, float pitch, float rattle, uint32_t seed)
{
    // The pitch sways by 15 percent, the vowel moves between 250 and 750 Hz, and a roughness of
    // 1.2 makes this much coarser than the death cries at 0.4.
    Buffer g = Voice(seconds, [=](float t) { return pitch * (1.0f + 0.15f * std::sin(t * 2 * Pi * 1.5f)); },
                     [=](float t) { return 500 + 250 * std::sin(t * 2 * Pi * 0.8f); }, 1.2f, seed);
    Buffer flutter = Tone(seconds, Wave::Sine, Constant(rattle));
    for (size_t i = 0; i < g.size(); ++i)
        g[i] *= 0.6f + 0.4f * flutter[i];
    Drive(g, 2.0f);
    Adsr(g, 0.08f, 0.2f, 0.8f, seconds * 0.3f);
    return g;
}

Buffer KamikazeAnticipation()
{
    Buffer whine = Tone(1.0f, Wave::Square, Sweep(300, 1500, 1.0f), 0.3f);
    Filtered(whine, Filter::LowPass, Constant(2500), 0.5f);
    // The tremolo speeds up from 6 to 22 beats a second while the pitch climbs, which builds the
    // warning. Its gain runs from 0.1 to 1.
    Buffer tremolo = Tone(1.0f, Wave::Sine, Sweep(6, 22, 1.0f));
    for (size_t i = 0; i < whine.size(); ++i)
        whine[i] *= 0.55f + 0.45f * tremolo[i];
    Adsr(whine, 0.05f, 0.1f, 0.9f, 0.05f);
    return whine;
}

Buffer KamikazeAttack()
{
    // Pitch and filter fall together, as in a dive, and the noise layer drops over the same 0.9 s.
    Buffer scream =
        FilteredTone(0.9f, Wave::Saw, Sweep(1800, 500, 0.9f), Filter::BandPass, Sweep(2500, 800, 0.9f), 0.6f, 0.02f, 0.5f, 0.2f);
    Buffer whoosh = Rush(0.9f, Filter::BandPass, Sweep(4000, 600, 0.9f), 0.5f, 0.1f, 0.4f, 0.2f, 90);
    return Sum({{scream, 0.7f}, {whoosh, 0.7f}});
}

Buffer ArcherSpin()
{
    Buffer whirr = Rush(0.7f, Filter::BandPass, Constant(1400), 0.7f, 0.05f, 0.5f, 0.1f, 100);
    Buffer beat = Tone(0.7f, Wave::Sine, Sweep(10, 18, 0.7f));
    for (size_t i = 0; i < whirr.size(); ++i)
        whirr[i] *= 0.5f + 0.5f * beat[i];
    return whirr;
}

Buffer ArcherAttack()
{
    Buffer twang = Pluck(0.6f, 110, 0.996f, 110);
    Filtered(twang, Filter::LowPass, Constant(3000), 0.4f);
    Buffer out = twang;
    // The arrow's rush starts 0.04 s after the string, so the pluck is heard first.
    MixInto(out, Rush(0.35f, Filter::BandPass, Sweep(5000, 1500, 0.35f), 0.5f, 0.01f, 0.05f, 0.1f, 111), 0.04f, 0.5f);
    return out;
}

Buffer BossCall()
{
    Buffer roar = Growl(2.0f, 68, 28, 120);
    Buffer breath = Rush(2.0f, Filter::BandPass, Linear(700, 300, 2.0f), 0.4f, 0.2f, 1.0f, 0.5f, 121);
    Buffer out = Sum({{roar, 1.0f}, {breath, 0.5f}});
    Echo(out, 0.23f, 0.35f, 0.3f);
    return out;
}

Buffer BossWind()
{
    Buffer wind = WhiteNoise(3.0f, 130);
    // Two sines at unrelated rates keep the gusts from sounding regular. Their sum holds the
    // centre between 0 and 1000 Hz.
    Filtered(wind, Filter::BandPass, [](float t) { return 500 + 350 * std::sin(t * 2 * Pi * 0.4f) + 150 * std::sin(t * 2 * Pi * 1.3f); }, 0.8f);
    Adsr(wind, 0.8f, 0.2f, 0.9f, 1.0f);
    return wind;
}

Buffer BossAnticipation()
{
    Buffer rumble = SteppedNoise(1.8f, Sweep(40, 160, 1.8f), 140);
    Filtered(rumble, Filter::LowPass, Sweep(150, 900, 1.8f), 0.5f);
    Buffer growl = Growl(1.8f, 55, 18, 141);
    Buffer out = Sum({{rumble, 1.0f}, {growl, 0.6f}});
    // A slow attack of 1.2 s swells both layers as one. The growl already has its own envelope,
    // and this one multiplies it.
    Adsr(out, 1.2f, 0.2f, 1.0f, 0.3f);
    return out;
}

Buffer MineExplosion()
{
    Buffer out = Explosion(1.4f, 700, 55, 150);
    // The water follows the blast by 0.05 s, so the explosion keeps its sharp start.
    MixInto(out, Splash(1.2f, 151), 0.05f, 0.8f);
    return out;
}

Buffer BalloonPop()
{
    Buffer pop = Rush(0.12f, Filter::HighPass, Constant(800), 0.2f, 0.0005f, 0.004f, 0.025f, 160);
    Buffer squeak = Tone(0.12f, Wave::Triangle, Sweep(900, 1400, 0.05f));
    Envelope(squeak, 0.001f, 0.0f, 0.02f);
    return Sum({{pop, 1.0f}, {squeak, 0.35f}});
}

Buffer Confetti()
{
    Buffer out = BalloonPop();
    Noise noise(170);
    for (int i = 0; i < 12; ++i)
    {
        // Sparkles: tiny bell chirps scattered after the pop.
        float pitch = 2000 + (noise.Next() + 1) * 1500;
        Buffer chirp = Metal(0.2f, pitch, {1.0f, 2.7f}, 0.04f, 171 + i);
        MixInto(out, chirp, 0.05f + (noise.Next() + 1) * 0.25f, 0.2f);
    }
    return out;
}

Buffer PlayerAttack()
{
    // Half a sine sweeps the band from 700 Hz up to 3700 at 0.14 s and back. The clamp stops the
    // sine from going negative past the end. The bomber's and grunt's attacks mix this sound in,
    // so changing it changes them.
    Buffer swish = Rush(0.28f, Filter::BandPass, [](float t) { return 700 + 3000 * std::sin(std::min(t / 0.28f, 1.0f) * Pi); }, 0.6f,
                        0.06f, 0.05f, 0.06f, 180);
    return swish;
}

Buffer Sonar()
{
    Buffer ping = Tone(1.2f, Wave::Sine, Constant(1320));
    Buffer overtone = Tone(1.2f, Wave::Sine, Constant(2640));
    Buffer out = Sum({{ping, 1.0f}, {overtone, 0.15f}});
    Envelope(out, 0.005f, 0.02f, 0.18f);
    // Echoing after the envelope repeats the ping already shaped; the other way round the decay
    // would swallow the repeats.
    Echo(out, 0.28f, 0.35f, 0.5f);
    return out;
}

Buffer DeziraDead()
{
    // A comic "oof" and a sad falling whistle.
    Buffer oof = Voice(0.25f, Sweep(420, 300, 0.25f), Constant(700), 0.3f, 190);
    Envelope(oof, 0.01f, 0.08f, 0.06f);
    // The whistle falls from 900 to 350 Hz with a 3 percent wobble. It starts at 0.2 s, under the
    // end of the "oof", and the thump at 1.0 s closes it.
    Buffer whistle = Tone(0.9f, Wave::Sine, [](float t) { return (900 - 550 * t / 0.9f) * (1.0f + 0.03f * std::sin(t * 2 * Pi * 7)); });
    Envelope(whistle, 0.02f, 0.6f, 0.15f);
    Buffer out = oof;
    MixInto(out, whistle, 0.2f, 0.45f);
    MixInto(out, Thump(0.4f, 150, 50, 0.1f), 1.0f, 0.9f);
    return out;
}

Buffer BomberAttack()
{
    Buffer fuse = Rush(0.5f, Filter::HighPass, Constant(3500), 0.3f, 0.01f, 0.35f, 0.05f, 200);
    Buffer out = fuse;
    // The grunt comes in at 0.3 s and the swing at 0.4, just as the fuse's hiss runs out at about
    // 0.41.
    MixInto(out, Voice(0.2f, Sweep(160, 120, 0.2f), Constant(600), 0.6f, 201), 0.3f, 0.7f);
    MixInto(out, PlayerAttack(), 0.4f, 0.6f);
    return out;
}

Buffer GruntAttack()
{
    Buffer hah = Voice(0.22f, Sweep(230, 170, 0.22f), Sweep(900, 600, 0.22f), 0.8f, 210);
    Envelope(hah, 0.01f, 0.08f, 0.05f);
    Buffer out = hah;
    MixInto(out, PlayerAttack(), 0.05f, 0.6f);
    return out;
}

Buffer Intro()
{
    // A short brass-like fanfare: C, E, G and a held high C over a drum roll.
    Buffer out;
    const float notes[4] = {60, 64, 67, 72};
    const float starts[4] = {0.0f, 0.15f, 0.3f, 0.45f};
    for (int i = 0; i < 4; ++i)
    {
        // The first three notes last 0.18 s but start 0.15 apart, so they overlap slightly and the
        // run sounds joined; the last is held.
        float length = i == 3 ? 1.1f : 0.18f;
        Buffer horn = Tone(length, Wave::Saw, Constant(MidiFrequency(notes[i])));
        // Half a percent of detuning makes the pair beat slowly, about 1.3 times a second on the
        // first note, which thickens the horn.
        Buffer second = Tone(length, Wave::Saw, Constant(MidiFrequency(notes[i]) * 1.005f));
        Buffer voice = Sum({{horn, 0.5f}, {second, 0.5f}});
        // The filter opens from 600 to 3000 Hz within 50 ms of each note, giving the bite of a
        // brass attack.
        Filtered(voice, Filter::LowPass, [](float t) { return 600 + 2400 * std::min(t / 0.05f, 1.0f); }, 0.3f);
        Adsr(voice, 0.02f, 0.1f, 0.7f, i == 3 ? 0.5f : 0.04f);
        MixInto(out, voice, starts[i], 0.5f);
    }
    Buffer roll = Rush(1.6f, Filter::BandPass, Constant(1800), 0.3f, 0.5f, 0.4f, 0.3f, 220);
    MixInto(out, roll, 0.0f, 0.2f);
    MixInto(out, Thump(0.6f, 110, 50, 0.15f), 0.45f, 0.7f);
    Echo(out, 0.17f, 0.25f, 0.2f);
    return out;
}
} // namespace

std::vector<NamedSound> Effects()
{
    // The order matters. A constant offset would use up headroom, so it goes first, and scaling
    // comes last so that the peak holds for the finished samples. Only the end is faded, over 10
    // ms, to avoid a click at the cut; fading the start would blunt the transients.
    auto ready = [](Buffer b, float peak)
    {
        RemoveDc(b);
        FadeEdges(b, 0.0f, 0.01f);
        Normalize(b, peak);
        return b;
    };
    // The second argument sets how loud effects are relative to each other, from 0.45 for the
    // menu's move to 0.9 for the big blasts and the boss's call. Because of that scaling, overall
    // gain inside a builder does not change loudness, only the balance of its layers and how hard
    // they are driven.
    return {
        {"sfx_dezira_dead", ready(DeziraDead(), 0.8f)},
        {"PopConfetti", ready(Confetti(), 0.7f)},
        {"player_attack", ready(PlayerAttack(), 0.7f)},
        {"rock_explosion", ready(Explosion(0.9f, 1400, 90, 230), 0.85f)},
        {"sonar", ready(Sonar(), 0.5f)},
        {"sfx_kamikaze_explosion", ready(Explosion(1.5f, 800, 50, 240), 0.9f)},
        {"fix", ready(Fix(), 0.7f)},
        {"cannon_enter", ready(CannonEnter(), 0.7f)},
        {"cannon_reload", ready(CannonReload(), 0.7f)},
        {"cannon_shoot_1", ready(CannonShoot(), 0.9f)},
        {"out_of_ammo", ready(OutOfAmmo(), 0.6f)},
        {"dash_start", ready(DashStart(), 0.7f)},
        {"dash", ready(Dash(), 0.8f)},
        {"sfx_flamethrower_fire", ready(Flame(1.5f, 250), 0.75f)},
        {"sfx_grunt_dead", ready(Death(Sweep(520, 180, 0.6f), Sweep(1200, 500, 0.6f), 0.6f, 260), 0.75f)},
        {"sfx_bomber_death", ready(Death(Sweep(260, 90, 0.8f), Sweep(800, 350, 0.8f), 0.8f, 270), 0.8f)},
        {"sfx_grunt_attack", ready(GruntAttack(), 0.7f)},
        {"sfx_bomber_attack", ready(BomberAttack(), 0.7f)},
        {"sfx_kamikaze_anticipation", ready(KamikazeAnticipation(), 0.55f)},
        {"sfx_kamikaze_attack", ready(KamikazeAttack(), 0.75f)},
        {"sfx_archer_spin", ready(ArcherSpin(), 0.6f)},
        {"sfx_archer_attack", ready(ArcherAttack(), 0.7f)},
        {"sfx_archer_dead", ready(Death(Sweep(700, 260, 0.5f), Sweep(1600, 700, 0.5f), 0.5f, 280), 0.7f)},
        {"sfx_boss_call", ready(BossCall(), 0.9f)},
        {"sfx_boss_fire", ready(Flame(2.0f, 290), 0.85f)},
        {"sfx_boss_wind", ready(BossWind(), 0.6f)},
        {"sfx_boss_anticipation", ready(BossAnticipation(), 0.8f)},
        {"sfx_mine_explosion", ready(MineExplosion(), 0.9f)},
        {"sfx_mine_balloon", ready(BalloonPop(), 0.7f)},
        {"sfx_grunt_growl", ready(Growl(0.9f, 110, 24, 300), 0.7f)},
        {"sfx_archer_growl", ready(Growl(0.7f, 190, 35, 310), 0.65f)},
        {"sfx_move", ready(Blip(0.07f, Wave::Square, 880, 1100, 0.03f), 0.45f)},
        {"sfx_wrong", ready(Sum({{Blip(0.3f, Wave::Square, 180, 170, 0.1f), 1.0f}, {Blip(0.3f, Wave::Saw, 120, 115, 0.1f), 0.8f}}), 0.55f)},
        {"sfx_click", ready(Sum({{Blip(0.08f, Wave::Square, 1400, 700, 0.02f), 1.0f}, {Click(4000, 320), 0.6f}}), 0.5f)},
        {"Intro", ready(Intro(), 0.8f)},
    };
}
} // namespace sound
