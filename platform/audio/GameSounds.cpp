/*
 * Synthesises the game's sounds from simple waves and noise. A recipe function hands make() a
 * formula for the sample at time t; make() runs it over the whole length, lowers the result if it
 * is too loud and fades both ends. kRecipes ties each name to a length and a recipe, and the
 * public functions all walk that table. Noise and filter state belong to one recipe call, so no
 * sound depends on which were made before it.
 */
#include "platform/audio/GameSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/audio/AudioClipRegistry.h"

namespace nd {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kRate = float(GameSounds::kRate);
constexpr float kPeak = 0.9f;
constexpr float kRamp = 0.005f;  // seconds

// A small fixed generator, so every run makes the same sounds.
class Noise {
public:
    // An xorshift step, which never reaches 0 from a nonzero state. The remainder 0..20000 maps to
    // -1..1, with 10000 giving 0.
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_ % 20001) / 10000.0f - 1.0f;
    }

private:
    std::uint32_t state_ = 0x9E3779B9u;
};

// Calls f(t, i) once per sample and in order, which recipes that carry a phase or filter state
// between samples rely on. A length of 0.25 s gives 11025 samples.
template <class Recipe>
SampleBuffer make(float seconds, Recipe&& f) {
    SampleBuffer b;
    b.rate = GameSounds::kRate;
    b.samples.resize(static_cast<std::size_t>(seconds * kRate));
    float peak = 0;
    for (std::size_t i = 0; i < b.samples.size(); ++i) {
        b.samples[i] = f(float(i) / kRate, i);
        // Measured over the whole buffer before any scaling, so the balance within a sound is
        // kept: a peak of 1.8 halves every sample, while a quiet sound is left as it is.
        peak = std::max(peak, std::fabs(b.samples[i]));
    }
    // Noise-driven recipes can stray past full scale: bring those back under it.
    if (peak > kPeak)
        for (float& x : b.samples) x *= kPeak / peak;
    // Start and end on silence, so a looped clip has no seam to click on.
    const std::size_t n = b.samples.size();
    // 220 samples at this rate. The n / 2 limit keeps the two fades from overlapping in a very
    // short buffer, and with an edge of 0 the loop, and its division, never runs.
    const auto edge = std::min(n / 2, static_cast<std::size_t>(kRamp * kRate));
    for (std::size_t i = 0; i < edge; ++i) {
        const float g = float(i) / float(edge);
        b.samples[i] *= g;
        b.samples[n - 1 - i] *= g;
    }
    return b;
}

// 1 inside a note of `length` seconds, ramping to 0 over kRamp at both of its ends: a note that
// starts or stops never jumps.
float gate(float local, float length) {
    // Halfway up the ramp, at 0.0025 s, this gives 0.5. Outside the note one of the factors is 0.
    return std::clamp(local / kRamp, 0.0f, 1.0f) * std::clamp((length - local) / kRamp, 0.0f, 1.0f);
}

// A linear rise times an exponential fall that reaches about 37% after `decay` seconds. Negative t
// gives 0, so callers delay a sound by passing t minus its start.
float envelope(float t, float attack, float decay) {
    if (t < 0) return 0;
    return std::min(1.0f, t / attack) * std::exp(-t / decay);
}

float square(float phase) { return std::sin(phase) >= 0 ? 1.0f : -1.0f; }
// asin returns -pi/2..pi/2, which the factor stretches to -1..1.
float triangle(float phase) { return 2.0f / kPi * std::asin(std::sin(phase)); }
// Twelve semitones double the pitch; 3 gives about 523 Hz.
float noteHz(int semitonesFromA4) { return 440.0f * std::exp2(float(semitonesFromA4) / 12.0f); }

SampleBuffer footsteps(float seconds) {
    Noise n;
    float low = 0;
    return make(seconds, [&](float t, std::size_t) {
        low += (n.next() - low) * 0.08f;  // a dull thump, not a hiss
        // Steps at 0 and 0.45 s in a clip of 0.9 s, so the pace stays even when it loops.
        const float step = envelope(t, 0.004f, 0.05f) + envelope(t - 0.45f, 0.004f, 0.05f);
        return low * step * 2.5f;
    });
}

