// Synthesised stand-in audio: every sound or music without a file gets one,
// so the game is never silent. Deterministic: the same entry always gives the
// same samples.
//
// Looks and their parameters:
//   blip     a short voice/UI beep: pitch=HZ (from the name), wave=square|triangle|sine|saw
//   select   a rising two-note chirp: pitch=HZ (660)
//   hurt     a falling, crunchy buzz: pitch=HZ (420)
//   noise    a burst of filtered noise over the sound's length: pitch=HZ (cut-off, 2500)
//   chime    a bell that rings out over the sound's length: pitch=HZ (880)
//   melody   a music loop: key=C|C#|Db|...|B, mood=happy|calm|sad|tense|spooky|heroic,
//            tempo=BPM, bars=N (8); lead, bass, arpeggio and (for lively moods) drums
//   ambient  a music loop of wind and a low drone: pitch=HZ (drone, 110), seconds=N (8)
//   silence  nothing (a silent loop such as "no music")
#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/assets.h"
#include "runtime/data_file.h"
#include "runtime/name_hash.h"

namespace rt {

namespace {

constexpr double kTau = 6.283185307179586;


// A splitmix64 generator whose whole state is one 64-bit counter. The same seed replays the same
// run of numbers, so the order and number of draws are part of each sound: adding or removing one
// changes everything drawn after it.
struct Rng {
    uint64_t s;
    // Adding 1 keeps the state from being zero when the seed is zero.
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t next() {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
    // runs from 0 up to but not including 1.
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    // n must be above zero, since it is the divisor; the result runs from 0 to n - 1.
    int below(int n) { return int(next() % uint64_t(n)); }
    double signedUnit() { return unit() * 2 - 1; }
};

using Params = std::map<std::string, std::string>;

// Succeeds only when the whole text is a number: "12" is taken, while "12x" and an empty value are
// refused. On failure out is left untouched, which is why num reads its variable only after
// success.
bool number(const Params& p, const char* key, double& out) {
    auto it = p.find(key);
    if (it == p.end()) return false;
    char* end = nullptr;
    double v = std::strtod(it->second.c_str(), &end);
    if (it->second.empty() || !end || *end) return false;
    out = v;
    return true;
}
double num(const Params& p, const char* key, double def) {
    double v;
    return number(p, key, v) ? v : def;
}
std::string str(const Params& p, const char* key, const std::string& def) {
    auto it = p.find(key);
    return it == p.end() ? def : it->second;
}

// Matches anywhere inside the name and is case-sensitive, so short words also hit longer ones:
// "hit" matches "white".
bool contains(std::string_view name, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (name.find(w) != std::string_view::npos) return true;
    return false;
}

// Note names to semitones above C; -1 when not a note.
int keySemitone(const std::string& k) {
    // Both tables are indexed by semitone, so C# and Db both give 1. Other spellings such as "Cb"
    // or "c" give -1, and so does the empty string planFor passes when no key is set.
    static const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    static const char* flats[] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
    for (int i = 0; i < 12; ++i)
        if (k == names[i] || k == flats[i]) return i;
    return -1;
}

double midiHz(double m) { return 440.0 * std::pow(2.0, (m - 69) / 12.0); }

// A stereo float buffer with wrap-around mixing (for seamless loops).
struct Mix {
    int rate;
    size_t frames;
    bool wrap;
    std::vector<float> l, r;
    Mix(int rate_, size_t frames_, bool wrap_) : rate(rate_), frames(frames_), wrap(wrap_), l(frames_), r(frames_) {}
    void add(double t, double v, double pan = 0) {  // pan -1 left .. 1 right
        // Besides having nothing to write to, an empty buffer would make the modulo below divide
        // by zero.
        if (frames == 0) return;
        long long i = (long long)std::llround(t * rate);
        if (i < 0) return;
        if (size_t(i) >= frames) {
            if (!wrap) return;
            // A note that rings past the end of the loop continues at its start, so the tail is
            // heard when the loop comes round. Without wrap the tail is dropped.
            i %= (long long)frames;
        }
        // Panning only turns down the far side and never boosts the near one: pan 0.35 gives left
        // 0.65 and right 1, pan -0.25 gives left 1 and right 0.75.
        l[size_t(i)] += float(v * (1 - std::max(0.0, pan)));
        r[size_t(i)] += float(v * (1 + std::min(0.0, pan)));
    }
};

// Phase counts in cycles, not radians, and only its fraction matters. Any kind that is not matched
// becomes a pulse, and duty, the share of the cycle spent high, affects that shape alone.
double wave(const std::string& kind, double phase, double duty = 0.5) {
    double f = phase - std::floor(phase);
    if (kind == "sine") return std::sin(kTau * f);
    if (kind == "triangle") return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
    if (kind == "saw") return 2 * f - 1;
    return f < duty ? 0.8 : -0.8;  // square / pulse
}

// One note: attack, decay to sustain, release over the last part.
void note(Mix& m, double t0, double dur, double hz, double gain, const std::string& kind, double pan,
          double duty = 0.5, double vibrato = 0, double release = 0.05) {
    // The release comes on top of dur, so a note sounds for dur + release seconds and may overlap
    // the next one.
    double total = dur + release;
    int n = int(total * m.rate);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / m.rate;
        double env;
        double att = 0.008;
        if (t < att) env = t / att;
        else if (t < dur) env = 0.7 + 0.3 * std::exp(-(t - att) * 8);
        else env = (0.7 + 0.3 * std::exp(-(dur - att) * 8)) * (1 - (t - dur) / release);
        double f = hz * (1 + (t > 0.12 ? vibrato * std::sin(kTau * 5.5 * t) : 0));
        // Phase is summed frame by frame rather than computed as f * t, because f moves with the
        // vibrato; multiplying by t would make the waveform jump whenever f changed.
        phase += f / m.rate;
        m.add(t0 + t, env * gain * wave(kind, phase, duty), pan);
    }
}

void kick(Mix& m, double t0, double gain) {
    int n = int(0.16 * m.rate);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / m.rate;
        // The pitch drops quickly from 155 Hz towards 45 Hz, which gives the thump its punch.
        double f = 45 + 110 * std::exp(-t * 30);
        phase += f / m.rate;
        m.add(t0 + t, gain * std::sin(kTau * phase) * std::exp(-t * 18));
    }
}

void hat(Mix& m, double t0, double gain, Rng& rng, double decay = 60) {
    int n = int(0.06 * m.rate);
    double prev = 0;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / m.rate;
        // One number is drawn per frame from the caller's generator. In synthMelody that generator
        // also picks how later phrases start, so changing the hat's length or the number of hats
        // changes the tune as well.
        double w = rng.signedUnit();
        double hp = w - prev;  // a crude high-pass
        prev = w;
        m.add(t0 + t, gain * hp * std::exp(-t * decay), 0.2);
    }
}

