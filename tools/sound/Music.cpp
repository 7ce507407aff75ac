// The music loops: a little sequencer that plays written melodies, chord progressions, bass
// lines and drum patterns on synthesised instruments. Each loop lasts a whole number of bars
// and its echoes wrap round to its start, so it repeats without a seam.
#include "tools/sound/Sounds.h"

#include <cmath>
#include <sstream>

namespace sound
{
namespace
{
// Times stay in beats until Play converts them through a Song, so the same melody text works at
// any tempo.
struct Note
{
    float beat;     // start, in beats from the loop's start
    float beats;    // length
    float pitch;    // MIDI note number
};

// Reads a line of notes such as "A4:1 C5:0.5 D5 -:2": a name with its octave (or "-" for a
// rest) and an optional length in beats; a missing length repeats the last one.
std::vector<Note> Melody(const std::string& text, float startBeat = 0)
{
    // Semitones above C, indexed by letter. Octaves are counted from C, which is why A and B hold
    // 9 and 11 rather than the lowest values.
    static const int Steps[7] = {9, 11, 0, 2, 4, 5, 7};   // A B C D E F G
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string token;
    float beat = startBeat, length = 1;
    while (in >> token)
    {
        const size_t colon = token.find(':');
        // length lives outside the loop, so it carries over to later tokens, rests included: in
        // "C5:0.5 D5" both notes last half a beat.
        if (colon != std::string::npos)
            length = std::stof(token.substr(colon + 1));
        // Without a colon the count is npos, and substr then returns the whole token.
        const std::string name = token.substr(0, colon);
        if (name != "-")
        {
            // The name must start with a capital A to G, since the letter is used directly as an
            // index into Steps.
            int pitch = Steps[name[0] - 'A'];
            size_t at = 1;
            if (name[at] == '#')
                ++pitch, ++at;
            else if (name[at] == 'b')
                --pitch, ++at;
            // The +1 makes octave 4 hold note 69: A4 gives 9 + 12 * 5 = 69, which MidiFrequency
            // turns into 440 Hz. Bb4 gives 11 - 1 + 60 = 70.
            pitch += 12 * (std::stoi(name.substr(at)) + 1);
            notes.push_back({beat, length, float(pitch)});
        }
        // Rests advance the clock as well, so a "-" leaves a gap although it adds no Note.
        beat += length;
    }
    return notes;
}

// The three notes of a chord such as "F", "Am" or "Bb", around the given octave.
std::vector<float> Chord(const std::string& name, int octave)
{
    // Drops a trailing "m", appends the octave and lets Melody parse the root, so sharps and flats
    // follow the same rules as in tunes. "Bb" in octave 3 becomes "Bb3", note 58. The name must
    // not be empty, because back() is called on it.
    const std::vector<Note> root = Melody(name.substr(0, name.size() - (name.back() == 'm' ? 1 : 0)) + std::to_string(octave));
    const float base = root.front().pitch;
    const bool minor = name.back() == 'm';
    // Root, third and fifth, in that order; the loops pick chord[0] for the root and chord[2] for
    // the fifth. "Am" in octave 3 gives 57, 60, 64.
    return {base, base + (minor ? 3.0f : 4.0f), base + 7.0f};
}

// Collects one loop's notes in a single track. Callers place notes in beats, the class converts
// them to seconds, and Finish turns the sum into the loop. The length comes from the bar count
// alone, not from the notes added: 16 bars of 6 beats at 300 bpm are 96 beats of 0.2 s, or 19.2 s.
class Song
{
public:
    Song(float bpm, int beatsPerBar, int bars) : mBeat(60.0f / bpm), mBeatsPerBar(beatsPerBar), mBars(bars) {}

    float Seconds(float beats) const { return beats * mBeat; }
    int Bars() const { return mBars; }
    int BeatsPerBar() const { return mBeatsPerBar; }
    float Length() const { return Seconds(float(mBars * mBeatsPerBar)); }

    // Notes are summed in whatever order they come, and the track grows to hold each one, even one
    // that sounds past the last bar.
    void Add(const Buffer& b, float beat, float gain) { MixInto(mTrack, b, Seconds(beat), gain); }

