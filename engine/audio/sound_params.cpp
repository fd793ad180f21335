/*
 * Turns a JSON sound recipe into a SoundParams, or into an error that says where and why it was
 * refused. Control runs from LoadSoundParams (file to text) through ReadSoundParams (text to JSON)
 * to ParseSoundParams, which walks the tree with one reader function per kind of object. Each
 * reader starts from the struct's default values, wraps its object in a Fields, takes the members
 * it knows and calls Finish last to refuse the rest. The first problem throws a BadRecipe carrying
 * its JSON pointer, which ParseSoundParams turns into a false return.
 */
#include "engine/audio/sound_params.h"

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/content/json_text.h"

namespace tempest::engine {
namespace {

using nlohmann::json;

// Limits keep a typo in a recipe from asking for minutes of audio or gigabytes of voices.
constexpr float kMaxSeconds = 30.0f;
constexpr int kMaxVoices = 64;
// RenderVoice keeps its filters in a fixed array of four and does not check the count, so raising
// this limit means enlarging that array too.
constexpr int kMaxFilters = 4;
constexpr int kMaxTracks = 16;

// Thrown inside the reader only, and always caught by ParseSoundParams.
struct BadRecipe {
  SoundParamsError error;
};

// Being [[noreturn]] lets Choice end on a call to this without a return value, and lets callers
// use a value straight after the check that guards it.
[[noreturn]] void Fail(const std::string& pointer, const std::string& what) { throw BadRecipe{{pointer, what}}; }

// Stream formatting drops trailing zeros and float noise: 30 prints as "30", where std::to_string
// would give "30.000000".
std::string Number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// One JSON object being read: remembers the fields taken so that leftovers (typos) fail.
class Fields {
 public:
  // The reference is kept, not a copy, so the JSON must outlive this object. The check has to use
  // pointer_, because the parameter has already been moved from.
  Fields(const json& j, std::string pointer) : json_(j), pointer_(std::move(pointer)) {
    if (!j.is_object()) Fail(pointer_, "expected an object");
  }

  const std::string& pointer() const { return pointer_; }
  // Builds the path used in messages: "/voices/0" and "freq" give "/voices/0/freq", while the
  // root's empty pointer and "seed" give "/seed".
  std::string At(std::string_view key) const { return pointer_ + "/" + std::string(key); }

  // Records the key even when it is absent, which is harmless, as Finish only looks at keys the
  // object has. A null result means absent; an explicit JSON null comes back as a value and then
  // fails the caller's type check.
  const json* Take(std::string_view key) {
    taken_.emplace_back(key);
    auto it = json_.find(key);
    return it == json_.end() ? nullptr : &*it;
  }

  // Leaves `out` alone when the field is absent, so whatever it held before the call is the
  // default. Int, Bool and String work the same way.
  void Float(std::string_view key, float& out, float min, float max) {
    const json* v = Take(key);
    if (!v) return;
    if (!v->is_number()) Fail(At(key), "expected a number");
    const double d = v->get<double>();
    // Written as a negated "in range" so that a NaN, which compares false with everything, is
    // refused too.
    if (!(d >= min && d <= max))  // told as a double: a value past a float's range has no float
      Fail(At(key), "expected a number from " + Number(min) + " to " + Number(max) + ", got " + Number(d));
    out = static_cast<float>(d);
  }

  void Int(std::string_view key, int& out, int min, int max) {
    const json* v = Take(key);
    if (!v) return;
    // A number written with a fraction part is refused even if whole: 4 passes, 4.0 does not.
    if (!v->is_number_integer()) Fail(At(key), "expected a whole number");
    const auto i = v->get<long long>();
    if (i < min || i > max)
      Fail(At(key), "expected a whole number from " + std::to_string(min) + " to " +
                        std::to_string(max) + ", got " + std::to_string(i));
    out = static_cast<int>(i);
  }

  void Bool(std::string_view key, bool& out) {
    const json* v = Take(key);
    if (!v) return;
    if (!v->is_boolean()) Fail(At(key), "expected true or false");
    out = v->get<bool>();
  }

  void String(std::string_view key, std::string& out) {
    const json* v = Take(key);
    if (!v) return;
    if (!v->is_string()) Fail(At(key), "expected a string");
    out = v->get<std::string>();
  }