std::vector<int16_t> toPcm(const Mix& m, double master) {
    std::vector<int16_t> out(m.frames * 2);
    for (size_t i = 0; i < m.frames; ++i) {
        // tanh bends loud peaks smoothly towards 1 instead of cutting them off, so overlapping
        // notes may add up past 1. Scaling by 32000 then keeps each value inside the 16-bit range.
        double a = std::tanh(m.l[i] * master), b = std::tanh(m.r[i] * master);
        // Samples are interleaved, left then right, two for each frame.
        out[2 * i] = int16_t(std::lround(a * 32000));
        out[2 * i + 1] = int16_t(std::lround(b * 32000));
    }
    return out;
}

// Short fades at both ends of a one-shot, against clicks.
void declick(Mix& m, size_t used) {
    // The fade is 2 ms (88 frames at 44100) or a quarter of the sound if that is shorter, so the
    // two fades never meet. Fewer than 4 used frames give no fade and no division by zero. used
    // must not exceed the buffer's frames.
    size_t f = std::min<size_t>(used / 4, size_t(m.rate / 500));
    for (size_t i = 0; i < f; ++i) {
        float g = float(i) / float(f);
        m.l[i] *= g;
        m.r[i] *= g;
        if (used > i) {
            m.l[used - 1 - i] *= g;
            m.r[used - 1 - i] *= g;
        }
    }
}

