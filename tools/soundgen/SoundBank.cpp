/*
 * Synthesises the clips as short recipes and lists them in one table. The helpers at the top turn
 * oscillators and seeded noise into notes, bells, clicks, drums and gunshots, and each recipe
 * layers such pieces with Mix at chosen start times and gains. Mix lengthens the target when a
 * piece ends later, so a recipe may start from an empty Signal. Operations change the signal in
 * place and return it, so their order matters: a filter or fade called after a Mix also shapes
 * what was mixed in. SoundBank only hands out the table; a caller runs a recipe's make and passes
 * the result to Finish.
 */
#include "SoundBank.h"

#include <cmath>

namespace soundgen {
namespace {

// Deterministic random numbers, so the files are the same on every run.
class Dice {
public:
    // The seed must not be zero: the shifts and exclusive-ors in Next would then keep the state at
    // zero for ever.
    explicit Dice(uint32_t seed) : state_(seed) {}
    // Uniform in [0, 1).
    float Next() {
        // One xorshift step. The three shifts depend on each other's result, so their order is
        // part of the sequence and changing it alters the clips that draw from it.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the largest result is
        // 16777215 / 16777216 and never rounds up to 1.
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }
    // Maps one draw linearly onto the range: a draw of 0.5 between 2400 and 4000 gives 3200. Each
    // call advances the state, so adding or reordering calls changes the values that follow.
    float Between(float low, float high) { return low + (high - low) * Next(); }

private:
    uint32_t state_;
};

// A steady pitch, since both ends of the glide are hz. The chain works on a temporary and yields a
// reference to it, so returning by value is what keeps the result alive.
Signal Note(Wave wave, float hz, float seconds, float attack, float decay) {
    return Signal::Oscillator({wave, hz, hz, seconds}).Envelope(attack, decay);
}

// A struck metal tone: inharmonic partials, the high ones dying first.
Signal Bell(float hz, float seconds, float decay) {
    Signal bell(seconds);
    const float ratios[] = {1.0f, 2.0f, 2.76f, 5.4f};
    const float gains[] = {1.0f, 0.5f, 0.35f, 0.18f};
    // Partial i decays in decay / (1 + i): with decay 0.12 the four time constants are 0.12, 0.06,
    // 0.04 and 0.03 s. The ring thus starts bright and ends close to a pure sine at hz.
    for (int i = 0; i < 4; ++i) {
        bell.Mix(Note(Wave::Sine, hz * ratios[i], seconds, 0.001f, decay / (1.0f + i)), 0.0f,
                 gains[i]);
    }
    return bell;
}

// A short knock of filtered noise: latches, clacks, pump actions.
Signal Click(float hz, uint32_t seed) {
    // The band slides down to 0.7 of its start, so Click(2500, seed) ends at 1750 Hz. Nearly five
    // decay constants fit into the 0.03 s, so the knock has all but died where the noise stops.
    return Signal::Noise(0.03f, seed)
        .Apply(Filter::BandPass, hz, hz * 0.7f, 4.0f)
        .Envelope(0.0005f, 0.006f);
}

// A low drum hit: a falling sine with a burst of dark noise.
Signal Drum(float fromHz, uint32_t seed) {
    // The pitch drops to 0.4 of its start, for instance from 110 to 44 Hz. The noise layer is
    // shorter than the sine, so the hit stays 0.35 s long.
    Signal drum =
        Signal::Oscillator({Wave::Sine, fromHz, fromHz * 0.4f, 0.35f}).Envelope(0.001f, 0.09f);
    return drum.Mix(Signal::Noise(0.3f, seed).LowPass(900.0f, 150.0f).Envelope(0.001f, 0.04f), 0.0f,
                    0.6f);
}

// Settings for Gunshot, filled by position in the recipes, so the field order must not change. The
// bright pair is the low-pass cut-off in Hz at the start and end of the shot; decay is a time
// constant and seconds the full length.
struct Shot {
    float brightFrom;
    float brightTo;
    float thumpHz;
    float decay;
    float seconds;
    uint32_t seed;
};

// A firearm report: a crack of noise whose brightness falls fast, over a low thump.
Signal Gunshot(const Shot& s) {
    Signal crack = Signal::Noise(s.seconds, s.seed)
                       .LowPass(s.brightFrom, s.brightTo)
                       .Envelope(0.0008f, s.decay);
    // The thump falls to 0.4 of its pitch and rings 1.4 times as long as the crack. With thumpHz
    // 150 and decay 0.04 that is 150 to 60 Hz with a time constant of 0.056 s.
    Signal thump = Signal::Oscillator({Wave::Sine, s.thumpHz, s.thumpHz * 0.4f, s.seconds})
                       .Envelope(0.001f, s.decay * 1.4f);
    // Drive comes after the Mix so that crack and thump saturate together as one sound.
    return crack.Mix(thump, 0.0f, 0.8f).Drive(2.0f);
}

// ---- Interface ----

Signal BtnClick() {
    Signal tick =
        Signal::Oscillator({Wave::Sine, 2400.0f, 1500.0f, 0.05f}).Envelope(0.0008f, 0.01f);
    return tick.Mix(Signal::Noise(0.02f, 11).HighPass(3500.0f).Envelope(0.0003f, 0.003f), 0.0f,
                    0.5f);
}

// The chimes are notes 88, 92, 95 and 100, an E major chord, starting 0.1 s apart from 0.15 s. The
// last starts at 0.45 s and lasts 0.4 s, which is where the 0.85 s buffer ends.
Signal ChestShow() {
    Signal out(0.85f);
    out.Mix(
        Signal::Oscillator({Wave::Triangle, 330.0f, 1320.0f, 0.55f, 7.0f, 0.01f}).Fade(0.05f, 0.2f),
        0.0f, 0.45f);
    out.Mix(Signal::Noise(0.7f, 21)
                .Apply(Filter::BandPass, 3000.0f, 9000.0f, 2.0f)
                .Tremolo(23.0f, 0.8f)
                .Fade(0.1f, 0.3f),
            0.05f, 0.25f);
    const int sparkle[] = {88, 92, 95, 100};
    for (int i = 0; i < 4; ++i)
        out.Mix(Bell(NoteHz(sparkle[i]), 0.4f, 0.12f), 0.15f + 0.1f * i, 0.5f);
    return out;
}

// The creak is a saw with fast, deep vibrato. The thump lands at 0.28 s, just before the creak
// stops at 0.3 s, and the C major chord at 0.32 s stretches the clip to 0.72 s.
Signal ChestOpen() {
    Signal out = Signal::Oscillator({Wave::Saw, 150.0f, 210.0f, 0.3f, 31.0f, 0.08f})
                     .Apply(Filter::BandPass, 700.0f, 1100.0f, 3.0f)
                     .Envelope(0.06f, 0.2f)
                     .Gain(0.5f);
    out.Mix(Signal::Noise(0.25f, 31).LowPass(400.0f, 120.0f).Envelope(0.002f, 0.05f), 0.28f);
    out.Mix(Signal::Oscillator({Wave::Sine, 120.0f, 55.0f, 0.25f}).Envelope(0.001f, 0.07f), 0.28f,
            0.8f);
    for (int note : {84, 88, 91})
        out.Mix(Note(Wave::Sine, NoteHz(note), 0.4f, 0.005f, 0.12f), 0.32f, 0.3f);
    return out;
}

Signal ChestGetGold() {
    Signal out(0.95f);
    Dice dice(0x51);
    constexpr int kCoins = 12;
    for (int i = 0; i < kCoins; ++i) {
        // An exponent above 1 packs the first coins together and spreads the later ones: without
        // the jitter, coin 1 falls at about 0.024 s, coin 10 at 0.473 s and coin 11 at 0.536 s.
        // The jitter adds up to 0.02 s.
        const float at =
            0.6f * std::pow(static_cast<float>(i) / kCoins, 1.3f) + dice.Between(0.0f, 0.02f);
        const float hz = dice.Between(2400.0f, 4000.0f);
        Signal coin = Note(Wave::Sine, hz, 0.25f, 0.001f, 0.07f);
        // A second partial at 2.76 times the pitch, the inharmonic ratio Bell also uses, makes the
        // coin ring like metal; it fades sooner than the main tone.
        coin.Mix(Note(Wave::Sine, hz * 2.76f, 0.25f, 0.001f, 0.04f), 0.0f, 0.4f);
        out.Mix(coin, at, dice.Between(0.4f, 0.8f));
    }
    // The closing bell ends at 0.65 + 0.3 = 0.95 s, the length out was given.
    return out.Mix(Bell(4186.0f, 0.3f, 0.1f), 0.65f, 0.6f);
}

Signal PerkLvlup() {
    Signal out;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        // Notes start every 0.08 s but last 0.12 s, so they overlap by 0.04 s. The last one is
        // held for 0.5 s and alone gets vibrato; at a rate of 0 Hz the depth has no effect on the
        // others.
        const bool last = i == 3;
        const float seconds = last ? 0.5f : 0.12f;
        Signal note = Signal::Oscillator({Wave::Square, NoteHz(notes[i]), NoteHz(notes[i]), seconds,
                                          last ? 6.0f : 0.0f, 0.008f, 0.25f})
                          .Envelope(0.003f, last ? 0.2f : 0.08f);
        note.Mix(Note(Wave::Sine, NoteHz(notes[i] + 12), seconds, 0.003f, last ? 0.2f : 0.08f),
                 0.0f, 0.5f);
        out.Mix(note, 0.08f * i);
    }
    // Filtering the finished mix makes the cut-off glide once over the whole arpeggio instead of
    // restarting on each note.
    return out.LowPass(5000.0f, 2500.0f);
}

Signal BattleStart() {
    Signal out = Drum(110.0f, 41);
    const float g4 = NoteHz(67);
    // The horn starts 3% flat and glides up to pitch while its filter opens, which imitates a
    // brass attack.
    out.Mix(Signal::Oscillator({Wave::Saw, g4 * 0.97f, g4, 0.2f})
                .LowPass(900.0f, 2500.0f)
                .Fade(0.03f, 0.06f),
            0.05f, 0.5f);
    out.Mix(Drum(120.0f, 43), 0.25f, 1.2f);
    // Notes 72 and 79 form a fifth on the second drum hit. The upper one is quieter, so it colours
    // the call without leading it.
    for (int note : {72, 79}) {
        const float hz = NoteHz(note);
        out.Mix(Signal::Oscillator({Wave::Saw, hz * 0.97f, hz, 0.7f, 5.0f, 0.006f})
                    .LowPass(700.0f, 3000.0f)
                    .Fade(0.04f, 0.3f),
                0.25f, note == 72 ? 0.5f : 0.2f);
    }
    return out;
}

Signal Failure() {
    Signal out;
    const int notes[] = {67, 66, 65};
    // Each note lasts 0.25 s in a 0.27 s step, leaving a 20 ms gap. The band-pass opens from 500
    // to 1300 Hz on every note, like a muted horn.
    for (int i = 0; i < 3; ++i) {
        const float hz = NoteHz(notes[i]);
        out.Mix(Signal::Oscillator({Wave::Saw, hz, hz, 0.25f})
                    .Apply(Filter::BandPass, 500.0f, 1300.0f, 1.5f)
                    .Fade(0.02f, 0.05f),
                0.27f * i);
    }
    // Starts at 3 * 0.27 = 0.81 s, the next step of the same rhythm. It goes on down the scale
    // from note 64, slides to 62, and its filter closes instead of opening.
    return out.Mix(Signal::Oscillator({Wave::Saw, NoteHz(64), NoteHz(62), 0.6f, 5.0f, 0.02f})
                       .Apply(Filter::BandPass, 1300.0f, 400.0f, 1.5f)
                       .Fade(0.02f, 0.35f),
                   0.81f);
}

// ---- Battle ----

Signal PickItem() {
    Signal out = Signal::Oscillator({Wave::Sine, 520.0f, 1560.0f, 0.11f}).Envelope(0.003f, 0.05f);
    return out.Mix(
        Signal::Oscillator({Wave::Sine, 1040.0f, 2080.0f, 0.08f}).Envelope(0.002f, 0.03f), 0.05f,
        0.5f);
}

Signal PickGold() {
    Signal out =
        Signal::Oscillator({Wave::Square, NoteHz(83), NoteHz(83), 0.07f}).Fade(0.002f, 0.005f);
    // The second note enters at 0.065 s, as the first begins its 5 ms fade-out, so the two join
    // without a gap.
    out.Mix(Note(Wave::Square, NoteHz(88), 0.26f, 0.002f, 0.08f), 0.065f);
    return out.LowPass(7000.0f, 7000.0f);
}

Signal ShopEffect() {
    Signal out = Click(2500.0f, 51);
    out.Mix(Click(2200.0f, 52), 0.06f);
    out.Mix(Signal::Noise(0.1f, 53).LowPass(300.0f, 300.0f).Envelope(0.002f, 0.03f), 0.08f, 0.6f);
    out.Mix(Bell(NoteHz(96), 0.5f, 0.15f), 0.1f, 0.7f);
    return out.Mix(Bell(NoteHz(100), 0.45f, 0.15f), 0.14f, 0.45f);
}

Signal Victory() {
    Signal out;
    const int run[] = {67, 72, 76, 79};
    // The fourth note starts at 0.3 s and ends at 0.42 s, exactly where the chord, cymbal and drum
    // come in. Moving one of these times means moving the others.
    for (int i = 0; i < 4; ++i) {
        Signal note = Note(Wave::Square, NoteHz(run[i]), 0.12f, 0.003f, 0.06f);
        out.Mix(note.Mix(Note(Wave::Saw, NoteHz(run[i]), 0.12f, 0.003f, 0.06f), 0.0f, 0.3f),
                0.1f * i, 0.5f);
    }
    // The chord is built in its own signal so that its low-pass and long fade leave the run
    // untouched.
    Signal chord(1.1f);
    for (int note : {72, 76, 79, 84}) {
        const float hz = NoteHz(note);
        chord.Mix(Signal::Oscillator({Wave::Saw, hz, hz, 1.1f, 5.5f, 0.005f}), 0.0f, 0.3f);
        chord.Mix(Signal::Oscillator({Wave::Square, hz, hz, 1.1f, 5.5f, 0.005f}), 0.0f, 0.15f);
    }
    out.Mix(chord.LowPass(3500.0f, 1800.0f).Fade(0.02f, 0.6f), 0.42f);
    out.Mix(Signal::Noise(1.0f, 61).HighPass(5000.0f).Envelope(0.002f, 0.25f), 0.42f, 0.3f);
    return out.Mix(Drum(100.0f, 62), 0.42f, 0.8f);
}

Signal Chopper() {
    constexpr float kSeconds = 1.6f;
    constexpr float kBladeHz = 11.0f;
    Signal out = Signal::Oscillator({Wave::Saw, 55.0f, 55.0f, kSeconds})
                     .LowPass(300.0f, 300.0f)
                     .Tremolo(kBladeHz, 0.5f);
    // Applied before the thumps are mixed in, so only the hum gets quieter.
    out.Gain(0.4f);
    // One thump per blade pass, at the tremolo's rate so both pulse together. The bound admits i
    // up to 17, since 17 / 11 = 1.545 is below 1.55. That last 0.09 s thump lengthens the clip to
    // about 1.64 s, and the closing Fade works on this longer signal.
    for (int i = 0; static_cast<float>(i) / kBladeHz < kSeconds - 0.05f; ++i) {
        out.Mix(Signal::Noise(0.09f, 70 + i).LowPass(900.0f, 250.0f).Envelope(0.002f, 0.025f),
                static_cast<float>(i) / kBladeHz);
    }
    out.Mix(Signal::Oscillator({Wave::Sine, 1650.0f, 1750.0f, kSeconds}), 0.0f, 0.05f);
    return out.Fade(0.35f, 0.45f);
}

// ---- Soldier voices: what each kind's attack sounds like ----

Signal Soldier1000() {  // assault rifle
    return Gunshot({3500.0f, 800.0f, 150.0f, 0.04f, 0.25f, 1000});
}

Signal Soldier1001() {  // heavier rifle with a bolt clack
    return Gunshot({2500.0f, 500.0f, 110.0f, 0.06f, 0.3f, 1001})
        .Mix(Click(3000.0f, 1901), 0.12f, 0.4f);
}

Signal Soldier1002() {  // spread gun: a broad blast and a pump action
    Signal out = Gunshot({2000.0f, 300.0f, 90.0f, 0.12f, 0.35f, 1002});
    out.Mix(Click(1800.0f, 1902), 0.3f, 0.5f);
    // The second half of the pump action ends at 0.38 + 0.03 = 0.41 s, so this Mix extends the
    // 0.35 s blast.
    return out.Mix(Click(1500.0f, 1903), 0.38f, 0.5f);
}

Signal Soldier1003() {  // grenade blast
    Signal out = Signal::Noise(0.9f, 1003).LowPass(1200.0f, 100.0f).Envelope(0.003f, 0.25f);
    out.Mix(Signal::Oscillator({Wave::Sine, 70.0f, 30.0f, 0.9f}).Envelope(0.002f, 0.3f), 0.0f,
            0.9f);
    Dice dice(1903);
    // Fourteen tiny clicks, each from its own noise seed so that they don't sound alike, scattered
    // between 0.05 and 0.5 s over the blast's tail.
    for (int i = 0; i < 14; ++i) {
        out.Mix(Signal::Noise(0.01f, 2003 + i).HighPass(2000.0f).Envelope(0.0005f, 0.002f),
                dice.Between(0.05f, 0.5f), dice.Between(0.1f, 0.3f));
    }
    return out.Drive(1.5f);
}

Signal Soldier1004() {  // sniper: a sharp crack rolling away in echoes
    Signal out = Signal::Noise(0.15f, 1004).HighPass(1000.0f).Envelope(0.0005f, 0.015f);
    out.Mix(Gunshot({5000.0f, 1200.0f, 180.0f, 0.03f, 0.15f, 1904}), 0.0f, 0.7f);
    // The repeats come at 0.4, 0.16, 0.064 and about 0.026 of the first level. Filtering after
    // Echo lets the cut-off fall across the tail, so later echoes are duller, as if from farther
    // away.
    return out.Echo(0.11f, 0.4f, 4).LowPass(6000.0f, 1500.0f);
}

Signal Soldier1005() {  // piercing shot: a charge-up, then a zap
    Signal out =
        Signal::Oscillator({Wave::Sine, 300.0f, 2400.0f, 0.12f}).Fade(0.01f, 0.005f).Gain(0.4f);
    // The zap's saw starts at 2400 Hz, the pitch the charge-up has just reached, and at the moment
    // the charge-up ends, so one seems to release the other.
    out.Mix(Signal::Oscillator({Wave::Saw, 2400.0f, 200.0f, 0.22f})
                .LowPass(6000.0f, 800.0f)
                .Envelope(0.001f, 0.08f),
            0.12f);
    return out.Mix(Signal::Noise(0.05f, 1005).HighPass(2000.0f).Envelope(0.0005f, 0.01f), 0.12f,
                   0.5f);
}

Signal Soldier1006() {  // machine gun: one short, tight report
    return Gunshot({4000.0f, 1200.0f, 200.0f, 0.015f, 0.09f, 1006});
}

Signal Soldier1007() {  // flame thrower: a flickering roar
    Signal out = Signal::Noise(0.6f, 1007)
                     .Apply(Filter::BandPass, 500.0f, 900.0f, 0.8f)
                     .Tremolo(18.0f, 0.3f);
    // Mixed in after the Tremolo, so the low rumble stays steady beneath the flickering band.
    out.Mix(Signal::Noise(0.6f, 1907).LowPass(200.0f, 120.0f), 0.0f, 0.8f);
    return out.Fade(0.08f, 0.25f);
}

Signal Soldier1008() {  // chain lightning: a jumping buzz over crackle
    Dice dice(1008);
    float hz = 200.0f;
    float phase = 0.0f;
    float gate = 1.0f;
    int segment = -1;
    // The lambda keeps state between calls, so it depends on being called once per sample in
    // rising time order. Each 8 ms segment draws a new pitch and a gate that is fully open about
    // 70% of the time and at 0.2 otherwise. Starting segment at -1 forces a draw on the very first
    // sample.
    Signal out = Signal::Generate(0.4f, [&](float time) {
        const int now = static_cast<int>(time / 0.008f);
        if (now != segment) {
            segment = now;
            hz = dice.Between(80.0f, 600.0f);
            gate = dice.Next() < 0.7f ? 1.0f : 0.2f;
        }
        // Accumulating phase instead of computing it from time keeps the wave from skipping when
        // hz jumps. Subtracting the floor holds it in one period, so the comparison with 0.5 gives
        // a square wave.
        phase += hz / kRate;
        phase -= std::floor(phase);
        return (phase < 0.5f ? 0.6f : -0.6f) * gate + dice.Between(-0.4f, 0.4f) * gate;
    });
    return out.HighPass(150.0f).Envelope(0.002f, 0.15f);
}

Signal Soldier1009() {  // dash: a rushing whoosh
    Signal out = Signal::Noise(0.4f, 1009).Apply(Filter::BandPass, 400.0f, 3000.0f, 1.2f);
    return out.Envelope(0.15f, 0.08f);
}

Signal Soldier1010() {  // summoning zone: an eerie falling moan
    // The two voices are slightly detuned and beat against each other: 13 Hz apart at the start, 6
    // Hz at the end, so the throb slows as the pitch falls.
    Signal out = Signal::Oscillator({Wave::Triangle, 220.0f, 110.0f, 0.8f, 6.0f, 0.03f});
    out.Mix(Signal::Oscillator({Wave::Triangle, 233.0f, 116.0f, 0.8f, 5.0f, 0.03f}), 0.0f, 0.8f);
    out.Mix(Signal::Noise(0.8f, 1010).LowPass(180.0f, 120.0f), 0.0f, 0.6f);
    return out.LowPass(1500.0f, 600.0f).Fade(0.1f, 0.3f);
}

Signal Soldier1011() {  // laser sweep: a falling "pew"
    // Echo follows the Envelope, so each repeat carries its own attack and decay.
    return Signal::Oscillator({Wave::Square, 1800.0f, 250.0f, 0.18f})
        .LowPass(5000.0f, 1500.0f)
        .Envelope(0.002f, 0.08f)
        .Echo(0.07f, 0.3f, 2);
}

Signal Soldier1012() {  // pistol: a small, high pop
    return Gunshot({5000.0f, 1800.0f, 260.0f, 0.02f, 0.15f, 1012});
}

Signal Soldier1013() {  // triple volley: three quick bright shots
    Signal out;
    for (int i = 0; i < 3; ++i) {
        // Shots of 0.15 s start 0.07 s apart and overlap, ending at 0.29 s. The cast is needed
        // because braces reject a narrowing conversion from int to the unsigned seed.
        out.Mix(
            Gunshot({4500.0f, 1000.0f, 170.0f, 0.025f, 0.15f, 1013u + static_cast<uint32_t>(i)}),
            0.07f * i);
    }
    return out;
}

Signal Soldier1014() {  // frost gun: an icy hiss with crystal chimes
    Signal out = Signal::Noise(0.55f, 1014).HighPass(4000.0f).Envelope(0.02f, 0.25f);
    out.Mix(Signal::Oscillator({Wave::Sine, 3520.0f, 3520.0f, 0.5f})
                .Tremolo(13.0f, 0.7f)
                .Envelope(0.01f, 0.2f),
            0.02f, 0.35f);
    // The second chime's tremolo runs at 17 Hz against the first one's 13, so the two glitter out
    // of step.
    return out.Mix(Signal::Oscillator({Wave::Sine, 4186.0f, 4186.0f, 0.45f})
                       .Tremolo(17.0f, 0.7f)
                       .Envelope(0.01f, 0.15f),
                   0.06f, 0.3f);
}

Signal Soldier1015() {  // drain beam: a rising, sucking hum
    // Two saws a little apart, by 1.5 Hz at first and 2 Hz at the end, give a slow beat, while the
    // opening low-pass makes the hum swell in brightness.
    Signal out = Signal::Oscillator({Wave::Saw, 110.0f, 165.0f, 0.6f});
    out.Mix(Signal::Oscillator({Wave::Saw, 111.5f, 167.0f, 0.6f}), 0.0f, 0.8f);
    return out.LowPass(300.0f, 1500.0f).Tremolo(8.0f, 0.6f).Fade(0.05f, 0.15f);
}

Signal Soldier1101() {  // airborne cannon: a deep three-round burst
    Signal out;
    for (int i = 0; i < 3; ++i) {
        Signal round = Signal::Noise(0.25f, 1101u + static_cast<uint32_t>(i))
                           .LowPass(800.0f, 150.0f)
                           .Envelope(0.001f, 0.05f);
        round.Mix(Signal::Oscillator({Wave::Sine, 80.0f, 40.0f, 0.25f}).Envelope(0.001f, 0.08f),
                  0.0f, 0.9f);
        // Each round is driven on its own before mixing, so overlapping rounds simply add up and
        // don't squash one another.
        out.Mix(round.Drive(1.5f), 0.09f * i);
    }
    return out;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. It stores only literals and function pointers; no sound is computed until make is called.
// The name becomes the file name, so its exact spelling and case matter.
const std::vector<SoundRecipe>& SoundBank() {
    static const std::vector<SoundRecipe> bank = {
        {"BtnClick", "short bright tick", BtnClick},
        {"ChestShow", "rising shimmer with four twinkling chimes", ChestShow},
        {"ChestOpen", "creaking lid, wooden thump, bright chord", ChestOpen},
        {"ChestGetGold", "a cascade of small coins", ChestGetGold},
        {"PerkLvlup", "quick rising major arpeggio", PerkLvlup},
        {"BattleStart", "drum hits and a two-note horn call", BattleStart},
        {"Failure", "three falling notes and a sinking last one", Failure},
        {"PickItem", "bubbly upward blip", PickItem},
        {"PickGold", "two-note coin chirp", PickGold},
        {"shopEffect", "register clacks and a bell", ShopEffect},
        {"Victory", "rising run into a held major chord with a cymbal", Victory},
        {"Chopper", "rotor thumps over an engine hum, passing by", Chopper},
        {"Soldier1000", "assault rifle shot", Soldier1000},
        {"Soldier1001", "heavier rifle shot with a bolt clack", Soldier1001},
        {"Soldier1002", "broad blast and a pump action", Soldier1002},
        {"Soldier1003", "grenade explosion with debris crackle", Soldier1003},
        {"Soldier1004", "sniper crack with echoes", Soldier1004},
        {"Soldier1005", "charge-up and zap", Soldier1005},
        {"Soldier1006", "short machine-gun report", Soldier1006},
        {"Soldier1007", "flickering flame roar", Soldier1007},
        {"Soldier1008", "electric buzz and crackle", Soldier1008},
        {"Soldier1009", "rushing whoosh", Soldier1009},
        {"Soldier1010", "eerie falling moan", Soldier1010},
        {"Soldier1011", "falling laser pew", Soldier1011},
        {"Soldier1012", "small pistol pop", Soldier1012},
        {"Soldier1013", "three quick shots", Soldier1013},
        {"Soldier1014", "icy hiss with crystal chimes", Soldier1014},
        {"Soldier1015", "rising sucking hum", Soldier1015},
        {"Soldier1101", "deep three-round cannon burst", Soldier1101},
    };
    return bank;
}

// Fade runs before Normalise: if the loudest sample sits in a faded end, the level is measured
// after the fade and the peak still comes out at 0.9.
Signal Finish(Signal sound) {
    return sound.Fade(0.002f, 0.01f).Normalise(0.9f);
}

}  // namespace soundgen