    // Works on mTrack in place, so call it once, after the last Add; a second call would put
    // echoes on the echoes. echoBeats is in beats, so the delay keeps to the tempo.
    Buffer Finish(float echoBeats, float echoFeedback, float echoWet)
    {
        // Pads a short track and cuts one that runs over, so the tail that wraps round later is
        // made of the echoes, not of notes still ringing past the last bar.
        mTrack.resize(size_t(Length() * Rate) + 1, 0.0f);
        Echo(mTrack, Seconds(echoBeats), echoFeedback, echoWet);
        // Must come after Echo, which lengthens the track; folding the extra part back restores
        // the exact loop length.
        WrapTail(mTrack, size_t(Length() * Rate));
        RemoveDc(mTrack);
        // Last, because echoes, wrapping and the DC filter all change the peak. It also means the
        // gains given to Add matter only relative to each other.
        Normalize(mTrack, 0.8f);
        return mTrack;
    }

private:
    // Seconds per beat, for example 60 / 300 = 0.2.
    float mBeat;
    int mBeatsPerBar, mBars;
    Buffer mTrack;
};

// ---- instruments --------------------------------------------------------------------

// Reed voice: two slightly detuned saws and a square, with a late vibrato.
Buffer Accordion(float seconds, float pitch)
{
    const float f = MidiFrequency(pitch);
    // Returns a pitch curve for one oscillator. The inner lambda copies f and detune because it
    // outlives this call. The wobble is 0.6% either way at 5.5 Hz and grows from nothing over the
    // first 0.3 s, so short notes stay nearly steady.
    auto vibrato = [f](float detune)
    { return [=](float t) { return f * detune * (1.0f + 0.006f * std::sin(t * 2 * Pi * 5.5f) * std::min(t / 0.3f, 1.0f)); }; };
    // The 1.004 detune makes the saws beat slowly against each other: at 440 Hz the second runs at
    // 441.76 Hz, about 1.8 beats a second. The square sounds an octave lower.
    Buffer b = Sum({{Tone(seconds, Wave::Saw, vibrato(1.0f)), 0.4f},
                    {Tone(seconds, Wave::Saw, vibrato(1.004f)), 0.4f},
                    {Tone(seconds, Wave::Square, vibrato(0.5f), 0.3f), 0.2f}});
    Filtered(b, Filter::LowPass, Constant(2600), 0.3f);
    // The release is capped at 30% of the note so that short stabs keep a body: a 0.12 s chord
    // gets 0.036 s instead of 0.06 s.
    Adsr(b, 0.02f, 0.08f, 0.75f, std::min(0.06f, seconds * 0.3f));
    return b;
}

// Triangle and sine share one vibrato, and a little noise filtered around the octave above the
// note adds breath.
Buffer Flute(float seconds, float pitch)
{
    const float f = MidiFrequency(pitch);
    auto vibrato = [f](float t) { return f * (1.0f + 0.005f * std::sin(t * 2 * Pi * 5.0f) * std::min(t / 0.25f, 1.0f)); };
    Buffer b = Sum({{Tone(seconds, Wave::Triangle, vibrato), 0.7f}, {Tone(seconds, Wave::Sine, vibrato), 0.5f}});
    // The seed comes from the pitch, so a repeated note has the same breath noise while different
    // pitches get different noise.
    Buffer breath = WhiteNoise(seconds, uint32_t(pitch * 13));
    Filtered(breath, Filter::BandPass, Constant(f * 2), 0.6f);
    b = Sum({{b, 1.0f}, {breath, 0.08f}});
    Adsr(b, 0.04f, 0.1f, 0.8f, std::min(0.12f, seconds * 0.4f));
    return b;
}

// Two saws 0.6% apart, with a filter that opens on the attack and then slowly closes.
Buffer Brass(float seconds, float pitch)
{
    const float f = MidiFrequency(pitch);
    Buffer b = Sum({{Tone(seconds, Wave::Saw, Constant(f)), 0.5f}, {Tone(seconds, Wave::Saw, Constant(f * 1.006f)), 0.5f}});
    // The cutoff starts at 1100 Hz, climbs to about 3100 Hz at 0.06 s, then sinks back towards
    // 1100 Hz, so each note begins bright and mellows.
    Filtered(b, Filter::LowPass, [](float t) { return 500 + 2200 * std::min(t / 0.06f, 1.0f) * std::exp(-t * 1.5f) + 600; }, 0.35f);
    Adsr(b, 0.03f, 0.15f, 0.7f, std::min(0.08f, seconds * 0.3f));
    return b;
}

// A plucked string for the attack over a triangle at the same pitch for weight. The seed sets the
// string's starting noise, so callers vary it to keep repeated notes from being identical.
Buffer PluckedBass(float seconds, float pitch, uint32_t seed)
{
    Buffer b = Pluck(seconds, MidiFrequency(pitch), 0.997f, seed);
    Buffer body = Tone(seconds, Wave::Triangle, Constant(MidiFrequency(pitch)));
    Envelope(body, 0.005f, 0.05f, 0.25f);
    b = Sum({{b, 0.6f}, {body, 0.7f}});
    Filtered(b, Filter::LowPass, Constant(1200), 0.3f);
    FadeEdges(b, 0.002f, 0.02f);
    return b;
}

// The order matters: the filter shapes the tone first, Drive then adds fresh harmonics to it, and
// Adsr comes last so that the note's level does not change how hard it is distorted.
Buffer GrittyBass(float seconds, float pitch)
{
    Buffer b = Tone(seconds, Wave::Square, Constant(MidiFrequency(pitch)), 0.4f);
    // Falls from 1800 Hz towards 300 Hz and is near 550 Hz after 0.1 s, which gives each note a
    // snap.
    Filtered(b, Filter::LowPass, [](float t) { return 300 + 1500 * std::exp(-t * 18); }, 0.6f);
    Drive(b, 2.5f);
    Adsr(b, 0.003f, 0.05f, 0.6f, 0.02f);
    return b;
}

// The bare plucked string, slightly dulled. The 0.05 s fade at the end hides the cut, since the
// string may still be ringing when its buffer stops.
Buffer Harp(float seconds, float pitch, uint32_t seed)
{
    Buffer b = Pluck(seconds, MidiFrequency(pitch), 0.998f, seed);
    Filtered(b, Filter::LowPass, Constant(3000), 0.2f);
    FadeEdges(b, 0.001f, 0.05f);
    return b;
}

// Two saws detuned either way round the note, plus a faint one just off the octave above, for the
// sound of several players.
Buffer Strings(float seconds, float pitch)
{
    const float f = MidiFrequency(pitch);
    Buffer b = Sum({{Tone(seconds, Wave::Saw, Constant(f * 0.997f)), 0.35f},
                    {Tone(seconds, Wave::Saw, Constant(f * 1.003f)), 0.35f},
                    {Tone(seconds, Wave::Saw, Constant(f * 2.001f)), 0.1f}});
    Filtered(b, Filter::LowPass, Constant(1400), 0.2f);
    // Attack and release each take at most 30% of the note, so they never meet: a 0.1875 s note
    // gets about 0.056 s of each.
    Adsr(b, std::min(0.3f, seconds * 0.3f), 0.1f, 0.9f, std::min(0.3f, seconds * 0.3f));
    return b;
}

// A sine that drops in pitch, with 0.01 s of filtered noise on top as the beater's click. The seed
// is fixed, so each kick is the same.
Buffer Kick()
{
    Buffer b = Tone(0.35f, Wave::Sine, Sweep(140, 42, 0.12f));
    Envelope(b, 0.002f, 0.02f, 0.12f);
    Buffer click = WhiteNoise(0.01f, 400);
    Filtered(click, Filter::BandPass, Constant(3000), 0.4f);
    return Sum({{b, 1.0f}, {click, 0.3f}});
}

// High-passed noise for the wires over a short falling triangle for the drum's body.
Buffer Snare(uint32_t seed)
{
    Buffer noise = WhiteNoise(0.22f, seed);
    Filtered(noise, Filter::HighPass, Constant(1500), 0.3f);
    Envelope(noise, 0.001f, 0.01f, 0.06f);
    Buffer body = Tone(0.22f, Wave::Triangle, Sweep(240, 160, 0.05f));
    Envelope(body, 0.001f, 0.0f, 0.05f);
    return Sum({{noise, 0.8f}, {body, 0.6f}});
}

// The buffer lasts four decay times, by which point the level is below 2%, so little is lost at
// the cut: a decay of 0.03 gives 0.12 s.
Buffer Hat(float decay, uint32_t seed)
{
    Buffer noise = WhiteNoise(decay * 4, seed);
    Filtered(noise, Filter::HighPass, Constant(7000), 0.3f);
    Envelope(noise, 0.001f, 0.0f, decay);
    return noise;
}

Buffer Tom(float pitch)
{
    Buffer b = Tone(0.4f, Wave::Sine, Sweep(pitch * 1.6f, pitch, 0.1f));
    Envelope(b, 0.002f, 0.02f, 0.15f);
    return b;
}

using Instrument = std::function<Buffer(float seconds, float pitch)>;

// legato shortens how long each note sounds but not where the next one starts, so values below 1
// leave a small gap. An instrument that also needs a seed does not fit Instrument directly and
// must be wrapped.
void Play(Song& song, const std::vector<Note>& notes, const Instrument& instrument, float gain, float legato = 0.95f)
{
    for (const Note& note : notes)
        song.Add(instrument(song.Seconds(note.beats * legato), note.pitch), note.beat, gain);
}

// ---- the loops ----------------------------------------------------------------------

// The harbour: a cheerful shanty in six-eight on the accordion, with an oom-pah bass.
Buffer Hub()
{
    // Beats are eighth notes here: six to a bar.
    Song song(300, 6, 16);
    // Eight chords for sixteen bars: bar % 8 plays them once under the tune and again under the
    // answer.
    const std::vector<std::string> chords = {"D", "G", "A", "D", "Bm", "G", "A", "D"};
    // Each half adds up to 48 beats, eight bars of six. Nothing checks this, so recount after an
    // edit or the tune drifts off the chords. The space at the end keeps the last note apart from
    // the first of the answer.
    const std::string tune =
        "A4:2 D5:1 F#5:2 E5:1 D5:2 B4:1 G4:3 A4:2 C#5:1 E5:2 D5:1 F#5:3 D5:3 "
        "B4:2 D5:1 F#5:2 D5:1 G5:2 F#5:1 E5:2 D5:1 E5:2 F#5:1 E5:1 C#5:1 A4:1 D5:6 ";
    const std::string answer =
        "F#5:2 A5:1 D6:2 A5:1 B5:2 G5:1 D5:3 E5:2 A5:1 C#6:2 A5:1 D6:3 A5:3 "
        "F#5:2 B5:1 D6:2 B5:1 B5:2 A5:1 G5:2 F#5:1 G5:2 A5:1 G5:1 E5:1 C#5:1 D5:6 ";
    Play(song, Melody(tune + answer), Accordion, 0.5f);
    for (int bar = 0; bar < song.Bars(); ++bar)
    {
        const std::vector<float> chord = Chord(chords[bar % 8], 3);
        const float start = float(bar * 6);
        // Root on the first beat and fifth on the fourth, an octave below the chord: for D that is
        // note 38, then 45. Each part starts its seeds at a different base, so their noise
        // differs.
        song.Add(PluckedBass(song.Seconds(2.5f), chord[0] - 12, 500 + bar), start, 0.8f);
        song.Add(PluckedBass(song.Seconds(2.5f), chord[2] - 12, 520 + bar), start + 3, 0.6f);
        // The chord answers on the beats between the bass notes.
        for (float offset : {1.0f, 2.0f, 4.0f, 5.0f})
            for (float pitch : chord)
                song.Add(Accordion(song.Seconds(0.6f), pitch + 12), start + offset, 0.09f);
        song.Add(Kick(), start, 0.7f);
        song.Add(Snare(540 + bar), start + 3, 0.3f);
        for (int step = 0; step < 6; ++step)
            song.Add(Hat(0.03f, 560 + bar * 6 + step), start + step, step % 3 == 0 ? 0.18f : 0.1f);
    }
    return song.Finish(3.0f, 0.25f, 0.18f);
}

// At sea: a driving pirate tune in A minor with pumping bass and full drums.
Buffer Sea()
{
    Song song(132, 4, 12);
    // One chord per bar, indexed by bar without wrapping, so the list must grow along with the bar
    // count.
    const std::vector<std::string> chords = {"Am", "F", "C", "G", "Am", "F", "G", "E", "Dm", "Am", "E", "E"};
    const std::string tune =
        "A4:1 C5:0.5 D5:0.5 E5:1 A5:1 G5:0.5 F5:0.5 E5:1 C5:2 E5:1 G5:0.5 E5:0.5 C5:1 E5:1 D5:1.5 B4:0.5 G4:2 "
        "A4:1 C5:0.5 D5:0.5 E5:1 A5:1 C6:1 B5:0.5 A5:0.5 F5:2 G5:1 F5:0.5 E5:0.5 D5:1 B4:1 E5:2 G#4:2 "
        "F5:1 E5:0.5 D5:0.5 A4:2 C5:1 B4:0.5 A4:0.5 E5:2 B4:1 C5:0.5 D5:0.5 E5:1 G#5:1 B5:3 -:1";
    Play(song, Melody(tune), Brass, 0.45f, 0.9f);
    for (int bar = 0; bar < song.Bars(); ++bar)
    {
        const std::vector<float> chord = Chord(chords[bar], 3);
        const float start = float(bar * 4);
        // Alternates the root with its octave: over "Am" the notes are 45, 57, 45, 57.
        for (int eighth = 0; eighth < 8; ++eighth)
            song.Add(GrittyBass(song.Seconds(0.45f), chord[0] - 12 + (eighth % 2) * 12), start + eighth * 0.5f, 0.35f);
        for (float pitch : chord)
            song.Add(Strings(song.Seconds(3.9f), pitch + 12), start, 0.12f);
        for (float beat : {0.0f, 2.0f, 2.5f})
            song.Add(Kick(), start + beat, 0.75f);
        for (float beat : {1.0f, 3.0f})
            song.Add(Snare(600 + bar * 2 + int(beat)), start + beat, 0.45f);
        for (int eighth = 0; eighth < 8; ++eighth)
            song.Add(Hat(0.025f, 620 + bar * 8 + eighth), start + eighth * 0.5f, eighth % 2 == 0 ? 0.15f : 0.09f);
    }
    // Three quarters of a beat puts the first repeat between the eighth notes instead of on top of
    // them.
    return song.Finish(0.75f, 0.25f, 0.15f);
}

// The stormy crossing to the forge: a hornpipe in E minor at a run, the fiddle-like strings
// on the tune over a restless bass, with low toms rolling in like the swell.
Buffer Storm()
{
    Song song(144, 4, 16);
    const std::vector<std::string> chords = {"Em", "Em", "C", "D", "Em", "Am", "B", "B",
                                             "C", "D", "G", "Em", "Am", "Em", "B", "Em"};
    // Adds up to 64 beats for the 16 bars. The closing rest is silent and only completes the last
    // bar's count.
    const std::string tune =
        "E5:0.5 F#5:0.5 G5:1 B5:1 G5:0.5 E5:0.5 B4:1 E5:1 G5:0.5 F#5:0.5 E5:1 "
        "E5:0.5 D5:0.5 C5:1 E5:1 G5:1 F#5:0.5 E5:0.5 D5:1 A5:1 F#5:1 "
        "E5:0.5 F#5:0.5 G5:1 B5:1 E6:1 D6:0.5 C6:0.5 B5:1 A5:1 C6:1 "
        "B5:1 A5:0.5 G5:0.5 F#5:1 D#5:1 B4:2 F#5:2 "
        "G5:1 E5:1 C5:1 E5:1 A5:1 F#5:1 D5:1 F#5:1 G5:1 B5:1 D6:1 B5:1 G5:1 E5:1 B4:1 E5:1 "
        "C5:1 E5:1 A5:1 C6:1 B5:1 G5:1 E5:1 G5:1 F#5:1 D#5:1 B4:1 D#5:1 E5:3 -:1";
    Play(song, Melody(tune), Strings, 0.5f, 0.9f);
    for (int bar = 0; bar < song.Bars(); ++bar)
    {
        const std::vector<float> chord = Chord(chords[bar], 3);
        const float start = float(bar * 4);
        for (int eighth = 0; eighth < 8; ++eighth)
        {
            // The fifth falls on the third and seventh eighths and the root on the others: "Em"
            // gives 40, 40, 47, 40, twice a bar.
            const float pitch = chord[eighth % 4 == 2 ? 2 : 0] - 12;
            song.Add(PluckedBass(song.Seconds(0.45f), pitch, 900 + bar * 8 + eighth), start + eighth * 0.5f, 0.45f);
        }
        for (float pitch : chord)
            song.Add(Accordion(song.Seconds(1.8f), pitch + 12), start, 0.07f);
        for (float pitch : chord)
            song.Add(Accordion(song.Seconds(1.8f), pitch + 12), start + 2, 0.06f);
        for (float beat : {0.0f, 1.5f, 2.0f})
            song.Add(Kick(), start + beat, 0.7f);
        song.Add(Snare(1000 + bar), start + 3, 0.4f);
        for (int eighth = 0; eighth < 8; ++eighth)
            song.Add(Hat(0.02f, 1020 + bar * 8 + eighth), start + eighth * 0.5f, eighth % 2 == 0 ? 0.12f : 0.07f);
        // In every fourth bar six toms fall from 95 to 55 Hz, a quarter of a beat apart from 2.5
        // to 3.75, leading into the next phrase.
        if (bar % 4 == 3)
            for (int k = 0; k < 6; ++k)
                song.Add(Tom(95 - k * 8.0f), start + 2.5f + k * 0.25f, 0.5f);
    }
    return song.Finish(0.75f, 0.3f, 0.18f);
}

// The city at evening: a stately march in G on the flute with harp broken chords, a walking
// bass and a soft snare, for the arrival under the great arch and the walk along the quay.
Buffer City()
{
    Song song(100, 4, 16);
    const std::vector<std::string> chords = {"G", "Em", "C", "D", "G", "Bm", "C", "D",
                                             "Em", "C", "G", "D", "C", "D", "G", "G"};
    const std::string tune =
        "D5:1.5 G5:0.5 G5:1 A5:1 B5:2 G5:2 E5:1.5 G5:0.5 C6:1 B5:1 A5:3 -:1 "
        "B5:1.5 A5:0.5 G5:1 D5:1 F#5:1 G5:1 A5:2 G5:1 E5:1 C5:1 E5:1 D5:3 -:1 "
        "E5:1.5 F#5:0.5 G5:1 B5:1 E6:2 B5:2 C6:1.5 B5:0.5 A5:1 G5:1 D5:2 -:2 "
        "E5:1 G5:1 C6:1 E6:1 D6:1 C6:1 B5:1 A5:1 G5:2 B5:1 A5:1 G5:4";
    Play(song, Melody(tune), Flute, 0.55f);
    for (int bar = 0; bar < song.Bars(); ++bar)
    {
        const std::vector<float> chord = Chord(chords[bar], 3);
        const float start = float(bar * 4);
        // Root, third, fifth and back to the third, one note a beat.
        const float walk[4] = {chord[0], chord[1], chord[2], chord[1]};
        for (int beat = 0; beat < 4; ++beat)
            song.Add(PluckedBass(song.Seconds(0.9f), walk[beat] - 12, 1100 + bar * 4 + beat), start + beat, 0.6f);
        for (int eighth = 0; eighth < 8; ++eighth)
        {
            // Cycles through the three chord notes and lifts the last two eighths another octave:
            // for "G" 67, 71, 74, 67, 71, 74, 79, 83.
            const float pitch = chord[eighth % 3] + 12 + (eighth >= 6 ? 12.0f : 0.0f);
            // Each note lasts 1.2 beats but the next follows after half a beat, so they ring into
            // one another.
            song.Add(Harp(song.Seconds(1.2f), pitch, 1200 + bar * 8 + eighth), start + eighth * 0.5f, 0.16f);
        }
        for (float pitch : chord)
            song.Add(Strings(song.Seconds(3.9f), pitch), start, 0.09f);
        song.Add(Kick(), start, 0.45f);
        song.Add(Kick(), start + 2, 0.35f);
        // Doubling the beat before the cast gives 3 and 3.5 the seeds 6 and 7; a plain int(beat)
        // would make them equal.
        for (float beat : {1.0f, 3.0f, 3.5f})
            song.Add(Snare(1300 + bar * 3 + int(beat * 2)), start + beat, beat == 3.5f ? 0.12f : 0.2f);
    }
    return song.Finish(1.0f, 0.3f, 0.2f);
}

// The boss: D minor at a gallop, a distorted sixteenth-note bass, brass and tom fills.
Buffer Boss()
{
    Song song(150, 4, 12);
    const std::vector<std::string> chords = {"Dm", "Dm", "Bb", "C", "Dm", "Dm", "Bb", "A", "Gm", "Gm", "A", "A"};
    const std::string tune =
        "D5:1.5 A4:0.5 D5:1 F5:1 E5:1.5 D5:0.5 C#5:2 D5:1 F5:1 Bb5:1 A5:1 G5:1.5 F5:0.5 E5:2 "
        "D5:1.5 A4:0.5 D5:1 F5:1 A5:1.5 G5:0.5 F5:1 E5:1 F5:1 D5:1 Bb4:1 D5:1 C#5:2 E5:2 "
        "G5:1 Bb5:1 A5:1 G5:1 F5:1 E5:1 D5:2 E5:1 F5:1 G5:1 A5:1 C#6:3 -:1";
    Play(song, Melody(tune), Brass, 0.4f, 0.85f);
    for (int bar = 0; bar < song.Bars(); ++bar)
    {
        // Built an octave lower than in the other loops, so the bass uses the root as it is and
        // the strings go up by 24 instead of 12.
        const std::vector<float> chord = Chord(chords[bar], 2);
        const float start = float(bar * 4);
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth)
        {
            // Every fourth sixteenth jumps an octave, and the last beat of every second bar moves
            // up a semitone for tension: over "Dm" 38, 38, 38, 50 becomes 39, 39, 39, 51.
            float pitch = chord[0] + (sixteenth % 4 == 3 ? 12.0f : 0.0f) + (sixteenth >= 12 && bar % 2 == 1 ? 1.0f : 0.0f);
            song.Add(GrittyBass(song.Seconds(0.22f), pitch), start + sixteenth * 0.25f, 0.3f);
        }
        for (float pitch : chord)
            song.Add(Strings(song.Seconds(3.9f), pitch + 24), start, 0.1f);
        for (int beat = 0; beat < 4; ++beat)
            song.Add(Kick(), start + beat, 0.8f);
        for (float beat : {1.0f, 3.0f})
            song.Add(Snare(700 + bar * 2 + int(beat)), start + beat, 0.5f);
        for (int eighth = 0; eighth < 8; ++eighth)
            song.Add(Hat(0.02f, 720 + bar * 8 + eighth), start + eighth * 0.5f, 0.12f);
        // Four toms at 110, 95, 80 and 65 Hz fill the last beat of every fourth bar.
        if (bar % 4 == 3)
            for (int k = 0; k < 4; ++k)
                song.Add(Tom(110 - k * 15.0f), start + 3 + k * 0.25f, 0.6f);
    }
    return song.Finish(0.5f, 0.2f, 0.12f);
}

// The credits: a gentle waltz in F on the flute over harp and strings.
Buffer Credits()
{
    Song song(104, 3, 12);
    const std::vector<std::string> chords = {"F", "Dm", "Bb", "C", "F", "Am", "Bb", "C", "Dm", "Bb", "C", "F"};
    const std::string tune =
        "A4:1 C5:1 F5:1 E5:2 D5:1 D5:1 F5:1 Bb5:1 A5:2 G5:1 F5:1 A5:1 C6:1 C6:2 A5:1 "
        "Bb5:1 A5:1 G5:1 G5:2 E5:1 F5:1 E5:1 D5:1 D5:1 F5:1 A5:1 G5:1.5 F5:0.5 E5:1 F5:3";
    Play(song, Melody(tune), Flute, 0.5f);
    for (int bar = 0; bar < song.Bars(); ++bar)
    {
        const std::vector<float> chord = Chord(chords[bar], 3);
        const float start = float(bar * 3);
        song.Add(PluckedBass(song.Seconds(2.8f), chord[0] - 12, 800 + bar), start, 0.7f);
        // The bass has the first beat; the harp answers on the other two. Its chord notes start
        // 0.06 beats apart, about 35 ms, so the chord is strummed rather than struck.
        for (int beat = 1; beat < 3; ++beat)
            for (size_t k = 0; k < chord.size(); ++k)
                song.Add(Harp(song.Seconds(1.5f), chord[k] + 12, 820 + bar * 9 + beat * 3 + int(k)), start + beat + k * 0.06f, 0.22f);
        for (float pitch : chord)
            song.Add(Strings(song.Seconds(2.95f), pitch), start, 0.12f);
    }
    return song.Finish(1.0f, 0.35f, 0.25f);
}
} // namespace

// Renders all the loops from scratch on each call, so callers should keep the result.
std::vector<NamedSound> MusicLoops()
{
    return {{"music_hub", Hub()},   {"music_sea", Sea()},   {"music_storm", Storm()},
            {"music_city", City()}, {"music_boss", Boss()}, {"music_credits", Credits()}};
}
} // namespace sound