  // A string that must be one of `names`; returns its index, or `fallback` when absent.
  int Choice(std::string_view key, std::initializer_list<const char*> names, int fallback) {
    const json* v = Take(key);
    if (!v) return fallback;
    std::string list;
    int i = 0;
    for (const char* n : names) {
      // A value that is not a string matches nothing and falls through to the failure, where
      // dump() shows it as written in JSON. By then `list` holds all the names.
      if (v->is_string() && v->get<std::string>() == n) return i;
      list += (i ? ", " : "") + std::string(n);
      ++i;
    }
    Fail(At(key), "expected one of " + list + ", got " + v->dump());
  }

  // Every field must have been read by now; anything else is a misspelling.
  void Finish() const {
    // Call this after the last Take of the object: a valid field not yet taken would be reported
    // as unknown.
    for (auto it = json_.begin(); it != json_.end(); ++it) {
      bool known = false;
      for (const std::string& k : taken_) known = known || k == it.key();
      if (!known) Fail(At(it.key()), "unknown field");
    }
  }

 private:
  const json& json_;
  std::string pointer_;
  std::vector<std::string> taken_;
};

// Members left out keep the struct's defaults: {"decay": 0.14} still has an attack of 0.002 and a
// release of 0.02.
EnvelopeParams ReadEnvelope(const json& j, const std::string& pointer) {
  Fields f(j, pointer);
  EnvelopeParams e;
  f.Float("attack", e.attack, 0.0f, kMaxSeconds);
  f.Float("decay", e.decay, 0.0f, kMaxSeconds);
  f.Float("sustain", e.sustain, 0.0f, 1.0f);
  f.Float("release", e.release, 0.0f, kMaxSeconds);
  f.Finish();
  return e;
}

FilterParams ReadFilter(const json& j, const std::string& pointer) {
  Fields f(j, pointer);
  FilterParams p;
  // The index is cast straight to the enum, so the names must stay in the order of FilterType's
  // enumerators.
  p.type = static_cast<FilterType>(f.Choice("type", {"lowpass", "highpass", "bandpass"}, 0));
  // Must come before "q" is read, so that it is only a default and a q in the recipe replaces it.
  if (p.type == FilterType::BandPass) p.q = 1.0f;
  f.Float("cutoff", p.cutoff, 10.0f, 20000.0f);
  f.Float("cutoffEnd", p.cutoffEnd, 0.0f, 20000.0f);
  // Zero means no sweep, so the legal values have a gap the range check cannot express: 5 passes
  // the line above and is caught here.
  if (p.cutoffEnd != 0.0f && p.cutoffEnd < 10.0f) Fail(f.At("cutoffEnd"), "expected 0 or at least 10");
  f.Float("q", p.q, 0.0f, 30.0f);
  // A q of 0 selects the one-pole path in the synthesiser, which has no band-pass output, so here
  // it is refused rather than treated as "unset".
  if (p.type == FilterType::BandPass && p.q < 0.1f) Fail(f.At("q"), "a band pass needs q of at least 0.1");
  if (p.q != 0.0f && p.q < 0.1f) Fail(f.At("q"), "expected 0 (one-pole) or at least 0.1");
  f.Finish();
  return p;
}

// The lower limit on delay applies only when it is given. An echo object without one keeps the
// default of 0, which means no echo. Feedback is held below 1 so the repeats die away.
EchoParams ReadEcho(const json& j, const std::string& pointer) {
  Fields f(j, pointer);
  EchoParams e;
  f.Float("delay", e.delay, 0.001f, 2.0f);
  f.Float("feedback", e.feedback, 0.0f, 0.95f);
  f.Float("mix", e.mix, 0.0f, 1.0f);
  f.Float("damp", e.damp, 0.0f, 1.0f);
  f.Finish();
  return e;
}

VoiceParams ReadVoice(const json& j, const std::string& pointer) {
  Fields f(j, pointer);
  VoiceParams v;
  // As with the filter type, the order of these names must match the Wave enumerators.
  v.wave = static_cast<Wave>(f.Choice("wave", {"sine", "square", "saw", "triangle", "noise"}, 0));
  // For noise, freq is the rate of new random values, so the 440 default would sound coarse. Set
  // before "freq" is read, so the recipe can still override it.
  if (v.wave == Wave::Noise) v.freq = 44100.0f;
  f.Float("delay", v.delay, 0.0f, kMaxSeconds);
  f.Float("duration", v.duration, 0.0f, kMaxSeconds);
  f.Float("freq", v.freq, 1.0f, 44100.0f);
  f.Float("freqEnd", v.freqEnd, 0.0f, 44100.0f);
  if (v.freqEnd != 0.0f && v.freqEnd < 1.0f) Fail(f.At("freqEnd"), "expected 0 or at least 1");
  f.Float("sweepTime", v.sweepTime, 0.0f, kMaxSeconds);
  v.linearSweep = f.Choice("sweep", {"exp", "linear"}, 0) == 1;
  f.Float("duty", v.duty, 0.01f, 0.99f);
  f.Float("volume", v.volume, 0.0f, 4.0f);
  f.Float("pan", v.pan, -1.0f, 1.0f);
  f.Float("vibratoRate", v.vibratoRate, 0.0f, 50.0f);
  f.Float("vibratoDepth", v.vibratoDepth, 0.0f, 12.0f);
  f.Float("tremoloRate", v.tremoloRate, 0.0f, 100.0f);
  f.Float("tremoloDepth", v.tremoloDepth, 0.0f, 1.0f);
  // The upper limit matches the seven-element phase and spread arrays in RenderVoice, which are
  // indexed by copy without a check.
  f.Int("unison", v.unison, 1, 7);
  f.Float("detune", v.detune, 0.0f, 2.0f);
  f.Float("drive", v.drive, 0.0f, 50.0f);
  if (const json* e = f.Take("envelope")) v.envelope = ReadEnvelope(*e, f.At("envelope"));
  if (const json* list = f.Take("filters")) {
    if (!list->is_array()) Fail(f.At("filters"), "expected an array of filters");
    if (list->size() > kMaxFilters)
      Fail(f.At("filters"), "at most " + std::to_string(kMaxFilters) + " filters");
    for (std::size_t i = 0; i < list->size(); ++i)
      v.filters.push_back(ReadFilter((*list)[i], f.At("filters") + "/" + std::to_string(i)));
  }
  f.Int("repeat", v.repeat, 1, 64);
  f.Float("interval", v.interval, 0.0f, 10.0f);
  f.Float("repeatPitch", v.repeatPitch, -24.0f, 24.0f);
  f.Float("repeatGain", v.repeatGain, 0.0f, 2.0f);
  f.Finish();
  // Has to wait until the envelope is read. An attack of 0.001 and a decay of 0.14 give a gate of
  // 0.141 s; an explicit duration of 0 is treated like a missing one.
  if (v.duration == 0.0f) v.duration = v.envelope.attack + v.envelope.decay;
  return v;
}

// A bar is whitespace-separated steps: "." rest, "-" holds the note before, "x" a hit at the
// voice's own pitch, "o" a soft (ghost) hit, or a note name ("A2", "C#4").
void ReadPattern(const json& bars, const std::string& pointer, const SequenceParams& seq,
                 TrackParams& track) {
  // The modulo below divides by the number of bar strings, so an empty array must be stopped here.
  if (!bars.is_array() || bars.empty()) Fail(pointer, "expected an array of bar strings");
  const int stepsPerBar = seq.stepsPerBeat * seq.beatsPerBar;
  std::vector<std::vector<std::string>> parsed;
  for (std::size_t b = 0; b < bars.size(); ++b) {
    const std::string at = pointer + "/" + std::to_string(b);
    if (!bars[b].is_string()) Fail(at, "expected a bar string");
    std::istringstream in(bars[b].get<std::string>());
    std::vector<std::string> steps;
    for (std::string t; in >> t;) steps.push_back(t);
    if (static_cast<int>(steps.size()) != stepsPerBar)
      Fail(at, "expected " + std::to_string(stepsPerBar) + " steps, got " +
                   std::to_string(steps.size()));
    parsed.push_back(std::move(steps));
  }
  // Bars repeat in turn to fill the sequence.
  int open = -1;  // the note a "-" extends
  for (int bar = 0; bar < seq.bars; ++bar) {
    const auto& steps = parsed[static_cast<std::size_t>(bar) % parsed.size()];
    for (int s = 0; s < stepsPerBar; ++s) {
      const std::string& t = steps[static_cast<std::size_t>(s)];
      // Steps count from the start of the sequence, not of the bar. With four steps per bar, "A2 -
      // . x" in bar 1 gives a note at step 4 of length 2 and a hit at step 7.
      const int step = bar * stepsPerBar + s;
      if (t == ".") {
        open = -1;
      } else if (t == "-") {
        if (open < 0)
          Fail(pointer + "/" + std::to_string(static_cast<std::size_t>(bar) % parsed.size()),
               "step " + std::to_string(s + 1) + ": \"-\" holds no note");
        ++track.notes[static_cast<std::size_t>(open)].length;
      } else if (t == "x" || t == "o") {
        // A frequency of 0 marks a hit. A "-" after it is accepted and adds to its length, but the
        // renderer lets hits ring for the voice's own duration.
        track.notes.push_back({step, 1, 0.0f, t == "x" ? 1.0f : 0.45f});
        open = static_cast<int>(track.notes.size()) - 1;
      } else if (float hz = NoteFrequency(t); hz > 0.0f) {
        track.notes.push_back({step, 1, hz, 1.0f});
        open = static_cast<int>(track.notes.size()) - 1;
      } else {
        Fail(pointer + "/" + std::to_string(static_cast<std::size_t>(bar) % parsed.size()),
             "step " + std::to_string(s + 1) + ": \"" + t +
                 "\" is not a note, x, o, . or -");
      }
    }
  }
}

SequenceParams ReadSequence(const json& j, const std::string& pointer) {
  Fields f(j, pointer);
  SequenceParams seq;
  f.Float("bpm", seq.bpm, 20.0f, 300.0f);
  f.Int("stepsPerBeat", seq.stepsPerBeat, 1, 8);
  f.Int("beatsPerBar", seq.beatsPerBar, 1, 16);
  f.Int("bars", seq.bars, 1, 64);
  // Checked before any pattern is expanded. At 20 bpm with the other defaults a step lasts 60 / 20
  // / 4 = 0.75 s, and 64 steps make 48 s, which is refused.
  if (seq.stepSeconds() * static_cast<float>(seq.totalSteps()) > kMaxSeconds)
    Fail(pointer, "the sequence lasts longer than " + Number(kMaxSeconds) + " s");
  const json* tracks = f.Take("tracks");
  if (!tracks || !tracks->is_array() || tracks->empty())
    Fail(f.At("tracks"), "expected a non-empty array of tracks");
  if (tracks->size() > kMaxTracks) Fail(f.At("tracks"), "at most " + std::to_string(kMaxTracks) + " tracks");
  for (std::size_t i = 0; i < tracks->size(); ++i) {
    Fields t((*tracks)[i], f.At("tracks") + "/" + std::to_string(i));
    TrackParams track;
    t.String("name", track.name);
    const json* voice = t.Take("voice");
    const json* voices = t.Take("voices");
    if (voice && voices) Fail(t.pointer(), "give \"voice\" or \"voices\", not both");
    if (voice) track.voices.push_back(ReadVoice(*voice, t.At("voice")));
    if (voices) {
      if (!voices->is_array() || voices->empty() || voices->size() > 8)
        Fail(t.At("voices"), "expected an array of 1 to 8 voices");
      for (std::size_t v = 0; v < voices->size(); ++v)
        track.voices.push_back(ReadVoice((*voices)[v], t.At("voices") + "/" + std::to_string(v)));
    }
    if (track.voices.empty()) Fail(t.pointer(), "every track needs a \"voice\" or \"voices\"");
    t.Float("gate", track.gate, 0.05f, 1.0f);
    if (const json* e = t.Take("echo")) track.echo = ReadEcho(*e, t.At("echo"));
    const json* pattern = t.Take("pattern");
    if (!pattern) Fail(t.At("pattern"), "missing: every track needs a pattern");
    // Needs the grid fields of `seq`, which is why they are read before the tracks.
    ReadPattern(*pattern, t.At("pattern"), seq, track);
    t.Finish();
    seq.tracks.push_back(std::move(track));
  }
  f.Finish();
  return seq;
}

}  // namespace

// Accepts a letter in either case, an optional # or b, an optional minus and exactly one octave
// digit. Since real notes have a positive frequency, 0 can stand for "not a note".
float NoteFrequency(std::string_view note) {
  // Semitones above C, because octave numbers change at C rather than at A.
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (note.size() < 2) return 0.0f;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
  if (letter < 'A' || letter > 'G') return 0.0f;
  int semitone = kSemitone[letter - 'A'];
  std::size_t i = 1;
  // The comma keeps both steps under the one condition: the accidental shifts the pitch and is
  // skipped. In "Bb2" the first letter is the note and the second the flat.
  if (note[i] == '#') ++semitone, ++i;
  else if (note[i] == 'b') --semitone, ++i;
  if (i >= note.size()) return 0.0f;
  bool negative = note[i] == '-';
  if (negative) ++i;
  // The digit must be the last character, so "A10" and "A4x" are refused.
  if (i + 1 != note.size() || !std::isdigit(static_cast<unsigned char>(note[i]))) return 0.0f;
  const int octave = (note[i] - '0') * (negative ? -1 : 1);
  // A4 gives 12 * 5 + 9 = 69 and thus 440 Hz; A2 gives 45, two octaves lower, so 110 Hz. Cb4 has
  // semitone -1 and lands on 59, the same as B3.
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}

bool ParseSoundParams(const json& j, SoundParams& out, SoundParamsError& error) {
  try {
    Fields f(j, "");
    // Filled locally and moved to `out` only at the end, so a failed read leaves the caller's
    // recipe as it was.
    SoundParams p;
    f.Bool("stereo", p.stereo);
    f.Bool("loop", p.loop);
    f.Bool("lazy", p.lazy);
    int seed = 1;
    f.Int("seed", seed, 0, 0x7fffffff);
    p.seed = static_cast<std::uint32_t>(seed);
    f.Float("length", p.length, 0.0f, kMaxSeconds);
    f.Float("peak", p.peak, 0.01f, 1.0f);
    f.Float("drive", p.drive, 0.0f, 20.0f);
    if (const json* e = f.Take("echo")) p.echo = ReadEcho(*e, "/echo");
    if (const json* list = f.Take("voices")) {
      if (!list->is_array()) Fail("/voices", "expected an array of voices");
      if (list->size() > kMaxVoices) Fail("/voices", "at most " + std::to_string(kMaxVoices) + " voices");
      for (std::size_t i = 0; i < list->size(); ++i)
        p.voices.push_back(ReadVoice((*list)[i], "/voices/" + std::to_string(i)));
    }
    if (const json* s = f.Take("sequence")) {
      p.sequence = ReadSequence(*s, "/sequence");
      p.hasSequence = true;
    }
    f.Finish();
    if (p.voices.empty() && !p.hasSequence) Fail("", "a sound needs voices or a sequence");
    // Checked only without a sequence, since SoundLength takes a looping sequence's length from
    // its bars.
    if (p.loop && p.length == 0.0f && !p.hasSequence)
      Fail("/length", "a loop needs its length set (or a sequence)");
    out = std::move(p);
    return true;
  } catch (const BadRecipe& e) {
    error = e.error;
    return false;
  } catch (const json::exception& e) {  // a reader's slip on a value it did not check
    // The library's exception carries no recipe path, so the error is pinned on the whole file.
    error = {"", JsonErrorMessage(e)};
    return false;
  }
}

bool ReadSoundParams(std::string_view text, SoundParams& out, SoundParamsError& error) {
  json j;
  if (std::string problem; !ParseJsonText(text, j, problem)) {
    error = {"", problem};
    return false;
  }
  return ParseSoundParams(j, out, error);
}

bool LoadSoundParams(const std::filesystem::path& file, SoundParams& out, SoundParamsError& error) {
  std::string text;
  if (std::string problem; !ReadTextFile(file.string(), kMaxContentBytes, text, problem)) {
    error = {"", problem};
    return false;
  }
  return ReadSoundParams(text, out, error);
}

}  // namespace tempest::engine
