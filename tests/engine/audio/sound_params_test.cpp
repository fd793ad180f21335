/*
 * Runs JSON sound recipes through ReadSoundParams and looks at both ways a read can end. A bad
 * recipe has to return false and leave a SoundParamsError whose text gives the JSON pointer of the
 * bad value, where there is one, and then what is wrong with it. A good recipe that leaves fields
 * out shows which values the reader fills in.
 */
#include "engine/audio/sound_params.h"

#include <gtest/gtest.h>

namespace tempest::engine {
namespace {

TEST(SoundParams, BrokenRecipesNameWhereAndWhat) {
  // Positions in a pointer count from 0 but steps in a pattern count from 1, so "x Q9" fails at
  // pattern/0, step 2. A bar holds stepsPerBeat * beatsPerBar steps: 1 * 2 = 2, so "x . x" has one
  // too many. At 20 bpm a beat takes 3 s, so 64 bars pass 30 s even at one beat a bar.
  struct Case {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({})", "a sound needs voices or a sequence"},
      {R"([1])", "expected an object"},
      {R"({"voices": [)", "malformed JSON: "},
      {R"({"voices": [{"wave": "sinus"}]})", "/voices/0/wave: expected one of sine, square, saw, triangle, noise, got \"sinus\""},
      {R"({"voices": [{"freq": -3}]})", "/voices/0/freq: expected a number from 1 to 44100, got -3"},
      {R"({"voices": [{"freq": "high"}]})", "/voices/0/freq: expected a number"},
      {R"({"voices": [{"freq": 1e300}]})", "/voices/0/freq: expected a number from 1 to 44100, got 1e+300"},
      {R"({"seed": 1e400, "voices": [{}]})", "malformed JSON: number overflow parsing '1e400'"},
      {R"({"voices": [{"frq": 300}]})", "/voices/0/frq: unknown field"},
      {R"({"voices": [{"envelope": {"sustain": 2}}]})", "/voices/0/envelope/sustain: expected a number from 0 to 1, got 2"},
      {R"({"voices": [{"filters": [{"type": "comb"}]}]})", "/voices/0/filters/0/type: expected one of lowpass, highpass, bandpass"},
      {R"({"voices": [{"unison": 2.5}]})", "/voices/0/unison: expected a whole number"},
      {R"({"voices": [{}], "loop": true})", "/length: a loop needs its length set"},
      {R"({"voices": [{}], "echo": {"feedback": 1.5}})", "/echo/feedback: expected a number from 0 to 0.95"},
      {R"({"sequence": {"tracks": []}})", "/sequence/tracks: expected a non-empty array of tracks"},
      {R"({"sequence": {"stepsPerBeat": 1, "beatsPerBar": 2, "tracks": [{"voice": {}, "pattern": ["x . x"]}]}})",
       "/sequence/tracks/0/pattern/0: expected 2 steps, got 3"},
      {R"({"sequence": {"stepsPerBeat": 1, "beatsPerBar": 2, "tracks": [{"voice": {}, "pattern": ["- x"]}]}})",
       "/sequence/tracks/0/pattern/0: step 1: \"-\" holds no note"},
      {R"({"sequence": {"stepsPerBeat": 1, "beatsPerBar": 2, "tracks": [{"voice": {}, "pattern": ["x Q9"]}]}})",
       "/sequence/tracks/0/pattern/0: step 2: \"Q9\" is not a note"},
      {R"({"sequence": {"bpm": 20, "bars": 64, "tracks": [{"voice": {}, "pattern": ["x . . . . . . . . . . . . . . ."]}]}})",
       "/sequence: the sequence lasts longer than 30 s"},
  };
  for (const Case& c : cases) {
    SoundParams p;
    SoundParamsError error;
    EXPECT_FALSE(ReadSoundParams(std::string_view(c.json), p, error)) << c.json;
    // Position 0 makes the expected text a prefix: a row may stop short of the full wording, but
    // the pointer has to come first.
    EXPECT_EQ(error.ToString().find(c.error), 0u) << c.json << "\n  gave: " << error.ToString();
  }
  SoundParams p;
  SoundParamsError error;
  // The text before the brackets fills bytes 0 to 10, and its brace is level 1. Brackets from byte
  // 11 on reach level 256 at byte 265, so the one at byte 266 is the first too deep.
  EXPECT_FALSE(ReadSoundParams("{\"voices\": " + std::string(100000, '[') + std::string(100000, ']') + "}", p, error));
  EXPECT_EQ(error.ToString(), "nested deeper than 256 levels at byte 266");
}

TEST(SoundParams, DefaultsMakeAStruckSoundRingItsEnvelopeOut) {
  SoundParams p;
  SoundParamsError error;
  ASSERT_TRUE(ReadSoundParams(std::string_view(R"({"voices": [
      {"envelope": {"attack": 0.01, "decay": 0.3}}, {"wave": "noise"}]})"), p, error)) << error.ToString();
  // With no duration given, the envelope sets it: 0.01 attack + 0.3 decay = 0.31 s.
  EXPECT_FLOAT_EQ(p.voices[0].duration, 0.31f);
  EXPECT_FLOAT_EQ(p.voices[1].freq, 44100.0f) << "plain noise is white";
}

}  // namespace
}  // namespace tempest::engine