SampleBuffer door(float seconds) {
    Noise n;
    float phase = 0, low = 0;
    return make(seconds, [&](float t, std::size_t) {
        // The pitch wavers between 105 and 275 Hz at the most. Adding up the phase sample by
        // sample keeps the wave unbroken while the frequency changes.
        phase += 2 * kPi * (190 + 60 * std::sin(t * 9) + 25 * std::sin(t * 23)) / kRate;
        // A sawtooth in -1..1 before scaling, faded out by 0.9 s, just ahead of the thud at 0.95
        // s.
        const float creak = (std::fmod(phase, 2 * kPi) / kPi - 1) * 0.25f *
                            std::clamp(1 - t / 0.9f, 0.0f, 1.0f);
        low += (n.next() - low) * 0.05f;
        return creak + low * envelope(t - 0.95f, 0.003f, 0.08f) * 3;
    });
}

SampleBuffer pickup(float seconds) {
    float phase = 0;
    return make(seconds, [&](float t, std::size_t) {
        // Rises from 600 Hz to 1200 Hz over the clip's 0.25 s.
        phase += 2 * kPi * (600 + 2400 * t) / kRate;
        return std::sin(phase) * envelope(t, 0.005f, 0.08f) * 0.5f;
    });
}

SampleBuffer alarm(float seconds) {
    return make(seconds, [](float t, std::size_t) {
        // A quarter second holds 220 cycles of 880 Hz or 165 of 660 Hz, both whole numbers, so the
        // pitch switches between cycles. The 1 s clip holds two full rounds and loops evenly.
        const float hz = std::fmod(t, 0.5f) < 0.25f ? 880 : 660;
        return square(2 * kPi * hz * t) * 0.18f;
    });
}

SampleBuffer television(float seconds) {
    Noise n;
    float hiss = 0;
    return make(seconds, [&](float t, std::size_t) {
        hiss += (n.next() - hiss) * 0.3f;
        // Babble: a voice-like buzz whose syllables come and go.
        const float syllables = std::max(0.0f, std::sin(2 * kPi * 3.3f * t) *
                                                   std::sin(2 * kPi * 0.7f * t + 1));
        // Multiplying by 720 Hz moves the wavering 180 Hz tone to around 540 and 900 Hz.
        const float voice = std::sin(2 * kPi * 180 * t + 2 * std::sin(2 * kPi * 5 * t)) *
                            std::sin(2 * kPi * 720 * t);
        return hiss * 0.05f + voice * syllables * 0.2f;
    });
}

SampleBuffer chime(float seconds) {
    return make(seconds, [](float t, std::size_t) {
        float s = 0;
        // Overtones that are not whole multiples sound like a struck bell. The higher ones die
        // away sooner, and three at full height times 0.25 stay at 0.75, below kPeak.
        const float partials[] = {1.0f, 2.76f, 5.4f};
        for (int k = 0; k < 3; ++k)
            s += std::sin(2 * kPi * 880 * partials[k] * t) *
                 envelope(t, 0.002f, 0.5f / float(k + 1));
        return s * 0.25f;
    });
}

SampleBuffer rumble(float seconds) {
    Noise n;
    float brown = 0, low = 0;
    return make(seconds, [&](float t, std::size_t) {
        // Summed noise wanders, so the clamp keeps it from drifting out of range. The filter below
        // then leaves mostly the lowest frequencies.
        brown = std::clamp(brown + n.next() * 0.02f, -1.0f, 1.0f);
        low += (brown - low) * 0.01f;
        return low * (0.7f + 0.3f * std::sin(2 * kPi * 0.6f * t)) * 1.5f;
    });
}

SampleBuffer jingle(float seconds) {
    const int notes[] = {3, 7, 10, 15, 10, 15};  // C E G C G C, from A4
    return make(seconds, [&](float t, std::size_t) {
        // Notes start every 0.22 s, and the last is held from 1.1 s to the end at 2.0 s, hence its
        // 0.9 s gate. At t = 0.5 this gives k = 2, a local time of 0.06 and about 784 Hz.
        const int k = std::min(5, int(t / 0.22f));
        const float local = t - float(k) * 0.22f;
        const float len = k == 5 ? 0.8f : 0.2f;
        const float hz = noteHz(notes[k]);
        return (square(2 * kPi * hz * t) * 0.3f + triangle(2 * kPi * hz * 2 * t) * 0.2f) *
               envelope(local, 0.005f, len * 0.6f) * gate(local, k == 5 ? 0.9f : 0.22f) * 0.6f;
    });
}