double defaultPitch(const SoundAsset& s) {
    uint32_t h = name_hash(s.name, 3);
    // Gives 330 to 749 Hz, fixed by the name, so different voices tend to get different pitches.
    return 330 + (h % 420);
}

// ---------------------------------------------------------------- music

struct MelodyPlan {
    int key = 0;
    std::string mood = "calm";
    double tempo = 96;
    int bars = 8;
    double beat() const { return 60.0 / tempo; }
    // Every bar has four beats: the defaults, 8 bars at 96 beats a minute, make 32 beats of 0.625
    // s, or 20 s.
    double length() const { return bars * 4 * beat(); }
};

// Settles every choice the melody needs, taking parameters first, then words in the name, then the
// name's hash. synthMelody and synth_loop_seconds both call it, so the reported length follows the
// same tempo and bars as the audio.
MelodyPlan planFor(const SoundAsset& s) {
    MelodyPlan p;
    uint32_t h = name_hash(s.name, 41);
    int k = keySemitone(str(s.params, "key", ""));
    p.key = k >= 0 ? k : int(h % 12);
    std::string n = s.name;
    // The first matching group wins, so a name with both "boss" and "sad" is tense. Without a
    // match, one bit of the hash picks calm or happy.
    std::string guess = contains(n, {"battle", "boss", "fight", "brave"})      ? "tense"
                        : contains(n, {"gameover", "sad", "story", "lament"})  ? "sad"
                        : contains(n, {"creepy", "spooky", "ghost", "dark", "deeper", "mines"}) ? "spooky"
                        : contains(n, {"shop", "circus", "friendly", "nyeh", "stage", "win"}) ? "happy"
                        : contains(n, {"hero", "perseverant", "determin"})     ? "heroic"
                                                                               : ((h >> 5) % 2 ? "calm" : "happy");
    p.mood = str(s.params, "mood", guess);
    double defTempo = p.mood == "happy" ? 118 : p.mood == "sad" ? 70 : p.mood == "tense" ? 138
                    : p.mood == "spooky" ? 64 : p.mood == "heroic" ? 112 : 88;
    // The lower limit also protects beat(), which divides by the tempo.
    p.tempo = std::clamp(num(s.params, "tempo", defTempo), 30.0, 300.0);
    p.bars = std::clamp(int(num(s.params, "bars", 8)), 1, 64);
    return p;
}

