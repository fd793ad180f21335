/*
 * Turns recipes into SoundParams with Recipe, renders them with Synthesize and measures the 16-bit
 * samples that come out. The clip tests cover repeatability, length, level, panning, loop wrapping
 * and sequenced notes, mostly through sums and positions instead of stored waveforms.
 * EnvelopeLevel and NoteFrequency are also called directly, since their results can be worked out
 * by hand.
 */
#include "engine/audio/sound_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace tempest::engine {
namespace {

SoundParams Recipe(const char* text) {
  SoundParams p;
  SoundParamsError error;
  // EXPECT is used because ASSERT can't leave a function that returns a value. After a failed read
  // the test carries on with whatever p holds.
  EXPECT_TRUE(ReadSoundParams(std::string_view(text), p, error)) << error.ToString();
  return p;
}

// One struck sine, one delayed noise burst and one detuned saw with a gate, so that a single clip
// runs through filters, drive, unison, a seed and the echo.
constexpr const char* kHit = R"({
  "seed": 3,
  "voices": [
    {"wave": "sine", "freq": 150, "freqEnd": 45, "envelope": {"attack": 0.001, "decay": 0.2}},
    {"wave": "noise", "delay": 0.05, "filters": [{"type": "bandpass", "cutoff": 2000}],
     "envelope": {"attack": 0.001, "decay": 0.1, "release": 0.05}},
    {"wave": "saw", "unison": 3, "detune": 0.2, "freq": 220, "duration": 0.1, "drive": 3,
     "filters": [{"type": "lowpass", "cutoff": 3000, "cutoffEnd": 300, "q": 2}],
     "envelope": {"attack": 0.01, "decay": 0.05, "sustain": 0.5, "release": 0.1}}
  ],
  "echo": {"delay": 0.05, "feedback": 0.3}
})";

TEST(SoundSynth, SameRecipeGivesTheSameSamplesAndTheLengthItAsksFor) {
  const SoundParams p = Recipe(kHit);
  const AudioClip a = Synthesize(p, "hit");
  const AudioClip b = Synthesize(p, "hit");
  // Sample-for-sample equality: noise has to come from the recipe's seed and from no state kept
  // between calls.
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_EQ(a.name, "hit");
  EXPECT_EQ(a.channels, 1);
  EXPECT_EQ(a.sampleRate, 44100);
  // The last voice ends at 0.05 + 0.15 = 0.2 s, the first at 0.201 s, the echo adds its tail.
  EXPECT_NEAR(a.length(), SoundLength(p), 1.0f / 44100);
  // The voices are over by 0.201 s, so only the echo's tail can carry the clip past 0.25 s.
  EXPECT_GT(a.length(), 0.25f);

  SoundParams other = p;
  other.seed = 4;
  EXPECT_NE(Synthesize(other, "hit").samples, a.samples) << "the seed must change the noise";

  SoundParams fixed = p;
  fixed.length = 0.5f;
  // A set length replaces the computed one: 0.5 s * 44100 = 22050 frames.
  EXPECT_EQ(Synthesize(fixed, "hit").frames(), 22050);
}

TEST(SoundSynth, OutputIsNormalisedWithoutClippingOrDc) {
  const AudioClip c = Synthesize(Recipe(kHit), "hit");
  int peak = 0;
  double sum = 0.0;
  for (std::int16_t s : c.samples) {
    peak = std::max(peak, std::abs(static_cast<int>(s)));
    sum += s;
  }
  // The loudest sample should sit at 0.89 of full scale, about 29163 of 32767, give or take some
  // 65 steps.
  EXPECT_NEAR(peak / 32767.0, 0.89, 0.002);
  // The mean of all samples shows any constant offset, as a centred wave averages close to zero.
  EXPECT_LT(std::fabs(sum / static_cast<double>(c.samples.size()) / 32767.0), 0.002);
  EXPECT_EQ(c.samples.back(), 0) << "clips fade to silence so they never end on a click";
}

TEST(SoundSynth, EnvelopeRisesDecaysHoldsAndReleases) {
  // In order: attack 0.01 s, decay 0.1 s, sustain level 0.5, release 0.2 s.
  const EnvelopeParams e{0.01f, 0.1f, 0.5f, 0.2f};
  // The gate is the time at which the release starts. In the last row it shuts at 0.005 s with the
  // attack at 0.5; 0.1 s later half the release is left, giving 0.5 * 0.5^2 = 0.125.
  struct Case {
    float t, gate, level;
  } cases[] = {
      {0.0f, 1.0f, 0.0f},      {0.005f, 1.0f, 0.5f},  // straight attack
      {0.01f, 1.0f, 1.0f},     {0.06f, 1.0f, 0.5625f},  // cubic decay: 0.5 + 0.5 * 0.5^3
      {0.5f, 1.0f, 0.5f},                              // sustain while the gate is open
      {1.1f, 1.0f, 0.125f},                            // half way through the release: 0.5 * 0.25
      {1.2f, 1.0f, 0.0f},      {5.0f, 1.0f, 0.0f},
      {0.105f, 0.005f, 0.125f},  // a gate shut during the attack releases from where it got
  };
  for (const Case& c : cases)
    EXPECT_NEAR(EnvelopeLevel(e, c.t, c.gate), c.level, 1e-4f) << "t=" << c.t << " gate=" << c.gate;
}

