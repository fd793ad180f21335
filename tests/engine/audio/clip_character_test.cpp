// What each kind of clip must sound like, by measures a listener's ear follows: how long it
// lasts, where its loudest moment falls, whether it builds up or dies away, how steady it is and
// how bright (the RMS frequency, a cheap stand-in for the spectral centroid: a thud is dull, a
// click or a coin is bright).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/clip_library.h"
#include "engine/core/log.h"

namespace tempest::engine {
namespace {

struct Listening {
  float length = 0.0f;
  float peakAt = 0.0f;     // seconds to the loudest sample
  float brightness = 0.0f; // Hz
  float start = 0.0f, middle = 0.0f, end = 0.0f;  // RMS of the first quarter, middle third, last quarter
};

Listening Listen(const AudioClip& clip) {
  const int frames = clip.frames();
  std::vector<float> mono(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    float v = 0.0f;
    for (int c = 0; c < clip.channels; ++c) v += clip.samples[static_cast<std::size_t>(i * clip.channels + c)];
    mono[static_cast<std::size_t>(i)] = v / (32768.0f * static_cast<float>(clip.channels));
  }
  auto rms = [&](float from, float to) {
    const int a = static_cast<int>(from * frames), b = std::max(a + 1, static_cast<int>(to * frames));
    double sum = 0.0;
    for (int i = a; i < b && i < frames; ++i) sum += mono[static_cast<std::size_t>(i)] * mono[static_cast<std::size_t>(i)];
    return static_cast<float>(std::sqrt(sum / (b - a)));
  };
  Listening l;
  l.length = clip.length();
  double level = 0.0, slope = 0.0;
  float loudest = 0.0f;
  for (int i = 0; i < frames; ++i) {
    const float v = mono[static_cast<std::size_t>(i)];
    level += v * v;
    if (i > 0) slope += (v - mono[static_cast<std::size_t>(i - 1)]) * (v - mono[static_cast<std::size_t>(i - 1)]);
    if (std::fabs(v) > loudest) {
      loudest = std::fabs(v);
      l.peakAt = static_cast<float>(i) / static_cast<float>(clip.sampleRate);
    }
  }
  // For a sine of frequency f the ratio of the RMS slope to the RMS level is 2 sin(pi f / rate).
  const double ratio = std::min(1.0, std::sqrt(slope / level) / 2.0);
  l.brightness = static_cast<float>(clip.sampleRate / 3.14159265 * std::asin(ratio));
  l.start = rms(0.0f, 0.25f);
  l.middle = rms(0.33f, 0.66f);
  l.end = rms(0.75f, 1.0f);
  return l;
}

enum class Shape { Strike, BuildsUp, Held, Steady };

struct Kind {
  const char* what;
  std::vector<const char*> clips;
  float minLength, maxLength;
  float minBrightness, maxBrightness;
  Shape shape;
};

TEST(ClipCharacter, EachClipSoundsLikeWhatItNames) {
  LogRing::SetEcho(false);
  ClipLibrary library;
  library.LoadDirectory(std::filesystem::path(TEMPEST_SOURCE_DIR) / "assets/sounds");
  LogRing::SetEcho(true);
  const Kind kinds[] = {
      {"a punch lands: short and dull, struck at once", {"attackSound", "hit1", "mareth_hitSound", "mareth_dapSound"},
       0.1f, 0.8f, 300.0f, 1500.0f, Shape::Strike},
      {"a button click: a bright tick", {"clickSound", "buttonClick"}, 0.02f, 0.08f, 1500.0f, 6000.0f, Shape::Strike},
      {"a coin: a bright chime", {"coin", "coinPay", "claimReward"}, 0.2f, 1.6f, 1500.0f, 6000.0f, Shape::Strike},
      {"a swing or a throw: a quick swish", {"miss", "dashSound", "throwSound", "throwHandSound", "mareth_throwSound"},
       0.15f, 0.5f, 900.0f, 4000.0f, Shape::Strike},
      {"an explosion: a long bang that dies away",
       {"explosion", "bombSound", "mareth_bombSound", "kiexplosion", "miniExplosion", "mareth_bigbangSound"}, 0.8f, 3.0f,
       600.0f, 4000.0f, Shape::Strike},
      {"a charge: builds up to its end", {"beamCharge", "kelmoCharge", "deathBallCharge", "ligntingcharge", "masscharge"},
       1.0f, 2.0f, 200.0f, 1500.0f, Shape::BuildsUp},
      {"a beam: a held roar", {"beamSound", "kelmoBeam", "finalflash", "mareth_dastroKelmo"}, 1.2f, 2.5f, 600.0f,
       3500.0f, Shape::Held},
      {"music: a steady loop", {"bgm", "bgm_menu", "bgm_temple", "bgm_city", "bgm_volcano"}, 8.0f, 20.0f, 200.0f,
       2500.0f, Shape::Steady},
  };
  for (const Kind& kind : kinds)
    for (const char* name : kind.clips) {
      SCOPED_TRACE(std::string(kind.what) + ": " + name);
      const AudioClip* clip = library.Find(name);
      ASSERT_NE(clip, nullptr);
      const Listening l = Listen(*clip);
      EXPECT_GE(l.length, kind.minLength);
      EXPECT_LE(l.length, kind.maxLength);
      EXPECT_GE(l.brightness, kind.minBrightness);
      EXPECT_LE(l.brightness, kind.maxBrightness);
      switch (kind.shape) {
        case Shape::Strike:  // loudest near the start, nearly gone by the end
          EXPECT_LE(l.peakAt, std::max(0.01f, 0.35f * l.length));
          EXPECT_LT(l.end, 0.25f * l.start);
          break;
        case Shape::BuildsUp:
          EXPECT_GE(l.peakAt, 0.4f * l.length);
          EXPECT_GT(l.end, 1.5f * l.start);
          break;
        case Shape::Held:  // the body holds up rather than dying at once
          EXPECT_GT(l.middle, 0.5f * l.start);
          break;
        case Shape::Steady:
          EXPECT_EQ(clip->channels, 2);
          EXPECT_NEAR(l.start / l.middle, 1.0f, 0.35f);
          EXPECT_NEAR(l.end / l.middle, 1.0f, 0.35f);
          break;
      }
    }
}

}  // namespace
}  // namespace tempest::engine