std::vector<int16_t> synthMelody(const SoundAsset& s, int rate) {
    MelodyPlan plan = planFor(s);
    Rng rng(name_hash(s.name, 97));
    double beat = plan.beat();
    // The buffer is exactly the loop's length and wraps, so the release of the last notes sounds
    // over the first bar.
    size_t frames = size_t(std::llround(plan.length() * rate));
    Mix m(rate, frames, true);

    bool minor = plan.mood == "sad" || plan.mood == "tense" || plan.mood == "spooky";
    static const int majorScale[] = {0, 2, 4, 5, 7, 9, 11};
    static const int minorScale[] = {0, 2, 3, 5, 7, 8, 10};
    const int* scale = minor ? minorScale : majorScale;
    auto degree = [&](int d) {  // scale degree (any integer) to semitones above the tonic
        // Rounds the octave down for negative degrees too, so idx stays within 0 to 6. Degree 9 is
        // octave 1, index 2, or 16 semitones in major; degree -1 is octave -1, index 6, or -1
        // semitone.
        int oct = (d >= 0) ? d / 7 : -((-d + 6) / 7);
        int idx = d - oct * 7;
        return oct * 12 + scale[idx];
    };
    // Chord roots as scale degrees counted from 0, one chord a bar. Each list starts with 0, so
    // every four-bar phrase opens on the tonic chord.
    std::vector<int> prog;
    if (plan.mood == "happy") prog = {0, 4, 5, 3};
    else if (plan.mood == "sad") prog = {0, 5, 2, 6};
    else if (plan.mood == "tense") prog = {0, 0, 5, 4};
    else if (plan.mood == "spooky") prog = {0, 3, 0, 4};
    else if (plan.mood == "heroic") prog = {0, 5, 3, 4};
    else prog = {0, 5, 3, 4};
    // The draw comes before the mood test, so it is used up for tense tunes too, although they
    // never swap.
    if (rng.below(3) == 0 && plan.mood != "tense") std::swap(prog[1], prog[2]);

    double tonic = 60 + plan.key;  // middle C octave
    // Keys from F# up move down an octave, which keeps the tonic between 54 and 65 and the parts
    // in a similar register for every key.
    if (tonic > 65) tonic -= 12;
    bool lively = plan.mood == "happy" || plan.mood == "tense" || plan.mood == "heroic";
    std::string leadWave = plan.mood == "spooky" ? "sine" : plan.mood == "sad" ? "triangle" : "square";
    double leadDuty = plan.mood == "tense" ? 0.5 : 0.25;

    // Rhythms of one bar, in eighths.
    static const std::vector<std::vector<int>> rhythms = {
        {2, 2, 2, 2}, {3, 1, 2, 2}, {2, 1, 1, 4}, {1, 1, 2, 2, 2}, {4, 2, 2}, {2, 2, 4}, {3, 3, 2}, {1, 1, 1, 1, 4}};
    // Each row in both tables must add up to 8 eighths. The lead loop plays a row to its end
    // without checking the bar line, so a longer row would run into the next bar.
    static const std::vector<std::vector<int>> calmRhythms = {{4, 4}, {2, 2, 4}, {6, 2}, {3, 1, 4}, {8}};
    const auto& rset = (plan.mood == "calm" || plan.mood == "sad" || plan.mood == "spooky") ? calmRhythms : rhythms;

    // The three lists run in parallel, one entry per note. Only motion is stored, not pitch, so
    // the same bar can be replayed from another starting note or over another chord.
    struct BarTune {
        std::vector<int> rhythm;
        std::vector<int> steps;  // relative motion
        std::vector<bool> rest;
    };
    auto makeBar = [&]() {
        BarTune b;
        b.rhythm = rset[size_t(rng.below(int(rset.size())))];
        for (size_t i = 0; i < b.rhythm.size(); ++i) {
            int st = rng.below(5) - 2;
            // Steps run from -2 to 2, and about one in four is doubled to allow leaps of up to 4
            // degrees.
            if (rng.below(4) == 0) st *= 2;
            b.steps.push_back(st);
            // The first note of a bar is never a rest, and no number is drawn for it.
            b.rest.push_back(i > 0 && rng.below(9) == 0);
        }
        return b;
    };
    // Phrase: A B A C over 4 bars, the second half the same with a new ending.
    BarTune A = makeBar(), B = makeBar(), C = makeBar(), D = makeBar();
    int cur = 2 + 7;  // the lead starts on the third above the tonic, an octave up
    for (int bar = 0; bar < plan.bars; ++bar) {
        int root = prog[size_t(bar % int(prog.size()))];
        double t0 = bar * 4 * beat;
        // bass
        int bassNote = degree(root) - 24;
        if (lively) {
            for (int e = 0; e < 8; ++e) {
                // Eighth notes on the root, with the chord's fifth on the third and seventh and
                // the octave on the last, which leads into the next bar. Over a C major tonic
                // chord that is C C G C C C G C'.
                int off = (e % 4 == 2) ? degree(root + 4) - degree(root) : 0;
                if (e == 7) off = 12;
                note(m, t0 + e * beat / 2, beat / 2 * 0.8, midiHz(tonic + bassNote + off), 0.26, "triangle", 0, 0.5, 0, 0.03);
            }
        } else {
            note(m, t0, beat * 1.9, midiHz(tonic + bassNote), 0.28, "triangle", 0, 0.5, 0, 0.2);
            note(m, t0 + 2 * beat, beat * 1.9, midiHz(tonic + bassNote + degree(root + 4) - degree(root)), 0.24, "triangle", 0, 0.5, 0, 0.2);
        }
        // arpeggio / pad of the chord
        int tones[3] = {degree(root), degree(root + 2), degree(root + 4)};
        // On this chord the middle tone is degree 6 of the minor scale, 10 semitones; raising it
        // to 11 puts it one semitone below the tonic's octave. Only the arpeggio is changed.
        if (plan.mood == "tense" && root == 4) tones[1] += 1;  // the major fifth chord of minor
        int steps = lively ? 16 : 8;
        double sdur = 4 * beat / steps;
        static const int pattern[] = {0, 1, 2, 1};
        for (int i = 0; i < steps; ++i) {
            // Plays root, third, fifth, third, and lifts every second group of four by an octave.
            int tone = tones[pattern[i % 4]] + ((i / 4) % 2 ? 12 : 0);
            note(m, t0 + i * sdur, sdur * 0.9, midiHz(tonic + tone), lively ? 0.07 : 0.09, "sine", 0.35, 0.5, 0, 0.08);
        }
        // lead
        int phrasePos = bar % 4;
        bool lastBar = bar == plan.bars - 1;
        // Bars 0 to 3 play A B A C and bars 4 to 7 play A B A D, then the pattern repeats.
        const BarTune& tune = phrasePos == 0 ? A : phrasePos == 1 ? B : phrasePos == 2 ? A : (bar / 4) % 2 ? D : C;
        double pos = 0;
        for (size_t i = 0; i < tune.rhythm.size(); ++i) {
            double dur = tune.rhythm[i] * beat / 2;
            bool strong = pos == 0 || pos == 2 * beat;
            // A phrase starts afresh instead of carrying on from the last bar. The root is 0
            // there, so it begins on degree 7 or 9, the tonic or third an octave up.
            if (i == 0 && phrasePos == 0) cur = root + 7 + (rng.below(2) ? 2 : 0);
            else cur += tune.steps[i];
            if (strong) {  // lean onto the nearest chord tone
                int best = cur, bestD = 99;
                for (int ct : {root, root + 2, root + 4, root + 7, root + 9, root + 11}) {
                    int dd = std::abs(ct - cur);
                    // The strict comparison lets the earlier, lower tone win a tie: over root 0,
                    // degree 1 lies between 0 and 2 and goes to 0.
                    if (dd < bestD) bestD = dd, best = ct;
                }
                cur = best;
            }
            // The clamped value is kept in cur, so the next step starts from it and the random
            // walk cannot drift out of the lead's range.
            cur = std::clamp(cur, 3, 14);
            bool lastNote = lastBar && i + 1 == tune.rhythm.size();
            // The last note of the loop, unless it is a rest, goes to degree 7, the tonic an
            // octave up, so the tune comes home before it repeats.
            int play = lastNote ? 7 : cur;
            if (!tune.rest[i])
                note(m, t0 + pos, dur * 0.85, midiHz(tonic + degree(play)), plan.mood == "spooky" ? 0.16 : 0.13, leadWave,
                     -0.25, leadDuty, plan.mood == "spooky" ? 0.012 : 0.006, 0.06);
            // Rests advance the position too, so the notes after them stay in time.
            pos += dur;
        }
        // drums
        if (lively) {
            for (int b = 0; b < 4; ++b) {
                // The kick falls on beats one and three, or on all four when tense. Short hats
                // fill the off-beats, and louder hats with a slower decay mark beats two and four.
                if (b % 2 == 0 || plan.mood == "tense") kick(m, t0 + b * beat, 0.5);
                hat(m, t0 + b * beat + beat / 2, 0.10, rng);
                if (b % 2 == 1) hat(m, t0 + b * beat, 0.18, rng, 25);
            }
        }
    }
    return toPcm(m, 1.1);
}

