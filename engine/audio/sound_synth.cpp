#include "engine/audio/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tempest::engine {
namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kInvRate = 1.0f / kRate;
constexpr float kPi = 3.14159265f;
constexpr int kBlock = 64;         // samples per block; sweeps and vibrato step once a block
constexpr int kKnot = 8;           // loudness (envelope x tremolo) is exact every 8 samples, linear between
constexpr std::array<float, kKnot> kRamp{0, 1, 2, 3, 4, 5, 6, 7};
constexpr float kEndFade = 0.005f; // seconds faded at the very end so no clip ends on a click

// Sine of a phase in turns, 0 <= p < 1. A refined parabola: about 0.1% off, far below what a
// game speaker shows, and several times cheaper than std::sin in the inner loop.
inline float SinPhase(float p) {
  const float x = p < 0.5f ? p : p - 1.0f;  // -0.5 .. 0.5
  const float y = 8.0f * x - 16.0f * x * std::fabs(x);
  return 0.225f * (y * std::fabs(y) - y) + y;
}

// The same for any phase >= 0 (slow modulators). Kept out of per-sample loops: the int
// round trip stalls them.
inline float SinTurns(float turns) { return SinPhase(turns - static_cast<float>(static_cast<int>(turns))); }

// Polynomial band-limited step: smooths the jump of a saw or square so high notes do not alias.
inline float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// Soft clip: tanh-shaped, a rational fit that reaches exactly ±1 at ±3.
inline float SoftClip(float x) {
  if (x <= -3.0f) return -1.0f;
  if (x >= 3.0f) return 1.0f;
  const float x2 = x * x;
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

// Small, fast, seedable noise; the same seed gives the same hiss everywhere. A plain LCG:
// its low bits are poor but only the top 24 are used, and one multiply-add per sample is all
// the inner loop can spare.
struct Noise {
  std::uint32_t state;
  explicit Noise(std::uint32_t seed) : state(seed) {}
  float Next() {  // -1 .. 1
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) * (2.0f / 16777216.0f) - 1.0f;
  }
};

std::uint32_t Mix(std::uint32_t a, std::uint32_t b) {
  std::uint32_t h = a * 0x9e3779b1u ^ (b + 0x7f4a7c15u + (a << 6) + (a >> 2));
  h ^= h >> 16;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  return h;
}

// One filter stage: one-pole low/high pass, or a two-pole state-variable filter (resonant
// low/high pass and band pass) in its trapezoidal form, which stays stable under sweeps.
class Filter {
 public:
  Filter() = default;
  explicit Filter(const FilterParams& p) : p_(p), twoPole_(p.q > 0.0f) { SetCutoff(p.cutoff); }

  void SetCutoff(float hz) {
    hz = std::clamp(hz, 10.0f, 0.45f * kRate);
    if (!twoPole_) {
      b_ = std::exp(-2.0f * kPi * hz / kRate);
      a_ = 1.0f - b_;
      return;
    }
    const float g = std::tan(kPi * hz / kRate);
    k_ = 1.0f / p_.q;
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }

  void Process(float* x, int n) {
    if (!twoPole_) {
      const bool high = p_.type == FilterType::HighPass;
      for (int i = 0; i < n; ++i) {
        low_ = b_ * low_ + a_ * x[i];  // written so the state's own chain is one multiply-add
        x[i] = high ? x[i] - low_ : low_;
      }
      return;
    }
    for (int i = 0; i < n; ++i) {
      const float v0 = x[i];
      const float v3 = v0 - ic2_;
      const float v1 = a1_ * ic1_ + a2_ * v3;
      const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
      ic1_ = 2.0f * v1 - ic1_;
      ic2_ = 2.0f * v2 - ic2_;
      switch (p_.type) {
        case FilterType::LowPass: x[i] = v2; break;
        case FilterType::HighPass: x[i] = v0 - k_ * v1 - v2; break;
        case FilterType::BandPass: x[i] = k_ * v1; break;  // unity gain at the centre
      }
    }
  }

 private:
  FilterParams p_;
  bool twoPole_ = false;
  float a_ = 1.0f, b_ = 0.0f, low_ = 0.0f;
  float k_ = 1.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f, ic1_ = 0.0f, ic2_ = 0.0f;
};