// Sixteen seconds round a four-chord loop: a bass line, soft chords and a tune.
SampleBuffer music(float seconds) {
    const int roots[] = {-21, -16, -19, -14};  // C3 F3 D3 G3, in semitones from A4
    const int tune[] = {0, 3, 7, 3, 5, 8, 12, 8, 3, 7, 10, 7, 7, 11, 14, 11};
    const int chordSteps[] = {0, 3, 7};
    float rootHz[4], chordHz[4][3], tuneHz[16];
    // Pitches are worked out once here, not for each sample. Chords lie two octaves above the bass
    // roots: -21 + 24 = 3, a C.
    for (int bar = 0; bar < 4; ++bar) {
        rootHz[bar] = noteHz(roots[bar]);
        for (int k = 0; k < 3; ++k) chordHz[bar][k] = noteHz(roots[bar] + 24 + chordSteps[k]);
    }
    // The tune counts from an octave below A4, so 0 is 220 Hz.
    for (int i = 0; i < 16; ++i) tuneHz[i] = noteHz(tune[i] - 12);
    return make(seconds, [&](float t, std::size_t) {
        // A bar lasts 4 s and a tune step 1 s; the remainders keep both indexes in range for any
        // length. At t = 5.3 the bar is 1 (F3) and the step is 5, where the tune's 8 gives about
        // 349 Hz.
        const int bar = int(t / 4) % 4;
        const float beat = std::fmod(t, 0.5f);
        const float bass = triangle(2 * kPi * rootHz[bar] * t) * envelope(beat, 0.01f, 0.3f) *
                           gate(beat, 0.5f);
        float chord = 0;
        for (float hz : chordHz[bar]) chord += std::sin(2 * kPi * hz * t);
        // Fades the chord out and in round each bar change, where its three pitches jump.
        chord *= gate(std::fmod(t, 4.0f), 4);
        const int step = int(t / 1.0f) % 16;
        const float note = std::fmod(t, 1.0f);
        const float lead = triangle(2 * kPi * tuneHz[step] * t) *
                           envelope(note, 0.02f, 0.35f) * gate(note, 1);
        return bass * 0.35f + chord * 0.05f + lead * 0.2f;
    });
}

// Something thrown meeting the neighbour: a short knock with a dull body under it.
SampleBuffer hit(float seconds) {
    Noise n;
    float low = 0, phase = 0;
    return make(seconds, [&](float t, std::size_t) {
        low += (n.next() - low) * 0.15f;
        // Falls from 180 Hz to 60 Hz in the first 0.12 s, then stays there.
        phase += 2 * kPi * (180 - 120 * std::min(t / 0.12f, 1.0f)) / kRate;
        return (low * 2.2f + std::sin(phase) * 0.6f) * envelope(t, 0.002f, 0.05f);
    });
}

// Water on the neighbour: a burst of hiss that softens as it falls away.
SampleBuffer splash(float seconds) {
    Noise n;
    float soft = 0;
    return make(seconds, [&](float t, std::size_t) {
        const float x = n.next();
        // The filter follows the noise by 0.6 at first and by 0.1 from 0.5 s on, which takes away
        // more and more of the high end.
        soft += (x - soft) * std::clamp(0.6f - t, 0.1f, 0.6f);
        return soft * envelope(t, 0.01f, 0.18f) * 0.8f;
    });
}

struct Recipe {
    const char* name;
    float seconds;
    SampleBuffer (*synth)(float seconds);
};

// Each recipe makes exactly `seconds` of sound, so a silent run knows the lengths unmade.
constexpr Recipe kRecipes[] = {
    {"footsteps", 0.9f, footsteps}, {"door", 1.2f, door},       {"pickup", 0.25f, pickup},
    {"alarm", 1.0f, alarm},         {"television", 2.0f, television},
    {"chime", 1.6f, chime},         {"rumble", 3.0f, rumble},   {"jingle", 2.0f, jingle},
    {"music", 16.0f, music},        {"hit", 0.35f, hit},        {"splash", 0.7f, splash}};

}  // namespace

std::vector<std::string_view> GameSounds::names() {
    std::vector<std::string_view> out;
    // The views point at string literals in the table, so they stay valid after the call.
    for (const Recipe& r : kRecipes) out.emplace_back(r.name);
    return out;
}

SampleBuffer GameSounds::synthesise(std::string_view name) {
    for (const Recipe& r : kRecipes)
        if (name == r.name) return r.synth(r.seconds);
    return {};
}

void GameSounds::registerAll(bool withSamples) {
    AudioClipRegistry& clips = AudioClipRegistry::get();
    for (const Recipe& r : kRecipes) {
        if (withSamples)
            clips.add(r.name, std::make_shared<const SampleBuffer>(r.synth(r.seconds)));
        else
            clips.add(r.name, r.seconds);
    }
}

}  // namespace nd