// Shared by synthAmbient and synth_loop_seconds so the audio and the reported length agree.
double ambientLength(const SoundAsset& s) { return std::clamp(num(s.params, "seconds", 8), 1.0, 60.0); }

std::vector<int16_t> synthAmbient(const SoundAsset& s, int rate) {
    double len = ambientLength(s);
    size_t frames = size_t(std::llround(len * rate));
    // At most one second, or a quarter of the loop: 8 s gets a 1 s fade and 1 s gets 0.25 s. That
    // much extra is rendered past the end.
    size_t fade = std::min(frames / 4, size_t(rate));  // cross-fade of the loop seam
    Mix m(rate, frames + fade, false);
    Rng rng(name_hash(s.name, 7));
    double drone = num(s.params, "pitch", 110);
    double lp = 0, lp2 = 0;
    for (size_t i = 0; i < frames + fade; ++i) {
        double t = double(i) / rate;
        double lfo = 0.5 + 0.5 * std::sin(kTau * t / len * 2);  // whole cycles over the loop
        double cut = 0.01 + 0.04 * lfo;
        // Two one-pole low-passes in a row turn white noise into a soft rumble. The same slow wave
        // moves the cut-off and the loudness, so gusts get brighter as they get louder.
        lp += (rng.signedUnit() - lp) * cut;
        lp2 += (lp - lp2) * cut;
        double wind = lp2 * 6 * (0.4 + 0.6 * lfo);
        double pad = 0.12 * std::sin(kTau * drone * t) + 0.07 * std::sin(kTau * drone * 1.5 * t) +
                     0.05 * std::sin(kTau * drone * 2 * t + std::sin(kTau * t / len));
        pad *= 0.6 + 0.4 * std::sin(kTau * t / len * 3);
        m.l[i] = float(wind * 0.9 + pad);
        m.r[i] = float(wind * 0.7 + pad);
    }
    // The tail past the loop's end fades into its start.
    for (size_t i = 0; i < fade; ++i) {
        // At i = 0 the result is purely the frame that follows the loop's last one, so the jump
        // back to the start is continuous. The weights add up to 1 and shift to the real start
        // over the fade. This also hides drone pitches that do not fit a whole number of cycles
        // into the loop.
        float g = float(i) / float(fade);
        m.l[i] = m.l[i] * g + m.l[frames + i] * (1 - g);
        m.r[i] = m.r[i] * g + m.r[frames + i] * (1 - g);
    }
    // toPcm sizes its output from frames, so it must shrink along with the vectors or the tail
    // would be included.
    m.frames = frames;
    m.l.resize(frames);
    m.r.resize(frames);
    return toPcm(m, 1.0);
}