// An envelope with its gate: attack is a straight rise; decay and release bend like natural
// decays (cubic and square). Evaluated on the loudness knots of a voice.
class EnvelopeShape {
 public:
  EnvelopeShape(const EnvelopeParams& e, float gate)
      : e_(e),
        gate_(gate),
        invAttack_(e.attack > 0.0f ? 1.0f / e.attack : 0.0f),
        invDecay_(e.decay > 0.0f ? 1.0f / e.decay : 0.0f),
        invRelease_(e.release > 0.0f ? 1.0f / e.release : 0.0f),
        releaseFrom_(Open(gate)) {}

  float At(float t) const {
    if (t < 0.0f) return 0.0f;
    if (t < gate_) return Open(t);
    const float r = t - gate_;
    if (r >= e_.release) return 0.0f;
    const float k = 1.0f - r * invRelease_;
    return releaseFrom_ * k * k;
  }

 private:
  float Open(float t) const {
    if (t < e_.attack) return t * invAttack_;
    const float u = t - e_.attack;
    if (u < e_.decay) {
      const float k = 1.0f - u * invDecay_;
      return e_.sustain + (1.0f - e_.sustain) * k * k * k;
    }
    return e_.sustain;
  }

  EnvelopeParams e_;
  float gate_;
  float invAttack_, invDecay_, invRelease_;
  float releaseFrom_;
};

// Where and how one voice sounds: the voice recipe is shared by repeats and sequenced notes.
struct VoiceRun {
  double start = 0.0;   // seconds into the clip
  float duration = 0.0f;
  float pitch = 1.0f;   // frequency factor
  float gain = 1.0f;
  std::uint32_t seed = 1;
};

// The destination of a voice: interleaved float frames, wrapping round when the clip loops.
struct Target {
  float* data;
  int frames;
  int channels;
  bool wrap;
};

float VoiceSeconds(const VoiceParams& v, float duration) { return duration + v.envelope.release; }

// Adds one oscillator copy (phase `p`, frequency `hz[i] * spread`) into `x`; one loop per
// wave so the inner loop does not branch on it.
template <Wave W>
void OscillateWave(float duty, float& p, float toTurns, const float* hz, float* x, int n) {
  for (int i = 0; i < n; ++i) {
    const float dt = std::min(0.5f, hz[i] * toTurns);
    if constexpr (W == Wave::Sine) {
      x[i] += SinPhase(p);
    } else if constexpr (W == Wave::Saw) {
      x[i] += 2.0f * p - 1.0f - PolyBlep(p, dt);
    } else if constexpr (W == Wave::Square) {
      float q = p - duty;
      if (q < 0.0f) q += 1.0f;
      // Centred on the pulse's mean, or a narrow pulse would carry DC.
      x[i] += (p < duty ? 1.0f : -1.0f) + PolyBlep(p, dt) - PolyBlep(q, dt) - (2.0f * duty - 1.0f);
    } else {
      x[i] += 1.0f - 4.0f * std::fabs(p - 0.5f);
    }
    p += dt;
    if (p >= 1.0f) p -= 1.0f;
  }
}

void Oscillate(const VoiceParams& v, float& p, float spread, const float* hz, float* x, int n) {
  const float toTurns = spread / kRate;
  switch (v.wave) {
    case Wave::Sine: OscillateWave<Wave::Sine>(v.duty, p, toTurns, hz, x, n); break;
    case Wave::Saw: OscillateWave<Wave::Saw>(v.duty, p, toTurns, hz, x, n); break;
    case Wave::Square: OscillateWave<Wave::Square>(v.duty, p, toTurns, hz, x, n); break;
    case Wave::Triangle: OscillateWave<Wave::Triangle>(v.duty, p, toTurns, hz, x, n); break;
    case Wave::Noise: break;
  }
}

