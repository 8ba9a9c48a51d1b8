/*
 * Synthesises sounds as runs of float samples at the rate kRate. Oscillator, Noise and Generate
 * create a signal; the other processing methods change it in place and return it, so calls can be
 * chained, each working on the result of the one before. Samples may go beyond -1..1 on the way:
 * Normalise scales them to a chosen peak, and ToPcm16 clips what is still outside.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

size_t SamplesFor(float seconds) {
    // Rounds to the nearest sample; a negative duration gives none.
    return static_cast<size_t>(std::max(0.0f, seconds) * kRate + 0.5f);
}

// Exponential glide from `from` to `to`, `t` running 0..1.
float Glide(float from, float to, float t) {
    // Equal times give equal ratios: from 100 to 400 the middle is 200, not 250. Both ends must be
    // above zero.
    return from * std::pow(to / from, t);
}

// Smooths the jump of a wave with a discontinuity at phase 0, removing most of its aliasing.
float PolyBlep(float phase, float step) {
    // The correction is non-zero only within one step of the wrap: it climbs from 0 to 1 just
    // before it, and from -1 back to 0 just after.
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        const float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float WaveAt(const Tone& tone, float phase, float step) {
    switch (tone.wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 1.0f - 4.0f * std::abs(phase - 0.5f);
        case Wave::Saw:
            // The bare wave drops from 1 to -1 at the wrap; with the correction taken off, both
            // sides meet at 0.
            return 2.0f * phase - 1.0f - PolyBlep(phase, step);
        case Wave::Square: {
            // Centred on zero whatever the duty, so narrow pulses carry no offset.
            const float fall = std::fmod(phase + 1.0f - tone.duty, 1.0f);
            const float level = phase < tone.duty ? 1.0f : -1.0f;
            // The falling edge gets its own correction, with its phase counted from the edge. With
            // a duty of 0.25 the bare levels average -0.5, and the last terms add 0.5, giving 1.5
            // and -0.5.
            return level + PolyBlep(phase, step) - PolyBlep(fall, step) + 1.0f - 2.0f * tone.duty;
        }
    }
    return 0.0f;
}

}  // namespace

float NoteHz(int note) {
    // Twelve notes make an octave: 69 gives 440 Hz, 81 gives 880.
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

Signal::Signal(float seconds) : samples_(SamplesFor(seconds), 0.0f) {}

Signal Signal::Oscillator(const Tone& tone) {
    Signal out(tone.seconds);
    const size_t n = out.samples_.size();
    float phase = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const float time = static_cast<float>(i) / kRate;
        const float vibrato = 1.0f + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * time);
        const float hz = Glide(tone.fromHz, tone.toHz, static_cast<float>(i) / n) * vibrato;
        // At half a cycle per sample at most, the phase stays below 1.5 and a single subtraction
        // wraps it.
        const float step = std::min(hz / kRate, 0.5f);
        out.samples_[i] = WaveAt(tone, phase, step);
        // Adding up steps keeps the phase continuous while the pitch moves.
        phase += step;
        if (phase >= 1.0f) phase -= 1.0f;
    }
    return out;
}

Signal Signal::Noise(float seconds, uint32_t seed) {
    Signal out(seconds);
    // A zero state would stay zero through every shift and xor, so seed 0 is replaced by 1.
    uint32_t state = seed ? seed : 1u;
    for (float& s : out.samples_) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        s = static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    return out;
}

Signal Signal::Generate(float seconds, const std::function<float(float)>& sample) {
    Signal out(seconds);
    for (size_t i = 0; i < out.samples_.size(); ++i) {
        out.samples_[i] = sample(static_cast<float>(i) / kRate);
    }
    return out;
}

Signal& Signal::Apply(Filter filter, float fromHz, float toHz, float q) {
    // Trapezoidal state-variable filter: stable while the cut-off moves.
    const float k = 1.0f / q;
    const size_t n = samples_.size();
    float ic1 = 0.0f;
    float ic2 = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        // The tangent below grows without bound towards half the sample rate; this cap holds g to
        // about 6.3.
        const float hz = std::min(Glide(fromHz, toHz, static_cast<float>(i) / n), 0.45f * kRate);
        const float g = std::tan(std::numbers::pi_v<float> * hz / kRate);
        const float a1 = 1.0f / (1.0f + g * (g + k));
        const float a2 = g * a1;
        const float a3 = g * a2;
        const float v0 = samples_[i];
        const float v3 = v0 - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        // Both integrator states carry over to the next sample, so samples must be processed in
        // order.
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        switch (filter) {
            case Filter::LowPass:
                samples_[i] = v2;
                break;
            case Filter::BandPass:
                samples_[i] = v1;
                break;
            case Filter::HighPass:
                samples_[i] = v0 - k * v1 - v2;
                break;
        }
    }
    return *this;
}

Signal& Signal::Envelope(float attack, float decay) {
    for (size_t i = 0; i < samples_.size(); ++i) {
        const float time = static_cast<float>(i) / kRate;
        // Rises linearly to full level, then falls to about 37% after each further decay time. A
        // zero attack never reaches the division.
        samples_[i] *= time < attack ? time / attack : std::exp(-(time - attack) / decay);
    }
    return *this;
}

Signal& Signal::Fade(float in, float out) {
    const size_t n = samples_.size();
    // A fade longer than the signal is shortened to fit it.
    const size_t inSamples = std::min(SamplesFor(in), n);
    const size_t outSamples = std::min(SamplesFor(out), n);
    for (size_t i = 0; i < inSamples; ++i) {
        samples_[i] *= static_cast<float>(i) / inSamples;
    }
    for (size_t i = 0; i < outSamples; ++i) {
        samples_[n - 1 - i] *= static_cast<float>(i) / outSamples;
    }
    return *this;
}

Signal& Signal::Tremolo(float hz, float depth) {
    for (size_t i = 0; i < samples_.size(); ++i) {
        const float time = static_cast<float>(i) / kRate;
        // The gain starts at 1 and dips to 1 - depth: a depth of 0.4 swings between 1 and 0.6.
        samples_[i] *= 1.0f - depth * 0.5f * (1.0f - std::cos(kTwoPi * hz * time));
    }
    return *this;
}

Signal& Signal::Drive(float amount) {
    const float level = std::tanh(amount);
    // Dividing by level keeps a full-scale sample at full scale; amount must not be zero.
    for (float& s : samples_) s = std::tanh(amount * s) / level;
    return *this;
}

Signal& Signal::Gain(float gain) {
    for (float& s : samples_) s *= gain;
    return *this;
}

Signal& Signal::Echo(float delay, float feedback, int repeats) {
    // Repeats are taken from a copy, since Mix changes and lengthens this signal. A feedback of
    // 0.5 gives gains of 0.5, 0.25, 0.125.
    const Signal dry = *this;
    float gain = 1.0f;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        Mix(dry, delay * static_cast<float>(r), gain);
    }
    return *this;
}

Signal& Signal::Mix(const Signal& other, float at, float gain) {
    const size_t offset = SamplesFor(at);
    // Grows to hold the end of the other signal, but never shrinks.
    if (samples_.size() < offset + other.samples_.size()) {
        samples_.resize(offset + other.samples_.size(), 0.0f);
    }
    for (size_t i = 0; i < other.samples_.size(); ++i) {
        samples_[offset + i] += gain * other.samples_[i];
    }
    return *this;
}

Signal& Signal::Normalise(float peak) {
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    // Silence is left alone, as there is no peak to divide by.
    if (loudest > 0.0f) Gain(peak / loudest);
    return *this;
}

std::vector<int16_t> Signal::ToPcm16() const {
    std::vector<int16_t> pcm(samples_.size());
    std::transform(samples_.begin(), samples_.end(), pcm.begin(), [](float s) {
        // Clamping first keeps the result within 16 bits; -1 maps to -32767.
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

}  // namespace soundgen