// ---------------------------------------------------------------- sounds

std::vector<int16_t> synthSound(const SoundAsset& s, int rate, double seconds) {
    size_t frames = size_t(std::llround(seconds * rate));
    Mix m(rate, frames, false);
    Rng rng(name_hash(s.name, 13));
    const std::string& look = s.look;
    double pitch = num(s.params, "pitch", look == "select" ? 660 : look == "hurt" ? 420 : look == "chime" ? 880
                                          : look == "noise" ? 2500 : defaultPitch(s));
    double dur = seconds;
    if (look == "blip") {
        dur = std::min(seconds, 0.09);
        std::string w = str(s.params, "wave", "square");
        double phase = 0;
        for (int i = 0; i < int(dur * rate); ++i) {
            double t = double(i) / rate;
            double env = std::min(1.0, t / 0.004) * std::exp(-t * 28);
            // The pitch starts 4% high and settles within a few hundredths of a second, which
            // gives the beep a small snap.
            phase += pitch * (1 + 0.04 * std::exp(-t * 60)) / rate;
            m.add(t, 0.45 * env * wave(w, phase, 0.5));
        }
    } else if (look == "select") {
        dur = std::min(seconds, 0.2);
        double half = dur / 2;
        double phase = 0;
        for (int i = 0; i < int(dur * rate); ++i) {
            double t = double(i) / rate;
            // The second note is a fifth higher, 660 then 990 Hz by default. The phase runs on
            // across the change, while tt restarts the decay so that the second note is struck
            // anew.
            double f = t < half ? pitch : pitch * 1.5;
            double tt = t < half ? t : t - half;
            phase += f / rate;
            m.add(t, 0.38 * std::exp(-tt * 20) * wave("square", phase, 0.125));
        }
    } else if (look == "hurt") {
        dur = std::min(seconds, 0.45);
        double phase = 0;
        for (int i = 0; i < int(dur * rate); ++i) {
            double t = double(i) / rate;
            // Falls from pitch + 60 towards a floor of 60 Hz, so the buzz never sinks to a
            // standstill.
            double f = pitch * std::exp(-t * 5) + 60;
            phase += f / rate;
            // Switches the gain between full and half 35 times a second, which makes the tone
            // rough.
            double crunch = (std::fmod(t * 35, 1.0) < 0.5) ? 1 : 0.5;
            m.add(t, 0.5 * std::exp(-t * 6) * crunch * (0.8 * wave("square", phase) + 0.3 * rng.signedUnit()));
        }
    } else if (look == "noise") {
        // Turns the cut-off in Hz into the filter's step per frame: 2500 Hz at a rate of 44100
        // gives about 0.36. The step is held to at most 1, where the filter passes the noise
        // unchanged.
        double lp = 0, k = std::clamp(pitch / rate * kTau, 0.001, 1.0);
        for (size_t i = 0; i < frames; ++i) {
            double t = double(i) / rate;
            lp += (rng.signedUnit() - lp) * k;
            // The decay is scaled to the length, so a burst of any length above 0.05 s has faded
            // to about 2% (e^-4) at its end.
            double env = std::min(1.0, t / 0.005) * std::exp(-t * 4.0 / std::max(0.05, seconds));
            m.add(t, 0.9 * env * lp * 2.2);
        }
    } else if (look == "chime") {
        // The overtones sit slightly off whole multiples of the pitch, which sounds like metal
        // rather than a string.
        static const double partial[] = {1, 2.01, 3.03, 4.2, 5.4};
        static const double amp[] = {0.5, 0.25, 0.14, 0.08, 0.05};
        double tau = std::max(0.08, seconds * 0.3);
        for (size_t i = 0; i < frames; ++i) {
            double t = double(i) / rate;
            double v = 0;
            // Higher partials die away faster: the fifth decays five times as quickly as the
            // first, so the ring grows purer as it fades. The pitch is constant, so the phase can
            // be computed straight from t.
            for (int p = 0; p < 5; ++p) v += amp[p] * std::sin(kTau * pitch * partial[p] * t) * std::exp(-t * (1 + p) / tau);
            m.add(t, 0.7 * v * std::min(1.0, t / 0.003));
        }
    }
    // The closing fade belongs at the end of the sounding part, not of the buffer, and the minimum
    // keeps declick within the buffer.
    declick(m, std::min(frames, size_t(dur * rate)));
    return toPcm(m, 1.0);
}