// Renders a voice block by block: pitch, oscillators, filters, drive, tremolo, envelope, pan.
void RenderVoice(const VoiceParams& v, const VoiceRun& run, const Target& out) {
  const int total = static_cast<int>(VoiceSeconds(v, run.duration) * kRate);
  const long long first = std::llround(run.start * kRate);
  if (total <= 0 || (!out.wrap && first >= out.frames)) return;

  Noise noise(run.seed);
  const int copies = v.wave == Wave::Noise ? 1 : v.unison;
  std::array<float, 7> phase{};
  std::array<float, 7> spread{};
  for (int c = 0; c < copies; ++c) {
    const float offset = copies > 1 ? v.detune * (static_cast<float>(c) / (copies - 1) - 0.5f) : 0.0f;
    spread[static_cast<std::size_t>(c)] = std::exp2(offset / 12.0f);
    // Free-running copies start apart so unison sounds wide, not like one loud wave.
    phase[static_cast<std::size_t>(c)] = copies > 1 ? 0.5f * (noise.Next() + 1.0f) : 0.0f;
  }
  const float copyGain = 1.0f / std::sqrt(static_cast<float>(copies));

  float freq = v.freq * run.pitch;
  const bool sweeping = v.freqEnd > 0.0f;
  const int sweepSamples = v.sweepTime > 0.0f ? static_cast<int>(v.sweepTime * kRate) : total;
  const float sweepStep = !sweeping ? 0.0f
                          : v.linearSweep ? (v.freqEnd * run.pitch - freq) / static_cast<float>(std::max(1, sweepSamples))
                                          : static_cast<float>(std::pow(static_cast<double>(v.freqEnd) / v.freq,
                                                                        1.0 / std::max(1, sweepSamples)));

  std::array<Filter, 4> filters{};
  const std::size_t filterCount = v.filters.size();
  for (std::size_t f = 0; f < filterCount; ++f) filters[f] = Filter(v.filters[f]);

  float gainL = v.volume * run.gain, gainR = gainL;
  if (out.channels == 2) {
    gainL *= v.pan > 0.0f ? 1.0f - v.pan : 1.0f;
    gainR *= v.pan < 0.0f ? 1.0f + v.pan : 1.0f;
  }
  const float drive = v.drive > 1.0f ? v.drive : 0.0f;
  const float driveNorm = drive > 0.0f ? 1.0f / SoftClip(drive) : 1.0f;
  const EnvelopeShape envelope(v.envelope, run.duration);
  float noiseHeld = noise.Next();
  float noisePhase = 0.0f;

  auto loudness = [&](int sample) {
    const float t = static_cast<float>(sample) * kInvRate;
    float level = envelope.At(t);
    if (v.tremoloDepth > 0.0f)
      level *= 1.0f - v.tremoloDepth * 0.5f * (1.0f - SinTurns(v.tremoloRate * t + 0.25f));
    return level;
  };
  float knot = loudness(0);

  std::array<float, kBlock> hz{};
  std::array<float, kBlock> x{};
  std::array<float, kBlock> amp{};
  for (int b = 0; b < total; b += kBlock) {
    const int n = std::min(kBlock, total - b);
    const float tb = static_cast<float>(b) * kInvRate;
    if (b > 0)
      for (std::size_t f = 0; f < filterCount; ++f)
        if (const FilterParams& fp = v.filters[f]; fp.cutoffEnd > 0.0f)
          filters[f].SetCutoff(fp.cutoff * std::pow(fp.cutoffEnd / fp.cutoff, static_cast<float>(b) / total));

    // Vibrato moves slowly enough to be set once a block (1.5 ms).
    const float vibrato = v.vibratoDepth > 0.0f ? std::exp2(v.vibratoDepth / 12.0f * SinTurns(v.vibratoRate * tb)) : 1.0f;
    if (!sweeping || b >= sweepSamples) {
      hz.fill(freq * vibrato);
    } else {
      for (int i = 0; i < n; ++i) {
        hz[static_cast<std::size_t>(i)] = freq * vibrato;
        if (b + i < sweepSamples) freq = v.linearSweep ? freq + sweepStep : freq * sweepStep;
      }
    }

    x.fill(0.0f);
    if (v.wave == Wave::Noise) {
      for (int i = 0; i < n; ++i) {
        noisePhase += hz[static_cast<std::size_t>(i)] * kInvRate;
        if (noisePhase >= 1.0f) {
          noisePhase -= 1.0f;  // the rate is at most the sample rate: one step at a time
          noiseHeld = noise.Next();
        }
        x[static_cast<std::size_t>(i)] = noiseHeld;
      }
    } else {
      for (int c = 0; c < copies; ++c)
        Oscillate(v, phase[static_cast<std::size_t>(c)], spread[static_cast<std::size_t>(c)], hz.data(), x.data(), n);
    }
    for (std::size_t f = 0; f < filterCount; ++f) filters[f].Process(x.data(), n);

    // Loudness changes slowly next to the waveform, so it is worked out on knots and drawn
    // straight between them: an eighth of the cost, and no audible difference.
    for (int k = 0; k < n; k += kKnot) {
      const int m = std::min(kKnot, n - k);
      const float next = loudness(b + k + m);
      const float step = (next - knot) / static_cast<float>(m);
      for (int j = 0; j < m; ++j)
        amp[static_cast<std::size_t>(k + j)] = knot + step * kRamp[static_cast<std::size_t>(j)];
      knot = next;
    }

    for (int i = 0; i < n; ++i) {
      float s = x[static_cast<std::size_t>(i)] * copyGain;
      if (drive > 0.0f) s = SoftClip(s * drive) * driveNorm;
      s *= amp[static_cast<std::size_t>(i)];
      long long at = first + b + i;
      if (at >= out.frames) {
        if (!out.wrap) return;
        at %= out.frames;
      }
      float* frame = out.data + at * out.channels;
      frame[0] += s * gainL;
      if (out.channels == 2) frame[1] += s * gainR;
    }
  }
}

