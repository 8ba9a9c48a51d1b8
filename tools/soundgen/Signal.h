// Mono signals at a fixed sample rate, and the operations sound recipes combine: oscillators
// with pitch sweeps and vibrato, noise, resonant filters with swept cut-off, envelopes,
// saturation, echoes and mixing. Everything is deterministic, so the output is the same on
// every run.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw };

struct Tone {
    Wave wave = Wave::Sine;
    float fromHz = 440.0f;
    // The pitch glides exponentially from fromHz to toHz over the tone.
    float toHz = 440.0f;
    float seconds = 0.1f;
    float vibratoHz = 0.0f;
    // Pitch deviation as a fraction of the pitch.
    float vibratoDepth = 0.0f;
    // Share of the period a square wave is high.
    float duty = 0.5f;
};

enum class Filter { LowPass, BandPass, HighPass };

class Signal {
public:
    explicit Signal(float seconds = 0.0f);

    static Signal Oscillator(const Tone& tone);
    // Uniform white noise.
    static Signal Noise(float seconds, uint32_t seed);
    // A signal computed sample by sample from its time in seconds.
    static Signal Generate(float seconds, const std::function<float(float time)>& sample);

    float seconds() const { return static_cast<float>(samples_.size()) / kRate; }
    const std::vector<float>& samples() const { return samples_; }

    // A state-variable filter whose cut-off glides exponentially from fromHz to toHz.
    Signal& Apply(Filter filter, float fromHz, float toHz, float q = 0.707f);
    Signal& LowPass(float fromHz, float toHz) { return Apply(Filter::LowPass, fromHz, toHz); }
    Signal& HighPass(float hz) { return Apply(Filter::HighPass, hz, hz); }
    // A linear rise over `attack` seconds, then an exponential fall with time constant `decay`.
    Signal& Envelope(float attack, float decay);
    // Linear ramps at both ends.
    Signal& Fade(float in, float out);
    // Amplitude wobble: depth 0 leaves the signal alone, 1 silences the troughs.
    Signal& Tremolo(float hz, float depth);
    // Soft saturation (tanh), levelled back to the input's scale.
    Signal& Drive(float amount);
    Signal& Gain(float gain);
    // Repeats of the signal `delay` seconds apart, each `feedback` times the one before.
    Signal& Echo(float delay, float feedback, int repeats);
    // Adds `other` starting at `at` seconds, growing this signal when it ends later.
    Signal& Mix(const Signal& other, float at = 0.0f, float gain = 1.0f);
    // Scales the loudest sample to `peak`.
    Signal& Normalise(float peak);

    // Samples as 16-bit integers (clipped to full scale).
    std::vector<int16_t> ToPcm16() const;

private:
    std::vector<float> samples_;
};

// The frequency of a MIDI note number (69 is A4, 440 Hz).
float NoteHz(int note);

}  // namespace soundgen