// Kept by hand next to the branches in synth_sound and synthSound; a look added here without a
// branch there plays as silence.
const std::vector<std::string> kSynthLooks = {"blip", "select", "hurt", "noise", "chime", "melody", "ambient", "silence"};

}  // namespace

const std::vector<std::string>& synth_looks() { return kSynthLooks; }

// Tests run from top to bottom and the first hit wins, so a sound named "menu_noise" becomes a
// select, not a noise. Names without a known word fall back to melody for music and blip for
// sounds.
std::string synth_guess_look(std::string_view name, SoundKind kind) {
    if (kind == SoundKind::Music) {
        if (contains(name, {"nomusic", "silence", "silent"})) return "silence";
        if (contains(name, {"wind", "ambient", "water", "noise", "drone"})) return "ambient";
        return "melody";
    }
    if (contains(name, {"txt", "voice", "talk", "type"})) return "blip";
    if (contains(name, {"select", "confirm", "menu", "squeak", "move", "cursor"})) return "select";
    if (contains(name, {"hurt", "damage", "hit", "ouch", "laz"})) return "hurt";
    if (contains(name, {"noise", "static", "break", "crash", "shake", "vapor", "impact", "fall", "chain"})) return "noise";
    if (contains(name, {"bell", "chime", "win", "ding", "power", "save", "heal", "won"})) return "chime";
    return "blip";
}