// Renders a voice and its repeats (a volley of blasts, a coin's second ping).
void RenderVoiceWithRepeats(const VoiceParams& v, const VoiceRun& base, const Target& out) {
  for (int r = 0; r < v.repeat; ++r) {
    VoiceRun run = base;
    run.start = base.start + v.delay + static_cast<double>(r) * v.interval;
    run.pitch = base.pitch * std::exp2(v.repeatPitch * static_cast<float>(r) / 12.0f);
    run.gain = base.gain * std::pow(v.repeatGain, static_cast<float>(r));
    run.seed = Mix(base.seed, static_cast<std::uint32_t>(r));
    RenderVoice(v, run, out);
  }
}

float VoiceEnd(const VoiceParams& v) {
  return v.delay + static_cast<float>(v.repeat - 1) * v.interval + VoiceSeconds(v, v.duration);
}

float EchoTail(const EchoParams& e) {
  if (e.delay <= 0.0f) return 0.0f;
  if (e.feedback <= 0.001f) return e.delay;
  const float repeats = std::ceil(std::log(0.001f) / std::log(e.feedback));  // down 60 dB
  return e.delay * std::min(repeats, 40.0f);
}

// Feedback delay per channel. A looping clip primes the delay with one pass first, so the
// echoes of the loop's end sound over its start and the seam cannot be heard.
void ApplyEcho(const EchoParams& e, const Target& buf) {
  if (e.delay <= 0.0f || e.mix <= 0.0f) return;
  const int d = std::max(1, static_cast<int>(e.delay * kRate));
  std::vector<float> line(static_cast<std::size_t>(d) * buf.channels, 0.0f);
  std::array<float, 2> dull{};
  const float a = 1.0f - e.damp * 0.85f;
  const float b = 1.0f - a;
  for (int pass = buf.wrap ? 0 : 1; pass < 2; ++pass) {
    int pos = 0;
    for (int i = 0; i < buf.frames; ++i) {
      for (int c = 0; c < buf.channels; ++c) {
        float& slot = line[static_cast<std::size_t>(pos * buf.channels + c)];
        float& x = buf.data[static_cast<std::size_t>(i) * buf.channels + c];
        const float delayed = slot;
        dull[static_cast<std::size_t>(c)] = b * dull[static_cast<std::size_t>(c)] + a * delayed;
        slot = x + e.feedback * dull[static_cast<std::size_t>(c)];
        if (pass == 1) x += e.mix * delayed;
      }
      pos = pos + 1 == d ? 0 : pos + 1;
    }
  }
}

// Removes DC (a slow offset makes speakers thump and wastes headroom) with a 12 Hz high
// pass, and returns the loudest sample left.
float RemoveDc(const Target& buf) {
  constexpr float kR = 0.9983f;
  float peak = 0.0f;
  for (int c = 0; c < buf.channels; ++c) {
    float x1 = 0.0f, y1 = 0.0f;
    for (int pass = buf.wrap ? 0 : 1; pass < 2; ++pass) {
      for (int i = 0; i < buf.frames; ++i) {
        float& x = buf.data[static_cast<std::size_t>(i) * buf.channels + c];
        const float y = kR * y1 + (x - x1);  // the state's own chain: one multiply-add
        x1 = x;
        y1 = y;
        if (pass == 1) {
          x = y;
          peak = std::max(peak, std::fabs(y));
        }
      }
    }
  }
  return peak;
}