TEST(SoundSynth, StereoPansAndLoopsWrapTheirTailsRound) {
  // The voice starts at 0.4 s, frame 17640, and is held for 0.2 s, so at least 0.1 s of it (4410
  // frames) runs past the 0.5 s loop and has to be mixed in at the front.
  const AudioClip c = Synthesize(Recipe(R"({
    "stereo": true, "loop": true, "length": 0.5,
    "voices": [{"wave": "sine", "freq": 300, "delay": 0.4, "pan": -1, "duration": 0.2,
                "envelope": {"attack": 0.01, "decay": 0, "sustain": 1, "release": 0.01}}]
  })"), "loop");
  ASSERT_EQ(c.channels, 2);
  ASSERT_EQ(c.frames(), 22050);
  auto energy = [&c](int from, int to, int channel) {
    double e = 0.0;
    // Stereo samples are interleaved, so frame i of a channel sits at i * 2 + channel. The sum is
    // of absolute values, not squares.
    for (int i = from; i < to; ++i) e += std::abs(c.samples[static_cast<std::size_t>(i * 2 + channel)]);
    return e;
  };
  EXPECT_GT(energy(0, 4000, 0), 1e5) << "the voice running past the end sounds at the start";
  EXPECT_EQ(energy(0, c.frames(), 1), 0.0) << "panned hard left";
  EXPECT_LT(energy(6000, 17000, 0), 1e3) << "silent between the wrapped tail and the voice";
}

TEST(SoundSynth, SequencePlaysNotesOnTheGrid) {
  // A beat at 120 bpm lasts 0.5 s, so a step lasts 0.25 s, and each string is one bar of 2 * 2 = 4
  // steps. In a pattern "x" strikes the voice at its own pitch, "." rests, a note name sets the
  // pitch and "-" holds the note before it.
  const SoundParams p = Recipe(R"({
    "sequence": {"bpm": 120, "stepsPerBeat": 2, "beatsPerBar": 2, "bars": 2,
      "tracks": [{"voice": {"wave": "sine", "freq": 440, "envelope": {"attack": 0.001, "decay": 0.05}},
                  "pattern": ["x . A5 -", ". . . ."]}]}
  })");
  ASSERT_EQ(p.sequence.tracks[0].notes.size(), 2u);
  const NoteEvent& held = p.sequence.tracks[0].notes[1];
  // NoteEvent steps count from 0, so the third step is 2; the "-" after A5 makes its length 2.
  EXPECT_EQ(held.step, 2);
  EXPECT_EQ(held.length, 2);
  EXPECT_NEAR(held.freq, 880.0f, 0.01f);
  // 8 steps of a quarter second, plus the ring-out of the last voice.
  EXPECT_NEAR(SoundLength(p), 2.0f + 0.051f + 0.02f, 1e-3f);
  const AudioClip c = Synthesize(p, "seq");
  int firstSound = -1;
  for (int i = 0; i < c.frames() && firstSound < 0; ++i)
    if (c.samples[static_cast<std::size_t>(i)] != 0) firstSound = i;
  // Sample 0 is silent because the attack rises from zero, so the first sound is sample 1.
  EXPECT_EQ(firstSound, 1) << "the hit on step 1 starts the clip";
}

// Equal temperament around A4 = 440 Hz: C4 lies nine semitones lower, 440 * 2^(-9/12) = 261.63.
// Text that is not a note, such as one with no octave or a two-digit one, gives 0.
TEST(SoundSynth, NoteNames) {
  struct Case {
    const char* note;
    float hz;
  } cases[] = {{"A4", 440.0f}, {"A5", 880.0f}, {"C4", 261.63f}, {"C#3", 138.59f}, {"Eb2", 77.78f},
               {"H4", 0.0f},   {"A", 0.0f},    {"A44", 0.0f},   {"x", 0.0f}};
  for (const Case& c : cases) EXPECT_NEAR(NoteFrequency(c.note), c.hz, 0.01f) << c.note;
}

}  // namespace
}  // namespace tempest::engine
