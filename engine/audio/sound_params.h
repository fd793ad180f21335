#pragma once
// Sound parameters: the recipe of one synthesised clip, as read from assets/sounds/<name>.json
// (the clip takes the file's name). The JSON members are the field names below; a punchy hit:
//
//   {"seed": 11, "drive": 1.8,
//    "voices": [
//      {"wave": "sine", "freq": 190, "freqEnd": 65, "sweepTime": 0.07,
//       "envelope": {"attack": 0.001, "decay": 0.14}},
//      {"wave": "noise", "filters": [{"type": "bandpass", "cutoff": 2600, "q": 0.8}],
//       "envelope": {"attack": 0.0005, "decay": 0.05}}]}
//
// Music adds a "sequence": tracks of layered voices playing a pattern, one string per bar of
// space-separated steps: "." rest, "-" holds the note before, "x" a hit at the instrument's own
// pitch, "o" a soft hit, or a note name ("A2", "C#4", "Eb3"). Unknown members are errors, so a
// misspelt field never goes unnoticed.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tempest::engine {

enum class Wave : std::uint8_t { Sine, Square, Saw, Triangle, Noise };
enum class FilterType : std::uint8_t { LowPass, HighPass, BandPass };

/// Attack-decay-sustain-release, in seconds (sustain is a level 0..1). The gate is the voice's
/// duration; the release runs after it.
struct EnvelopeParams {
  float attack = 0.002f;
  float decay = 0.1f;
  float sustain = 0.0f;
  float release = 0.02f;
};

/// One filter stage. Low and high pass are one-pole (6 dB/oct) unless `q` is set, which turns
/// them into a resonant two-pole; band pass is always two-pole, `q` sets its width.
struct FilterParams {
  FilterType type = FilterType::LowPass;
  float cutoff = 1000.0f;
  float cutoffEnd = 0.0f;  // 0: no sweep; else swept exponentially over the voice's life
  float q = 0.0f;          // 0: one-pole (low/high), 1 for band pass
};

/// Feedback delay with a darkening loop: each repeat is duller than the last, like a room.
struct EchoParams {
  float delay = 0.0f;  // 0: no echo
  float feedback = 0.35f;
  float mix = 0.3f;
  float damp = 0.3f;   // 0 bright repeats .. 1 very dull
};

/// One oscillator voice with its pitch sweep, envelope, filters and drive.
struct VoiceParams {
  Wave wave = Wave::Sine;
  float delay = 0.0f;      // start, seconds after the clip's start
  float duration = 0.0f;   // gate length, the release follows; 0: attack + decay (a struck
                           // sound rings its envelope out)
  float freq = 440.0f;     // Hz; for noise the rate new random values arrive (44100: white)
  float freqEnd = 0.0f;    // 0: steady pitch, else an exponential (or linear) sweep to this
  float sweepTime = 0.0f;  // 0: the sweep lasts the whole voice
  bool linearSweep = false;
  float duty = 0.5f;       // square only
  float volume = 1.0f;
  float pan = 0.0f;        // -1 left .. 1 right (stereo clips)
  float vibratoRate = 0.0f, vibratoDepth = 0.0f;  // Hz, semitones
  float tremoloRate = 0.0f, tremoloDepth = 0.0f;  // Hz, 0..1
  int unison = 1;          // detuned copies for width (beams, leads)
  float detune = 0.0f;     // semitones between the outermost copies
  float drive = 0.0f;      // >1 soft-clips for grit; 0 clean
  EnvelopeParams envelope;
  std::vector<FilterParams> filters;
  int repeat = 1;          // the voice again every `interval` seconds
  float interval = 0.1f;
  float repeatPitch = 0.0f;  // semitones added per repeat
  float repeatGain = 1.0f;   // volume factor per repeat
};

/// One note or hit of a sequenced track, in steps of the sequence grid.
struct NoteEvent {
  int step = 0;
  int length = 1;
  float freq = 0.0f;  // 0: a hit, at the instrument's own pitch and for its own duration
  float velocity = 1.0f;
};

/// A track of a sequenced loop: one instrument (layered voices) and the notes it plays.
struct TrackParams {
  std::string name;
  std::vector<VoiceParams> voices;  // a note moves them all by the first voice's pitch
  std::vector<NoteEvent> notes;
  float gate = 0.9f;  // fraction of a note's steps the gate stays open
  EchoParams echo;
};

/// A step sequencer over bars: makes the music loop out of a few short patterns.
struct SequenceParams {
  float bpm = 120.0f;
  int stepsPerBeat = 4;
  int beatsPerBar = 4;
  int bars = 4;
  std::vector<TrackParams> tracks;

  float stepSeconds() const { return 60.0f / bpm / static_cast<float>(stepsPerBeat); }
  int totalSteps() const { return stepsPerBeat * beatsPerBar * bars; }
};

/// The whole recipe of a clip.
struct SoundParams {
  bool stereo = false;
  bool loop = false;     // made to loop: tails wrap round to the start, no end fade
  bool lazy = false;     // synthesised on first use rather than at start-up (long music)
  std::uint32_t seed = 1;
  float length = 0.0f;   // 0: long enough for every voice and the echo tail
  float peak = 0.89f;    // the loudest sample after normalising (0.89 is about -1 dBFS)
  float drive = 0.0f;    // >1 saturates the whole mix: tames the transient, lifts the body
  std::vector<VoiceParams> voices;
  EchoParams echo;
  bool hasSequence = false;
  SequenceParams sequence;
};

/// What was wrong with a recipe: where (a JSON pointer; "" is the whole file) and what.
struct SoundParamsError {
  std::string pointer;
  std::string message;
  /// "/voices/0/freq: expected a number", the form the debug log shows.
  std::string ToString() const { return pointer.empty() ? message : pointer + ": " + message; }
};

/// Reads a recipe from JSON; on failure says where and what was wrong.
bool ParseSoundParams(const nlohmann::json& json, SoundParams& out, SoundParamsError& error);
/// Reads a recipe from JSON text (malformed text is an error of the whole file).
bool ReadSoundParams(std::string_view text, SoundParams& out, SoundParamsError& error);
/// Reads a recipe file; the caller adds the file's name to what went wrong.
bool LoadSoundParams(const std::filesystem::path& file, SoundParams& out, SoundParamsError& error);

/// Frequency of a note name such as "A4", "C#3" or "Eb2" (A4 = 440 Hz), or 0 if not a note.
float NoteFrequency(std::string_view note);

}  // namespace tempest::engine