void RenderSequence(const SoundParams& p, const Target& mix) {
  const SequenceParams& seq = p.sequence;
  const float step = seq.stepSeconds();
  std::vector<float> scratch;
  for (std::size_t t = 0; t < seq.tracks.size(); ++t) {
    const TrackParams& track = seq.tracks[t];
    Target out = mix;
    const bool ownEcho = track.echo.delay > 0.0f;
    if (ownEcho) {
      scratch.assign(static_cast<std::size_t>(mix.frames) * mix.channels, 0.0f);
      out.data = scratch.data();
    }
    for (std::size_t n = 0; n < track.notes.size(); ++n) {
      const NoteEvent& note = track.notes[n];
      const float pitch = note.freq > 0.0f ? note.freq / track.voices.front().freq : 1.0f;
      for (std::size_t v = 0; v < track.voices.size(); ++v) {
        const VoiceParams& voice = track.voices[v];
        VoiceRun run;
        run.start = static_cast<double>(note.step) * step;
        // Hits ring for the instrument's own duration; notes last their steps.
        run.duration = note.freq > 0.0f ? static_cast<float>(note.length) * step * track.gate
                                        : voice.duration;
        run.pitch = pitch;
        run.gain = note.velocity;
        run.seed = Mix(Mix(Mix(p.seed, static_cast<std::uint32_t>(t)), static_cast<std::uint32_t>(n)),
                       static_cast<std::uint32_t>(v));
        RenderVoiceWithRepeats(voice, run, out);
      }
    }
    if (ownEcho) {
      ApplyEcho(track.echo, out);
      for (std::size_t i = 0; i < scratch.size(); ++i) mix.data[i] += scratch[i];
    }
  }
}

}  // namespace

float EnvelopeLevel(const EnvelopeParams& e, float t, float gate) { return EnvelopeShape(e, gate).At(t); }

float SoundLength(const SoundParams& p) {
  if (p.length > 0.0f) return p.length;
  float end = 0.0f;
  for (const VoiceParams& v : p.voices) end = std::max(end, VoiceEnd(v));
  if (p.hasSequence) {
    const float grid = p.sequence.stepSeconds() * static_cast<float>(p.sequence.totalSteps());
    if (p.loop) return grid;  // a loop is exactly its bars; the tails wrap round
    float tail = 0.0f;
    for (const TrackParams& t : p.sequence.tracks)
      for (const VoiceParams& v : t.voices)
        tail = std::max(tail, v.duration + v.envelope.release + EchoTail(t.echo));
    end = std::max(end, grid + tail);
  }
  return std::min(end + EchoTail(p.echo), 30.0f);
}

AudioClip Synthesize(const SoundParams& p, std::string name) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.channels = p.stereo ? 2 : 1;
  const int frames = std::max(1, static_cast<int>(std::lround(SoundLength(p) * kRate)));
  std::vector<float> mix(static_cast<std::size_t>(frames) * clip.channels, 0.0f);
  const Target target{mix.data(), frames, clip.channels, p.loop};

  for (std::size_t i = 0; i < p.voices.size(); ++i) {
    VoiceRun run;
    run.duration = p.voices[i].duration;
    run.seed = Mix(p.seed, static_cast<std::uint32_t>(i + 1000));
    RenderVoiceWithRepeats(p.voices[i], run, target);
  }
  if (p.hasSequence) RenderSequence(p, target);
  ApplyEcho(p.echo, target);

  if (p.drive > 1.0f) {
    float loudest = 0.0f;
    for (float x : mix) loudest = std::max(loudest, std::fabs(x));
    const float in = loudest > 1e-6f ? p.drive / loudest : 0.0f;
    for (float& x : mix) x = SoftClip(x * in);
  }
  const float peak = RemoveDc(target);
  const float scale = peak > 1e-6f ? p.peak / peak * 32767.0f : 0.0f;
  if (!p.loop) {
    const int fade = std::min(frames, static_cast<int>(kEndFade * kRate));
    for (int i = 0; i < fade; ++i)
      for (int c = 0; c < clip.channels; ++c)
        mix[static_cast<std::size_t>(frames - 1 - i) * clip.channels + c] *=
            static_cast<float>(i) / fade;
  }
  clip.samples.resize(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const float v = std::clamp(mix[i] * scale, -32767.0f, 32767.0f);
    clip.samples[i] = static_cast<std::int16_t>(v + std::copysign(0.5f, v));  // round, no branch
  }
  return clip;
}

}  // namespace tempest::engine