// Stops at the first bad parameter and writes error only then. Keys it does not know are accepted,
// and look itself is not checked.
bool synth_check(const std::string& look, const Params& params, std::string& error) {
    for (const auto& param : params) {
        const std::string &key = param.first, &value = param.second;  // named, for the lambdas below
        double v = 0;
        // bars and seconds get only this broad range; planFor and ambientLength clamp them later,
        // so bars=100 passes here and plays as 64.
        if ((key == "pitch" || key == "tempo" || key == "bars" || key == "seconds") && !data_number(value, 0, 36000, v)) {
            error = "parameter " + key + " must be a number from 0 to 36000, got '" + value + "'";
            return false;
        }
        // Written as a negated range so that a value that is not a number would fail as well.
        if (key == "pitch" && !(v > 0 && v < 20000)) {
            error = "parameter pitch must be a frequency in Hz (above 0, below 20000), got '" + value + "'";
            return false;
        }
        if (key == "tempo" && !(v >= 30 && v <= 300)) {
            error = "parameter tempo must be 30 to 300 beats a minute, got '" + value + "'";
            return false;
        }
        if (key == "key" && keySemitone(value) < 0) {
            error = "parameter key must be a note name (C, C#, Db, ... B), got '" + value + "'";
            return false;
        }
        if (key == "mood" && look == "melody") {
            static const char* moods[] = {"happy", "calm", "sad", "tense", "spooky", "heroic"};
            if (std::none_of(std::begin(moods), std::end(moods), [&](const char* m) { return value == m; })) {
                error = "parameter mood must be one of happy calm sad tense spooky heroic, got '" + value + "'";
                return false;
            }
        }
        if (key == "wave" && value != "square" && value != "triangle" && value != "sine" && value != "saw") {
            error = "parameter wave must be one of square triangle sine saw, got '" + value + "'";
            return false;
        }
    }
    return true;
}

double synth_loop_seconds(const SoundAsset& s) {
    std::string look = s.look.empty() ? synth_guess_look(s.name, s.kind) : s.look;
    // Rounded to whole frames at 44100, just as synthMelody sizes its buffer at that rate. 8 bars
    // at 118 beats a minute come to 717559.3 frames, reported as 717559 / 44100 s.
    if (look == "melody") return double(std::llround(planFor(s).length() * 44100)) / 44100.0;
    if (look == "ambient") return ambientLength(s);
    if (look == "silence") return 1.0;
    return s.length;
}

std::vector<int16_t> synth_sound(const SoundAsset& s, int rate, double seconds) {
    // The negated test also turns away a length that is not a number.
    if (rate <= 0 || !(seconds > 0)) return {};
    size_t frames = size_t(std::llround(seconds * rate));
    SoundAsset a = s;
    // The look is filled in on a copy, since the caller's asset is const.
    if (a.look.empty()) a.look = synth_guess_look(a.name, a.kind);
    std::vector<int16_t> loop;
    if (a.look == "melody") loop = synthMelody(a, rate);
    else if (a.look == "ambient") loop = synthAmbient(a, rate);
    else if (a.look == "silence") return std::vector<int16_t>(frames * 2, 0);
    else return synthSound(a, rate, seconds);
    // Music: the loop repeated (or cut) to the asked length.
    std::vector<int16_t> out(frames * 2);
    if (loop.empty()) return out;
    // Counts samples, not frames. A loop always holds an even number of them, so left and right
    // stay in their places each time it starts again.
    for (size_t i = 0; i < out.size(); ++i) out[i] = loop[i % loop.size()];
    return out;
}

}  // namespace rt
